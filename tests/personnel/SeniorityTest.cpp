// The seniority list byte for byte, and the head counts per code table.

#include "personnel/HeadCount.h"
#include "personnel/Seniority.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"

#include <QFile>

namespace {

const QDate kDay(2024, 3, 1);  // 2024 is a leap year: 29 February lies in the counted days

// The service is plain division of the day count, not calendar arithmetic: 400 days are 365 + 30 +
// 5, hence 1.1.5, and the 24 years from 1 March 2000 are 8766 days, 24 x 365 = 8760 with 6 left
// over. An entry after the reckoning day gives zeros, not negative parts.
TEST(Seniority, ServiceInYearsOfThreeHundredSixtyFiveDaysAndMonthsOfThirty) {
    struct Case {
        QDate entry;
        const char* service;
    } const cases[] = {
        {kDay.addDays(-400), "1.1.5"}, {kDay, "0.0.0"},
        {kDay.addDays(-29), "0.0.29"}, {kDay.addDays(-30), "0.1.0"},
        {kDay.addDays(-365), "1.0.0"}, {QDate(2000, 3, 1), "24.0.6"},  // 8766 days with six leap days
        {kDay.addDays(3), "0.0.0"},                                    // not started yet
    };
    for (const Case& c : cases)
        EXPECT_EQ(personnel::serviceText(c.entry, kDay), QString::fromLatin1(c.service))
            << c.entry.toString().toStdString();
}

class SeniorityFileTest : public DatabaseTest {
protected:
    void person(int ps, const char* card, const QString& name, const QString& surname, const QDate& entry,
                const QDate& left = {}) {
        db().execute(
            QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, IGTARIH, ICTARIH) values (?, ?, ?, ?, ?, ?)"),
            {ps, card, name, surname, entry, left});
    }
};

// The rows follow the number, not the text, since as text 00012 would come before 3. PS and card
// number agree here, so either of them could be the sort key.
TEST_F(SeniorityFileTest, TheFileByteForByte) {
    person(12, "00012", QStringLiteral("Çiğdem"), QStringLiteral("Işık"), QDate(2023, 1, 26));  // 400 days
    person(3, "3", QStringLiteral("Ali"), QStringLiteral("Veli"), kDay);                        // hired today
    // The leaving date does not end the reckoning: 29.02.2020 to kDay is 1462 days, 4 x 365 + 2,
    // so this row reads 4.0.2.
    person(40, "00040", QStringLiteral("Abdurrahman Nur"), QStringLiteral("Gümüşhaneli Karaoğlu"), QDate(2020, 2, 29),
           QDate(2023, 6, 30));  // left, long name
    const QString path = personnel::seniorityFile(t.home().root());
    personnel::writeSeniority(db(), path, kDay);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray expected;
    // The bytes are Windows-1254, one per letter. A hex escape swallows the hex digits that follow
    // it, so the literal is broken off before a following a, d or e; joined up, the escape for ş
    // and the letter e would be read as one number.
    expected +=
        "Kart No   Ad Soyad                           \xDD\xfe"
        "e Gir. Tar.  \xC7"
        "al\xFD\xfem"
        "a S\xFCresi\r\n";
    expected += QByteArray(76, '-') + "\r\n";
    expected += "3          Ali Veli                           01.03.2024     0.0.0\r\n";
    expected +=
        "00012      \xC7i\xF0"
        "dem I\xFE\xFDk                        26.01.2023     1.1.5\r\n";
    // The name column is 35 characters wide. This name has 36, so its last letter is cut and the
    // date follows without a gap.
    expected += "00040      Abdurrahman Nur G\xFCm\xFC\xFEhaneli Karao\xF0l29.02.2020     4.0.2\r\n";
    EXPECT_EQ(f.readAll(), expected);
}

TEST_F(SeniorityFileTest, AFolderThatCannotHoldTheFileIsAnError) {
    EXPECT_THROW(personnel::writeSeniority(db(), t.path(QStringLiteral("Yok/Kıdem.txt")), kDay), std::runtime_error);
}

class HeadCountTest : public DatabaseTest {};

TEST_F(HeadCountTest, PersonsPerCodeAndWorkingState) {
    db().execute(QStringLiteral("insert into FIRMA (KOD, AD) values (1, 'Zirve')"));
    db().execute(QStringLiteral("insert into FIRMA (KOD, AD) values (2, 'Akın')"));
    db().execute(QStringLiteral("insert into FIRMA (KOD, AD) values (3, 'Boş')"));
    // Person 4 carries a code without a FIRMA row and person 5 none, so neither is counted. Boş
    // has no persons and gets no row.
    const struct {
        int ps;
        std::optional<int> company;
        bool left;
    } persons[] = {{1, 1, false}, {2, 1, true}, {3, 2, false}, {4, 9, false}, {5, std::nullopt, false}};
    for (const auto& p : persons)
        db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, SIRKET, ICTARIH) values (?, ?, ?, ?)"),
                     {p.ps, QString::number(p.ps), p.company, p.left ? db::Value(kDay) : db::Value()});

    const personnel::HeadCountChoice& companies = personnel::headCountChoices().back();
    EXPECT_EQ(personnel::headCountTemplate(companies), QStringLiteral("FIRMAS.frf"));
    // One string per row checks count and order together; the order is by name, as Akın has the
    // higher code but comes first.
    auto counts = [&](personnel::WorkingState s) {
        QStringList out;
        const report::DataSet d = personnel::headCount(db(), companies, s);
        for (int r = 0; r < d.rowCount(); ++r)
            out << d.value(r, d.columnIndex("AD")).toString() + "=" + d.value(r, d.columnIndex("COUNT")).toString();
        return out;
    };
    EXPECT_EQ(counts(personnel::WorkingState::All), QStringList({"Akın=1", "Zirve=2"}));
    EXPECT_EQ(counts(personnel::WorkingState::Active), QStringList({"Akın=1", "Zirve=1"}));
    EXPECT_EQ(counts(personnel::WorkingState::Left), QStringList({"Zirve=1"}));
}

}  // namespace
