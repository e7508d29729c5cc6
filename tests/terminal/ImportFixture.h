#pragma once
// A database with one terminal profile and the rows an import reads, a transfer
// file written from passes, and the pairs and leaves read back.
//
// Lines of the profile "TEST": "CCCCC DD.MM.YYYY HH:MM K TTT"
//   card 1/5, day 7/2, month 10/2, year 13/4, hour 18/2, minute 21/2, key 24/1,
//   terminal 26/3; entry key "1".

#include "support/TestHome.h"

#include "terminal/ImportEngine.h"
#include "terminal/TransferProfile.h"

#include <QStringList>

#include <ostream>

#include <optional>
#include <vector>

// Readable test output.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct Band {
    int start, end, dayTurn;
};

class ImportFixture : public DatabaseTest {
protected:
    void SetUp() override;

    // A transfer line of the profile. key "1" is an entry in key direction.
    static QString line(const QString& card, const QString& date, const QString& time, const QString& key = "1",
                        const QString& terminal = "001");
    void addGroup(int code, const std::vector<Band>& bands, const QString& terminal = {});
    void addPerson(const QString& card, std::optional<int> group = 1);
    void addRule(const QString& from, const QString& to, const QString& targetFrom, const QString& targetTo,
                 const QString& kind);
    // A leave card; span "T" full day, "S" hourly.
    void addLeaveCard(const QString& card, const QString& span, int maxMinutes = 0, int passTolerance = 0,
                      int fullDayMinutes = 450);
    void addDepartmentCard(const QString& card, int department, int passTolerance = 0);

    QString writeFile(const QStringList& lines, const QByteArray& eol = "\n");
    QString writeBytes(const QByteArray& bytes);
    terminal::TransferProfile profile() { return *terminal::loadProfile(db(), QStringLiteral("TEST")); }
    terminal::ImportRun importFile(const QString& file, bool keyDirection = false, int tolerance = 5);
    terminal::ImportRun import(const QStringList& lines, bool keyDirection = false, int tolerance = 5) {
        return importFile(writeFile(lines), keyDirection, tolerance);
    }

    // The person's pairs by SIRA, as "dd.MM HH:MM-dd.MM HH:MM" (a missing part empty).
    QStringList pairs(const QString& card);
    // The person's leaves by SIRA: "dd.MM HH:MM-HH:MM" for hourly ones, "dd.MM 07:30 full" for full-day ones.
    QStringList leaves(const QString& card);
    // Checks what every import keeps true of GIRCIK.
    void expectPairInvariants();

    static QStringList reasons(const terminal::ImportRun& run);
};
