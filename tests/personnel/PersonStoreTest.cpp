/*
 * Tests saving, renaming, deleting and loading a person, together with the photo and the activity
 * log. A save is given the number the person is stored under, or nothing for a new person; it
 * returns a check result when it refuses, and throws when the database fails. Renaming and
 * deleting also reach the rows other tables hold for the card, and either all of it takes effect
 * or none. The tests therefore look at the tables and the log after success, refusal and failure
 * alike.
 */
#include "personnel/PersonStore.h"

#include "PersonnelFixture.h"

#include "app/core/ActivityLog.h"
#include "personnel/Person.h"

namespace {

using personnel::Person;
using personnel::PhotoChange;

// A person with distinct values in most fields, so that two swapped columns show up. The card, the
// shoe size and the clothing size carry blanks on purpose, to show that saving trims them.
Person fullPerson() {
    Person p;
    p.card = QStringLiteral(" 0042 ");
    p.firstName = QStringLiteral("Çiğdem");
    p.surname = QStringLiteral("Öztürk");
    p.group = 1;
    p.service = 2;
    p.company = 3;
    p.department = 4;
    p.state = 5;
    p.duty = 6;
    p.hired = QDate(2019, 4, 1);
    p.leavingReason = QStringLiteral("-");
    p.salary = 10000;
    p.hourlyWage = 50;
    p.overtimeWage = 75.5;
    p.previousSalary = 9000;
    p.travelAllowance = 12.25;
    p.mealAllowance = 30;
    p.extraPay = 250;
    p.registerNumber = QStringLiteral("S-17");
    p.nationalId = QStringLiteral("12345678901");
    p.taxNumber = QStringLiteral("1234567890");
    p.insuranceNumber = QStringLiteral("SSK 1");
    p.province = QStringLiteral("Adana");
    p.district = QStringLiteral("Ceyhan");
    p.birthPlace = QStringLiteral("Kozan");
    p.birthDate = QDate(1990, 2, 3);
    p.volume = QStringLiteral("1234567");
    p.line = QStringLiteral("12");
    p.page = QStringLiteral("34");
    p.record = QStringLiteral("56");
    p.issuePlace = QStringLiteral("Adana");
    p.issueDate = QDate(2005, 6, 7);
    p.issueReason = QStringLiteral("Yenileme");
    p.fatherName = QStringLiteral("Ahmet");
    p.motherName = QStringLiteral("Fatma");
    p.gender = QStringLiteral("K");
    p.maritalStatus = QStringLiteral("Evli");
    p.militaryService = QStringLiteral("Muaf");
    p.bloodGroup = QStringLiteral("AB Rh(-)");
    p.nationality = QStringLiteral("T.C");
    p.education = QStringLiteral("Y. Lisans");
    p.language = QStringLiteral("Almanca");
    p.licenceClass = QStringLiteral("B");
    p.licencePlace = QStringLiteral("Adana / Seyhan");
    p.licenceNumber = QStringLiteral("E-99");
    p.licenceDate = QDate(2010, 8, 9);
    p.device = QStringLiteral("Gözlük");
    p.shoeSize = QStringLiteral(" 38");
    p.clothingSize = QStringLiteral("40 ");
    p.leaveDaysUsed = 7;
    p.children = 2;
    p.homePhone = QStringLiteral("(322)123 45 67");
    p.mobilePhone = QStringLiteral("(532)765 43 21");
    p.expertise = QStringLiteral("Kaynak");
    p.bankAccount = QStringLiteral("TR00 0001");
    p.address = QStringLiteral("Cumhuriyet Cad. No: 5");
    return p;
}

// Returns the messages logged for the session's user, and checks on the way that each entry has
// code 3. An empty list means that nothing was logged.
QStringList logTexts(const Session& s) {
    QStringList out;
    for (const ActivityLog::Entry& e : ActivityLog::read(s.home(), s.user())) {
        EXPECT_EQ(e.code, 3);
        out << e.message;
    }
    return out;
}

TEST_F(PersonnelTest, EveryFieldIsStoredAndReadBack) {
    // An empty result means the person was saved. No old number is given, so this creates a
    // record.
    ASSERT_FALSE(personnel::save(session(), fullPerson(), std::nullopt, {}));
    const auto row = db().selectOne(QStringLiteral("select PS, PKNO, AYNO, ELBNO, RESIM from KIMLIK"));
    ASSERT_TRUE(row);
    // The card is kept twice: PS holds its value, 42, and PKNO its text, in which the zeros
    // survive.
    EXPECT_EQ(row->integer("PS"), 42);
    EXPECT_EQ(row->text("PKNO"), QStringLiteral("0042"));  // blanks removed, zeros kept
    EXPECT_EQ(row->text("AYNO"), QStringLiteral("38"));
    EXPECT_EQ(row->text("ELBNO"), QStringLiteral("40"));
    EXPECT_TRUE(row->isNull("RESIM"));

    const auto back = personnel::load(db(), QStringLiteral("0042"));
    ASSERT_TRUE(back);
    // What comes back is the input with the blanks gone from three fields; the rest must be
    // unchanged.
    Person expected = fullPerson();
    expected.card = QStringLiteral("0042");
    expected.shoeSize = QStringLiteral("38");
    expected.clothingSize = QStringLiteral("40");
    // Both persons are compared through the values meant for the columns. A mistake inside
    // columnValues would affect both sides alike, so two fields are also checked directly below.
    EXPECT_EQ(personnel::columnValues(*back), personnel::columnValues(expected));
    EXPECT_EQ(back->education, QStringLiteral("Y. Lisans"));
    EXPECT_EQ(back->issueDate, QDate(2005, 6, 7));

    EXPECT_EQ(logTexts(session()), QStringList{QStringLiteral("Yeni Kart Açma. Kart No : 0042 Çiğdem Öztürk")});
}

TEST_F(PersonnelTest, ZeroAmountsAreNullButExtraPayIsKept) {
    Person p = fullPerson();
    // Six amounts share one rule, zero stored as null, while extraPay is set to the same zero and
    // must stay a number.
    p.salary = p.hourlyWage = p.overtimeWage = p.previousSalary = p.travelAllowance = p.mealAllowance = 0;
    p.extraPay = 0;
    p.left.reset();
    p.issueDate.reset();
    p.licenceDate.reset();
    p.leaveDaysUsed.reset();
    p.children.reset();
    ASSERT_FALSE(personnel::save(session(), p, std::nullopt, {}));
    const auto row = db().selectOne(QStringLiteral(
        "select MAAS, NSUCRET, MSUCRET, EMAAS, GYUCRET, GYEMUCRET, EKUCRET, ICTARIH, NCVTAR, EVTAR, KULIZIN, CCKSAY"
        " from KIMLIK"));
    ASSERT_TRUE(row);
    for (const char* c : {"MAAS", "NSUCRET", "MSUCRET", "EMAAS", "GYUCRET", "GYEMUCRET", "ICTARIH", "NCVTAR", "EVTAR",
                          "KULIZIN", "CCKSAY"})
        EXPECT_TRUE(row->isNull(c)) << c;
    // Null is ruled out first, so the 0.0 read below is known to be a stored zero.
    ASSERT_FALSE(row->isNull("EKUCRET"));
    EXPECT_EQ(row->number("EKUCRET"), 0.0);
}

// The card of fullPerson is " 0042 ", which has the same value as the stored "42". The save is
// refused by returning a result, not by throwing, and neither a second record nor a log entry
// appears.
TEST_F(PersonnelTest, ARefusedSaveWritesNothing) {
    insertPerson(db(), {QStringLiteral("42"), QStringLiteral("Eski"), QStringLiteral("Kişi")});
    const personnel::Check r = personnel::save(session(), fullPerson(), std::nullopt, {});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, QStringLiteral("Alan Çakışması"));
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from KIMLIK"))->at(0).toInt(), 1);
    EXPECT_TRUE(logTexts(session()).isEmpty());
}

// Two persons with a row in each owned table, so that a change to 100 can be seen not to touch
// 200. A special card also has the number 100; its row belongs to no person and must outlive both
// rename and delete.
class CardRenameTest : public PersonnelTest {
protected:
    void SetUp() override {
        insertPerson(db(), {QStringLiteral("100"), QStringLiteral("Ali"), QStringLiteral("Kaya"), 1});
        insertPerson(db(), {QStringLiteral("200"), QStringLiteral("Veli"), QStringLiteral("Er"), 1});
        insertOwnedRows(db(), QStringLiteral("100"));
        insertOwnedRows(db(), QStringLiteral("200"));
        db().execute(QStringLiteral("insert into MKART (KART, KTUR) values ('100', 'İzin Kartı')"));
    }
    // Starts from the stored person and changes the surname along with the card, so a test can
    // tell whether the record itself was written and not just its number.
    Person changed(const QString& card) {
        Person p = *personnel::load(db(), QStringLiteral("100"));
        p.card = card;
        p.surname = QStringLiteral("Kayalı");
        return p;
    }
    // Rows per owned table for the card, in table order.
    std::vector<int> owned(const QString& card) {
        // Comparing with a vector of eight ones checks two things at once: that there are eight
        // owned tables, and that each holds one row for the card.
        std::vector<int> out;
        for (const QString& table : personnel::ownedTables()) out.push_back(rowsOf(db(), table, card));
        return out;
    }
};

TEST_F(CardRenameTest, ANewNumberMovesEveryOwnedRowButNotTheSpecialCard) {
    // The person carries the new number, 150, while the last but one argument names the number the
    // rows are still stored under.
    ASSERT_FALSE(personnel::save(session(), changed(QStringLiteral("150")), QStringLiteral("100"), {}));
    EXPECT_EQ(owned(QStringLiteral("150")), std::vector<int>(8, 1));
    EXPECT_EQ(owned(QStringLiteral("100")), std::vector<int>(8, 0));
    EXPECT_EQ(owned(QStringLiteral("200")), std::vector<int>(8, 1));  // the others stay
    EXPECT_EQ(rowsOf(db(), QStringLiteral("KIMLIK"), QStringLiteral("150")), 1);
    // The numeric PS has to move along with the text in PKNO, since cards are compared by value.
    EXPECT_EQ(db().selectOne(QStringLiteral("select PS, SOYAD from KIMLIK where PKNO = '150'"))->integer("PS"), 150);
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from MKART where KART = '100'"))->at(0).toInt(), 1);
    EXPECT_EQ(logTexts(session()), QStringList{QStringLiteral("Kart Bilgisi Değiştirme. Kart No : 150 Ali Kayalı")});
}

TEST_F(CardRenameTest, KeepingTheNumberChangesOnlyTheRecord) {
    // Number 100 is also a special card, yet the save goes through: a person's own number is not
    // checked for a clash when it is kept.
    ASSERT_FALSE(personnel::save(session(), changed(QStringLiteral("100")), QStringLiteral("100"), {}));
    EXPECT_EQ(owned(QStringLiteral("100")), std::vector<int>(8, 1));
    EXPECT_EQ(db().selectOne(QStringLiteral("select SOYAD from KIMLIK where PKNO = '100'"))->text("SOYAD"),
              QStringLiteral("Kayalı"));
}

TEST_F(CardRenameTest, AFailureInAnyTableLeavesThePersonUnderTheOldNumber) {
    // The last table of the rename fails: the seven before it and the record itself
    // must come back.
    failOn(db(), "ODEME", "update");
    // A database failure leaves save as an exception, unlike a refusal, which is returned. The
    // whole rename has to share one transaction for the checks below to hold.
    EXPECT_THROW(personnel::save(session(), changed(QStringLiteral("150")), QStringLiteral("100"), {}), db::DbError);
    EXPECT_EQ(owned(QStringLiteral("100")), std::vector<int>(8, 1));
    EXPECT_EQ(owned(QStringLiteral("150")), std::vector<int>(8, 0));
    // Searches under both numbers, so the record is found whichever one it ended up with. The old
    // surname shows that the update of the record was undone too, not only its number.
    const auto row = db().selectOne(QStringLiteral("select PKNO, PS, SOYAD from KIMLIK where PS in (100, 150)"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("PKNO"), QStringLiteral("100"));
    EXPECT_EQ(row->text("SOYAD"), QStringLiteral("Kaya"));
    // A failed save must leave no entry claiming that the card was changed.
    EXPECT_TRUE(logTexts(session()).isEmpty());
}

TEST_F(CardRenameTest, DeletingRemovesTheRecordAndEveryOwnedRow) {
    // Only the card number is passed in, but the log message below contains the name, so the
    // record has to be read before it is deleted.
    personnel::remove(session(), QStringLiteral("100"));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("KIMLIK"), QStringLiteral("100")), 0);
    EXPECT_EQ(owned(QStringLiteral("100")), std::vector<int>(8, 0));
    EXPECT_EQ(owned(QStringLiteral("200")), std::vector<int>(8, 1));
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from MKART where KART = '100'"))->at(0).toInt(), 1);
    EXPECT_EQ(logTexts(session()), QStringList{QStringLiteral("Personel Kartı Silme. Kart No : 100 Ali Kaya")});
}

TEST_F(CardRenameTest, AFailedDeleteKeepsEverything) {
    // Makes the delete fail in one owned table. The record and the rows of the other tables must
    // all still be there afterwards, whichever of them were deleted before the failure.
    failOn(db(), "PERPLANTAT", "delete");
    EXPECT_THROW(personnel::remove(session(), QStringLiteral("100")), db::DbError);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("KIMLIK"), QStringLiteral("100")), 1);
    EXPECT_EQ(owned(QStringLiteral("100")), std::vector<int>(8, 1));
    EXPECT_TRUE(logTexts(session()).isEmpty());
}

// One person goes through each kind of photo change in turn, and each step relies on the photo and
// number left by the one before. The bytes are plain text, which is enough because they are only
// compared for equality.
TEST_F(PersonnelTest, ThePhotoIsKeptReplacedOrRemoved) {
    const QByteArray first("BM first picture");
    const QByteArray second("BM second picture");
    Person p = fullPerson();
    ASSERT_FALSE(personnel::save(session(), p, std::nullopt, {PhotoChange::Replace, first}));
    EXPECT_EQ(personnel::photo(db(), QStringLiteral("0042")), first);

    // From here on the person has the trimmed number, the form under which the first save stored
    // it.
    p.card = QStringLiteral("0042");
    // With no photo change given, the stored photo stays, so saving other fields does not require
    // loading it first.
    ASSERT_FALSE(personnel::save(session(), p, QStringLiteral("0042"), {}));
    EXPECT_EQ(personnel::photo(db(), QStringLiteral("0042")), first);

    // The photo follows a new card number.
    p.card = QStringLiteral("43");
    ASSERT_FALSE(personnel::save(session(), p, QStringLiteral("0042"), {PhotoChange::Keep, {}}));
    EXPECT_EQ(personnel::photo(db(), QStringLiteral("43")), first);

    ASSERT_FALSE(personnel::save(session(), p, QStringLiteral("43"), {PhotoChange::Replace, second}));
    EXPECT_EQ(personnel::photo(db(), QStringLiteral("43")), second);

    ASSERT_FALSE(personnel::save(session(), p, QStringLiteral("43"), {PhotoChange::Remove, {}}));
    // The column itself is read, because removing must leave a null and not an empty picture.
    EXPECT_TRUE(db().selectOne(QStringLiteral("select RESIM from KIMLIK where PKNO = '43'"))->isNull("RESIM"));
}

}  // namespace
