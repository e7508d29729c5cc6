#pragma once
// Every terminal pass an import accepted, kept as it was read (AKTARILANGECIS: card,
// date, raw minute, terminal, key, the run that took it, and what the pass left for
// the passes after it). A pass found here was imported before: it is a repeat
// whatever the rounding rules or the pairs made of it since, so importing a file
// twice, or again after a run that died, stores nothing twice.
//
// The passes of a span of days are read for everyone at once when a day is first
// asked about (a transfer file runs forward in time), and kept here with the passes
// this run adds; days far behind the latest one asked about are let go, so memory
// stays bounded however long the file is. The passes added are written kBatch at a
// time in one request (one EXECUTE BLOCK), and always before the transaction they
// belong to is committed (flush()) and before their day is read again.

#include "data/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

namespace terminal {

struct KeptPass {
    int minute = 0;                    // DAKIKA: as read, never rounded
    QString terminal;                  // MKOD, at most kFieldLimit characters
    QString key;                       // TUS, likewise
    QDateTime run;                     // AKTARIM: when the run that accepted it started
    std::optional<int> roundedMinute;  // YDAKIKA: t' of a person pass
    std::optional<int> newRow;         // SIRA of the pair a person pass opened
};

class KeptPasses {
public:
    static constexpr int kFieldLimit = 40;
    static constexpr int kBatch = 64;

    explicit KeptPasses(db::Connection& db) : db_(db) {}

    // The pass of card on d at minute, with that terminal and key, if it was accepted before.
    std::optional<KeptPass> find(db::Transaction& tr, const QString& card, const QDate& d, int minute,
                                 const QString& terminal, const QString& key);
    // Keeps an accepted pass (written in tr, with the pass's own writes).
    void keep(db::Transaction& tr, const QString& card, const QDate& d, const KeptPass& pass);
    // Writes the passes kept and not written yet; before tr is committed.
    void flush(db::Transaction& tr);

private:
    struct Pending {
        QString card;
        QDate date;
        KeptPass pass;
    };
    using Day = QHash<QString, std::vector<KeptPass>>;  // by card
    void cover(db::Transaction& tr, const QDate& d);
    void load(db::Transaction& tr, const QDate& from, const QDate& to);
    static db::Params params(const Pending& p);

    db::Connection& db_;
    QDate from_, to_;  // the days read (none while from_ is invalid)
    QMap<QDate, Day> days_;
    std::vector<Pending> pending_;
};

}  // namespace terminal
