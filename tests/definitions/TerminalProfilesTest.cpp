/*
 * Tests how terminal profiles are stored, changed, renamed and removed in the table SAAT, without
 * a window. Adding and changing return a Check that is empty on success and otherwise holds the
 * reason, so a false result is the good one. Two rules run through the tests: at most one profile
 * is the default, and a refused or failed call leaves both the rows and the default as they were.
 * The last test covers the form values for a new profile and needs no database.
 */
#include "definitions/TerminalProfiles.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"
#include "data/DbError.h"

namespace {

using terminalprofiles::Profile;

// Builds a profile that can be stored as it stands. The positions not set here, like the 5
// expected in PKNOBIT, come from newProfile; tests then spoil or replace single fields.
Profile typed(const QString& name, bool isDefault = false) {
    Profile p = terminalprofiles::newProfile(terminalprofiles::blankProfile());
    p.name = name;
    p.positions[0] = QStringLiteral("03");
    p.minuteStart = QStringLiteral("16");
    p.minuteCount = QStringLiteral("2");
    p.entryKeys = {QStringLiteral("1"), QStringLiteral("3"), QString(), QString()};
    p.exitKeys = {QStringLiteral("2"), QStringLiteral("4"), QString(), QString()};
    p.isDefault = isDefault;
    p.programPath = QStringLiteral("/opt/saat/kayit");
    p.transferFile = QStringLiteral("/srv/saat/aktar.txt");
    return p;
}

// Returns a list and not one name, so that a second default left behind by mistake becomes
// visible.
QStringList defaults(db::Connection& db) {
    QStringList out;
    for (const db::Row& r : db.select(QStringLiteral("select TIP from SAAT where AKTIF = '*'"))) out << r.text("TIP");
    return out;
}

class TerminalProfilesTest : public DatabaseTest {};

TEST_F(TerminalProfilesTest, SaveStoresWholeNumbersAndChangeStoresKeysAsTyped) {
    Profile saved = typed(QStringLiteral("PDKS"));
    // The keys are given with a leading zero and a leading blank, to show that adding converts
    // them to numbers: "01" is stored as "1" and " 2" as "2".
    saved.entryKeys[0] = QStringLiteral("01");
    saved.exitKeys[0] = QStringLiteral(" 2");
    ASSERT_FALSE(terminalprofiles::add(db(), saved));
    auto row =
        db().selectOne(QStringLiteral("select PKNOBAS, PKNOBIT, DAKIKABAS, GIRIS, CIKIS, GIRIS1, CIKIS1,"
                                      " EXEPATH, TRANSFILE from SAAT"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->integer("PKNOBAS"), 3);
    EXPECT_EQ(row->integer("PKNOBIT"), 5);
    EXPECT_EQ(row->integer("DAKIKABAS"), 16);
    EXPECT_EQ(row->text("GIRIS"), QStringLiteral("1"));
    EXPECT_EQ(row->text("CIKIS"), QStringLiteral("2"));
    EXPECT_EQ(row->text("GIRIS1"), QStringLiteral("3"));
    EXPECT_EQ(row->text("CIKIS1"), QStringLiteral("4"));
    EXPECT_EQ(row->text("TRANSFILE"), QStringLiteral("/srv/saat/aktar.txt"));

    Profile p = typed(QStringLiteral("PDKS"));
    // Letters would be refused when adding, but a change stores the keys as text without
    // converting them.
    p.entryKeys[0] = QStringLiteral("A");
    p.exitKeys[0] = QStringLiteral("B");
    ASSERT_FALSE(terminalprofiles::change(db(), QStringLiteral("PDKS"), p));
    row = db().selectOne(QStringLiteral("select GIRIS, CIKIS from SAAT"));
    EXPECT_EQ(row->text("GIRIS"), QStringLiteral("A"));
    EXPECT_EQ(row->text("CIKIS"), QStringLiteral("B"));
}

TEST_F(TerminalProfilesTest, ValueThatIsNoWholeNumberStopsAndWritesNothing) {
    // An existing default is needed here: adding a new default takes the mark from the old one,
    // and a refused add must not have done so already.
    ASSERT_FALSE(terminalprofiles::add(db(), typed(QStringLiteral("Eski"), true)));
    struct Case {
        const char* what;
        // Takes the profile by reference and alters one field. Lambdas without captures convert to
        // this plain function pointer.
        void (*spoil)(Profile&);
    } cases[] = {
        {"empty count", [](Profile& p) { p.positions[5] = QString(); }},
        {"letter in a start", [](Profile& p) { p.positions[2] = QStringLiteral("x"); }},
        {"entry key no number", [](Profile& p) { p.entryKeys[0] = QStringLiteral("G"); }},
    };
    for (const Case& c : cases) {
        // Starts from a good profile in each round, so that one spoiled field alone is the cause
        // of the refusal.
        Profile p = typed(QStringLiteral("Yeni"), true);
        c.spoil(p);
        const Check r = terminalprofiles::add(db(), p);
        ASSERT_TRUE(r) << c.what;
        // The field named is Positions even when the bad value is an entry key.
        EXPECT_EQ(r->field, terminalprofiles::Positions) << c.what;
        EXPECT_EQ(terminalprofiles::count(db()), 1) << c.what;
        EXPECT_EQ(defaults(db()), QStringList{QStringLiteral("Eski")}) << c.what;
    }
    // Changing converts the positions too, but not the keys.
    Profile p = typed(QStringLiteral("Eski"), true);
    // Index 13 is the last of the fourteen positions, so the conversion has to reach the end of
    // the list.
    p.positions[13] = QStringLiteral("?");
    EXPECT_TRUE(terminalprofiles::change(db(), QStringLiteral("Eski"), p));
    p = typed(QStringLiteral("Eski"), true);
    p.entryKeys[0] = QStringLiteral("G");
    EXPECT_FALSE(terminalprofiles::change(db(), QStringLiteral("Eski"), p));
}

TEST_F(TerminalProfilesTest, EmptyMinuteIsRefusedByTheDatabaseAndNothingChanges) {
    ASSERT_FALSE(terminalprofiles::add(db(), typed(QStringLiteral("Eski"), true)));
    Profile p = typed(QStringLiteral("Yeni"), true);
    p.minuteCount = QString();
    // An empty minute count is not caught by the checks before storing; the database refuses it
    // and the call throws instead of returning a Check. The old default must still be marked
    // afterwards, although the new profile asked for the mark.
    EXPECT_THROW(terminalprofiles::add(db(), p), db::DbError);
    EXPECT_EQ(terminalprofiles::names(db()), QStringList{QStringLiteral("Eski")});
    EXPECT_EQ(defaults(db()), QStringList{QStringLiteral("Eski")});
}

TEST_F(TerminalProfilesTest, DefaultIsOnOneProfileAtMost) {
    ASSERT_FALSE(terminalprofiles::add(db(), typed(QStringLiteral("A"), true)));
    // Adding B as default takes the mark from A. C is added without it, and that must not clear
    // the mark on B.
    ASSERT_FALSE(terminalprofiles::add(db(), typed(QStringLiteral("B"), true)));
    ASSERT_FALSE(terminalprofiles::add(db(), typed(QStringLiteral("C"))));
    EXPECT_EQ(defaults(db()), QStringList{QStringLiteral("B")});
    // A change moves the mark just as an add does.
    ASSERT_FALSE(terminalprofiles::change(db(), QStringLiteral("C"), typed(QStringLiteral("C"), true)));
    EXPECT_EQ(defaults(db()), QStringList{QStringLiteral("C")});
    EXPECT_EQ(terminalprofiles::defaultName(db()), QStringLiteral("C"));
}

TEST_F(TerminalProfilesTest, NamesAreCheckedAndRenamesAllowed) {
    ASSERT_FALSE(terminalprofiles::add(db(), typed(QStringLiteral("A"))));
    ASSERT_FALSE(terminalprofiles::add(db(), typed(QStringLiteral("B"))));
    // A name of blanks counts as empty.
    const Check empty = terminalprofiles::add(db(), typed(QStringLiteral("  ")));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->title, QStringLiteral("Eksik Alan Bilgisi"));
    EXPECT_EQ(empty->text, QStringLiteral("Saat tipi kısmını boş bırakamazsının. Lütfen bir saat tipi giriniz"));
    const Check clash = terminalprofiles::add(db(), typed(QStringLiteral("A")));
    ASSERT_TRUE(clash);
    EXPECT_EQ(clash->title, QStringLiteral("Alan Adı Çakışması"));
    EXPECT_EQ(clash->text, QStringLiteral("Girmiş olduğunuz saat tipi zaten var. Lütfen saat tipini değiştirin..."));

    // Keeping its own name is no clash, so the profile being changed has to be left out of the
    // search for duplicates.
    EXPECT_FALSE(terminalprofiles::change(db(), QStringLiteral("A"), typed(QStringLiteral("A"))));
    // The name belongs to another profile. After this refusal A still exists, which the rename on
    // the next line needs.
    EXPECT_TRUE(terminalprofiles::change(db(), QStringLiteral("A"), typed(QStringLiteral("B"))));
    EXPECT_FALSE(terminalprofiles::change(db(), QStringLiteral("A"), typed(QStringLiteral("Z"))));
    // Still two: a rename alters the row and does not add one.
    EXPECT_EQ(terminalprofiles::names(db()).size(), 2);
    EXPECT_TRUE(terminalprofiles::byName(db(), QStringLiteral("Z")));
    EXPECT_FALSE(terminalprofiles::byName(db(), QStringLiteral("A")));

    terminalprofiles::removeNamed(db(), QStringLiteral("Z"));
    EXPECT_EQ(terminalprofiles::names(db()), QStringList{QStringLiteral("B")});
    terminalprofiles::removeAll(db());
    EXPECT_EQ(terminalprofiles::count(db()), 0);
}

TEST(NewProfile, StartsWithTheUsualLayoutAndKeepsMinuteAndPaths) {
    Profile shown = terminalprofiles::blankProfile();
    shown.minuteStart = QStringLiteral("14");
    shown.minuteCount = QStringLiteral("2");
    shown.programPath = QStringLiteral("/opt/x");
    // This key and the default mark and name below are set so that the test can see them dropped,
    // while minute and path are carried over.
    shown.entryKeys[2] = QStringLiteral("7");
    shown.isDefault = true;
    shown.name = QStringLiteral("Eski");
    const Profile p = terminalprofiles::newProfile(shown);
    // The array is copied into a string list so that all fourteen positions can be compared as one
    // line, in index order.
    const QStringList positions(p.positions.begin(), p.positions.end());
    EXPECT_EQ(positions.join(QLatin1Char(' ')), QStringLiteral("1 5 1 4 1 2 1 2 1 1 1 5 1 5"));
    EXPECT_EQ(p.entryKeys[0], QStringLiteral("1"));
    EXPECT_EQ(p.exitKeys[0], QStringLiteral("2"));
    EXPECT_EQ(p.entryKeys[2], QString());
    EXPECT_EQ(p.minuteStart, QStringLiteral("14"));
    EXPECT_EQ(p.minuteCount, QStringLiteral("2"));
    EXPECT_EQ(p.programPath, QStringLiteral("/opt/x"));
    EXPECT_FALSE(p.isDefault);
    EXPECT_TRUE(p.name.isEmpty());
}

}  // namespace
