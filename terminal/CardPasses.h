#pragma once
// Special cards (MKART rows) passed right after a person's own card: leave cards
// become leaves of that person (OZELIZIN rows), inter-department pass cards tag the
// pair the person's pass has just opened with a department.

#include "ImportCounts.h"
#include "WorkGroup.h"

#include "data/Connection.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>

namespace terminal {

struct SpecialCard {
    QString card;                       // KART
    int field = 0;                      // ALAN: payroll field (leave card) or department (pass card)
    QString paid;                       // ITUR
    QString excuse;                     // MAZERET
    std::optional<int> maxMinutes;      // MAK
    int passTolerance = 0;              // TOLERANS; 0: no limit
    QString kind;                       // KTUR
    std::optional<int> fullDayMinutes;  // ISURE
    QString span;                       // ITIP: "T" full day, else hourly
    QString autoExit;                   // CIKIS

    bool isLeaveCard() const { return kind == QStringLiteral("İzin Kartı"); }
    bool isFullDay() const { return span == QLatin1String("T"); }
};

// Card numbers are compared as the database compares texts: trailing blanks do not count.
QString cardKey(const QString& card);

// Every special card by cardKey(KART); of two rows with one number the first counts.
QHash<QString, SpecialCard> loadSpecialCards(db::Connection& db);

// What the processing of one special-card pass gets from the import run.
struct SpecialPass {
    QDate date;      // d
    int minute = 0;  // t, as read (never rounded)
    QString timeText;
    bool entryKey = false;  // the card's own key is one of the profile's entry codes
};

struct SpecialContext {
    QString person;              // P: the last person card
    int personMinute = 0;        // m0: the rounded minute of that person's pass
    std::optional<int>* newRow;  // r: the row that pass opened; cleared when tagged
    bool keyDirection = false;
    const WorkGroup* group = nullptr;  // the loaded work group
    int tolerance = 0;                 // the repeat tolerance of the run
};

// Processes a special-card pass; nullopt when accepted, else why it is rejected.
std::optional<Rejection> processSpecialCard(db::Connection& db, db::Transaction& tr, const SpecialCard& card,
                                            const SpecialPass& pass, const SpecialContext& ctx);

// A special card passed right after the person's repeated pass: its leave or
// department change is lost. Kept once (REDDEDILENKART) for the clerk's list of the
// days to look at.
void keepLostSpecialCard(db::Connection& db, db::Transaction& tr, const QString& person, const QDate& day, int minute,
                         const QString& card);

}  // namespace terminal
