#pragma once
// The entry/exit pairs (GIRCIK rows) of the persons whose passes an import stores.
//
// An import asks, for every pass, for the person's open entries and exit-only rows
// of the day and its neighbours and for the rows that would make the pass a repeat.
// Instead of a query per question, the rows of a person are read once for a span of
// days around the pass (through the card-and-date indexes) and kept here; every row
// the import inserts or completes is written to the database and kept here too. The
// import assumes that nobody else changes these persons' passes while it runs.

#include "data/Connection.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace terminal {

struct PassPair {
    std::optional<int> sira;
    QDate entryDate;  // invalid: no entry part
    std::optional<int> entryMinute;
    QString entryText;
    QDate exitDate;  // invalid: no exit part
    std::optional<int> exitMinute;
    QString exitText;

    bool hasEntry() const { return entryDate.isValid(); }
    bool hasExit() const { return exitDate.isValid(); }
    bool isOpenEntry() const { return hasEntry() && !hasExit(); }
    bool isExitOnly() const { return hasExit() && !hasEntry(); }
};

class PassPairs {
public:
    explicit PassPairs(db::Connection& db) : db_(db) {}

    // The query that reads a person's rows of a span of days (parameters: card, first
    // and last moment, twice); the benchmark prints its plan.
    static const QString& rowsQuery();

    // Makes sure the person's rows of d-1 .. d+1 are at hand.
    void prepare(db::Transaction& tr, const QString& person, const QDate& d);

    // The person's rows (only valid after prepare() for the dates asked about).
    // Indexes into this list stay valid until the next prepare(), which lets go of
    // the rows of days far behind the one asked about.
    const std::vector<PassPair>& rows(const QString& person) const;

    // A row of the person has an entry dated d whose minute is within tolerance
    // minutes of m, or an exit dated d whose minute is (bounds included).
    bool isRepeat(const QString& person, const QDate& d, int m, int tolerance) const;

    // New rows; they return the SIRA given.
    int insertEntry(db::Transaction& tr, const QString& person, const QDate& d, int minute, const QString& terminal);
    int insertExit(db::Transaction& tr, const QString& person, const QDate& d, int minute, const QString& terminal);
    // Completes row index of the person.
    void setEntry(db::Transaction& tr, const QString& person, int index, const QDate& d, int minute);
    void setExit(db::Transaction& tr, const QString& person, int index, const QDate& d, int minute);

private:
    struct Person {
        QDate from, to;  // the days whose rows are here (empty when from is invalid)
        std::vector<PassPair> rows;
        QSet<int> siras;
    };
    void load(db::Transaction& tr, const QString& person, Person& p, const QDate& from, const QDate& to);
    static void forgetBefore(Person& p, const QDate& day);
    int insert(db::Transaction& tr, const QString& sql, const QString& person, const QDate& d, int minute,
               const QString& terminal);

    db::Connection& db_;
    QHash<QString, Person> persons_;
    std::optional<int> nextSira_;
};

}  // namespace terminal
