/*
 * Fills a test database with the rows an import looks up, writes transfer files, runs the import
 * over them and turns what it stored into short texts to compare. SetUp stores the profile and
 * group 1, and a test then adds the cards, groups and rules it needs. Lines and raw bytes end up
 * in the same file, the one the profile names, so a later write replaces the earlier one. The pair
 * rules are checked after each run made through importFile, so tests need not ask for that
 * themselves.
 */
#include "ImportFixture.h"

#include "app/core/TimeValues.h"

#include <QFile>
#include <QSet>

using TimeValues::TimeTextToMinutes;

void ImportFixture::SetUp() {
    db().execute(
        QStringLiteral(
            "insert into SAAT (TIP, PKNOBAS, PKNOBIT, GUNBAS, GUNBIT, AYBAS, AYBIT, YILBAS, YILBIT, SAATBAS, SAATBIT,"
            " DAKIKABAS, DAKIKABIT, TUSBAS, TUSBIT, MKBAS, MKBIT, GIRIS, CIKIS, AKTIF, TRANSFILE, EXEPATH)"
            " values ('TEST', 1, 5, 7, 2, 10, 2, 13, 4, 18, 2, 21, 2, 24, 1, 26, 3, '1', '2', '*', ?, '/opt/terminal/oku')"),
        {t.path(QStringLiteral("Transfer/hareket.txt"))});
    // Group 1 works from 08:00 to 17:00 (480 = 8 * 60, 1020 = 17 * 60) with no day turn. addPerson
    // puts a card into it by default.
    addGroup(1, {{480, 1020, 0}});
}

QString ImportFixture::line(const QString& card, const QString& date, const QString& time, const QString& key,
                            const QString& terminal) {
    // The negative width pads the card with spaces on the right, so "123" becomes "123  " and the
    // date still starts in column 7. The other fields are not padded; a shorter one shifts what
    // follows it.
    return QStringLiteral("%1 %2 %3 %4 %5").arg(card, -5).arg(date, time, key, terminal);
}

// GRUP has room for five bands. Missing ones get -1 as start and end and 0 as day turn; bands past
// the fifth are dropped. One band {480, 1020, 0} gives the starts 480, -1, -1, -1, -1.
void ImportFixture::addGroup(int code, const std::vector<Band>& bands, const QString& terminal) {
    db::Params p{code, QStringLiteral("Grup %1").arg(code)};
    // The values go in column by column, five starts, then five ends, then five day turns, because
    // that is the order of the insert below.
    for (size_t i = 0; i < 5; ++i) p.push_back(i < bands.size() ? db::Value(bands[i].start) : db::Value(-1));
    for (size_t i = 0; i < 5; ++i) p.push_back(i < bands.size() ? db::Value(bands[i].end) : db::Value(-1));
    for (size_t i = 0; i < 5; ++i) p.push_back(i < bands.size() ? db::Value(bands[i].dayTurn) : db::Value(0));
    p.push_back(terminal);
    db().execute(QStringLiteral(
                     "insert into GRUP (KOD, AD, BASSAAT1, BASSAAT2, BASSAAT3, BASSAAT4, BASSAAT5, BITSAAT1, BITSAAT2,"
                     " BITSAAT3, BITSAAT4, BITSAAT5, GDSAAT1, GDSAAT2, GDSAAT3, GDSAAT4, GDSAAT5, MKOD, TSAAT, GSAAT)"
                     " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 13500, 450)"),
                 p);
}

void ImportFixture::addPerson(const QString& card, std::optional<int> group) {
    // PS is the card read as a number, so "00001" is stored with PS 1.
    db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, GRUP) values (?, ?, 'Ad', 'Soyad', ?)"),
                 {card.toInt(), card, group});
}

// Each time is stored twice, as text and as minutes: "17:14" goes in with 1034. Deriving the
// minutes here keeps the two in step.
void ImportFixture::addRule(const QString& from, const QString& to, const QString& targetFrom, const QString& targetTo,
                            const QString& kind) {
    const int code = db().nextCode("SAATYUV");
    db().execute(QStringLiteral("insert into SAATYUV (KOD, SAATBAS, DAKBAS, SAATBIT, DAKBIT, DEGBASSAAT, DEGBASDAK,"
                                " DEGBITSAAT, DEGBITDAK, TUR) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {code, from, TimeTextToMinutes(from), to, TimeTextToMinutes(to), targetFrom,
                  TimeTextToMinutes(targetFrom), targetTo, TimeTextToMinutes(targetTo), kind});
}

// Leave and department cards share the table MKART and differ in KTUR, ALAN and CIKIS. The values
// are bound in the order of the columns, not of the parameters: span comes last.
void ImportFixture::addLeaveCard(const QString& card, const QString& span, int maxMinutes, int passTolerance,
                                 int fullDayMinutes) {
    db().execute(QStringLiteral("insert into MKART (KART, ALAN, ITUR, MAZERET, MAK, TOLERANS, KTUR, ISURE, ITIP, CIKIS)"
                                " values (?, 8, 'Ücretli', 'Özel', ?, ?, 'İzin Kartı', ?, ?, '-1')"),
                 {card, maxMinutes, passTolerance, fullDayMinutes, span});
}

// ALAN carries the department number here, where a leave card has the fixed 8.
void ImportFixture::addDepartmentCard(const QString& card, int department, int passTolerance) {
    db().execute(QStringLiteral(
                     "insert into MKART (KART, ALAN, TOLERANS, KTUR, CIKIS) values (?, ?, ?, 'Bölüm Değiştirme', '0')"),
                 {card, department, passTolerance});
}

// Takes raw bytes so that tests can write what is not valid text. The file is closed when f goes
// out of scope, before the caller gets to use the path.
QString ImportFixture::writeBytes(const QByteArray& bytes) {
    const QString path = t.path(QStringLiteral("Transfer/hareket.txt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

QString ImportFixture::writeFile(const QStringList& lines, const QByteArray& eol) {
    QByteArray bytes;
    // The last line gets its line ending too.
    for (const QString& l : lines) bytes += l.toUtf8() + eol;
    return writeBytes(bytes);
}

terminal::ImportRun ImportFixture::importFile(const QString& file, bool keyDirection, int tolerance) {
    terminal::ImportSettings settings{keyDirection, [tolerance] { return tolerance; }};
    settings.keepLines = true;
    auto run = terminal::importTransferFile(db(), profile(), file, settings);
    // Checked after the import whatever its status, so a stopped or failed run must keep the pair
    // rules as well.
    expectPairInvariants();
    return run;
}

QStringList ImportFixture::pairs(const QString& card) {
    QStringList out;
    // The date decides whether a half is there. An open pair reads "05.03 08:00-", one without an
    // entry "-05.03 17:00".
    auto part = [](const db::Row& r, const char* date, const char* text) {
        return r.isNull(date) ? QString() : r.date(date).toString(QStringLiteral("dd.MM ")) + r.text(text);
    };
    for (const db::Row& r : db().select(QStringLiteral("select * from GIRCIK where PKNO = ? order by SIRA"), {card}))
        out << part(r, "GTARIH", "GSAAT") + QLatin1Char('-') + part(r, "CTARIH", "CSAAT");
    return out;
}

QStringList ImportFixture::leaves(const QString& card) {
    QStringList out;
    for (const db::Row& r :
         db().select(QStringLiteral("select * from OZELIZIN where PKNO = ? order by SIRA"), {card})) {
        const QString day = r.date("TARIH").toString(QStringLiteral("dd.MM "));
        // A filled SURESAAT marks a full-day leave; otherwise the row is shown with its start and
        // end.
        if (!r.text("SURESAAT").isEmpty()) out << day + r.text("SURESAAT") + QStringLiteral(" full");
        else out << day + r.text("BASSAAT") + QLatin1Char('-') + r.text("BITSAAT");
    }
    return out;
}

void ImportFixture::expectPairInvariants() {
    QSet<int> siras;
    // Reads the pairs of all persons, since SIRA must be unique across the whole table.
    for (const db::Row& r : db().select(QStringLiteral("select * from GIRCIK"))) {
        const bool entry = !r.isNull("GTARIH"), exit = !r.isNull("CTARIH");
        EXPECT_TRUE(entry || exit) << "a row without entry and exit";
        // A half with a date needs both its minutes and its text.
        EXPECT_EQ(entry, !r.isNull("GDAKIKA") && !r.isNull("GSAAT")) << "entry part half set";
        EXPECT_EQ(exit, !r.isNull("CDAKIKA") && !r.isNull("CSAAT")) << "exit part half set";
        if (entry) {
            EXPECT_EQ(r.text("GSAAT"), TimeValues::MinutesToTimeText(r.integer("GDAKIKA")));
        }
        if (exit) {
            EXPECT_EQ(r.text("CSAAT"), TimeValues::MinutesToTimeText(r.integer("CDAKIKA")));
        }
        if (entry && exit) {
            // An exit falls on the day of its entry or the day after, as in a night shift from
            // 22:00 to 06:00. An exit dated before its entry gives a negative number and fails
            // too.
            const qint64 days = r.date("GTARIH").daysTo(r.date("CTARIH"));
            EXPECT_TRUE(days == 0 || days == 1) << "exit " << days << " days after the entry";
        }
        EXPECT_FALSE(r.isNull("SIRA"));
        EXPECT_FALSE(siras.contains(r.integer("SIRA"))) << "SIRA twice";
        siras.insert(r.integer("SIRA"));
    }
}

QStringList ImportFixture::reasons(const terminal::ImportRun& run) {
    QStringList out;
    // Gives texts such as "Kart Tekrarı|17:06", in the order the lines were rejected.
    for (const auto& r : run.rejected) out << r.why.reason + QLatin1Char('|') + r.why.value;
    return out;
}
