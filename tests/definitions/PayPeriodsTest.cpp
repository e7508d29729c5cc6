/*
 * Checks how pay periods are stored in DONEM and when they are refused. An Input carries the names
 * of a group and two payroll fields, and add and change turn them into codes before writing. Both
 * return a Check that is empty on success and otherwise holds the field, title and text to show.
 * Names must be unique, and two periods of one group must not share a day, so the tests first add
 * January as the period to collide with. The first period added gets code 1, which the later calls
 * to change and remove rely on.
 */
#include "definitions/PayPeriods.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"

namespace {

using payperiods::Input;

// A text that does not fit the pattern gives an invalid QDate and no error, so a slip in a test's
// date shows only in a later comparison.
QDate day(const char* text) { return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy")); }

class PayPeriodsTest : public DatabaseTest {
protected:
    // Two groups let the overlap rule be tried within one group and across two. The payroll fields
    // named in period() need no insert here: the test database already has them as codes 1 and 2.
    void SetUp() override {
        db().execute(QStringLiteral("insert into GRUP (KOD, AD, TSAAT, GSAAT) values (1, 'Üretim', 13500, 450)"));
        db().execute(QStringLiteral("insert into GRUP (KOD, AD, TSAAT, GSAAT) values (2, 'Ofis', 13500, 450)"));
    }
    // A valid input unless the caller passes something wrong. The four figures 90, 1, 30 and 2 all
    // differ, so two swapped columns would be noticed.
    static Input period(const char* name, const char* start, const char* end, const char* group = "Üretim") {
        Input in;
        in.name = QString::fromUtf8(name);
        in.start = day(start);
        in.end = day(end);
        in.addFieldName = QStringLiteral("Normal Çalışma");
        in.addMinutes = 90;
        in.addDays = 1;
        in.removeFieldName = QStringLiteral("Fazla Mesai");
        in.removeMinutes = 30;
        in.removeDays = 2;
        in.groupName = QString::fromUtf8(group);
        return in;
    }
    // Counts in the table itself, so the result does not depend on payperiods::list.
    int count() { return db().selectOne(QStringLiteral("select count(*) from DONEM"))->at(0).toInt(); }
};

TEST_F(PayPeriodsTest, StoredWithCodesOfTheChosenNames) {
    ASSERT_FALSE(payperiods::add(db(), period("Ocak", "01.01.2026", "31.01.2026")));
    const auto all = payperiods::list(db());
    ASSERT_EQ(all.size(), 1u);
    const payperiods::Period& p = all[0];
    EXPECT_EQ(p.code, 1);
    EXPECT_EQ(p.name, QStringLiteral("Ocak"));
    EXPECT_EQ(p.start, day("01.01.2026"));
    EXPECT_EQ(p.end, day("31.01.2026"));
    // The names have become codes: "Normal Çalışma" is 1, "Fazla Mesai" is 2 and the group
    // "Üretim" is 1.
    EXPECT_EQ(p.addField, 1);
    EXPECT_EQ(p.removeField, 2);
    EXPECT_EQ(p.group, 1);
    EXPECT_EQ(std::tuple(p.addMinutes, p.addDays, p.removeMinutes, p.removeDays), std::tuple(90, 1, 30, 2));
    // Both ends count: 1 to 31 January is 31 days, although the dates are only 30 apart.
    EXPECT_EQ(payperiods::dayCount(p.start, p.end), 31);
}

TEST_F(PayPeriodsTest, ChecksComeInOrderAndWriteNothing) {
    ASSERT_FALSE(payperiods::add(db(), period("Ocak", "01.01.2026", "31.01.2026")));
    // Several inputs break more than one rule, and the reported one shows the order. A blank name
    // beats the unknown group "Yok", and so does a name already taken. "Yok" in turn beats dates
    // that overlap January. After the group come the payroll fields, then the order of the dates,
    // then the overlap.
    struct Case {
        Input in;
        int field;
        const char* title;
        const char* text;
    } cases[] = {
        {period("  ", "01.02.2026", "28.02.2026", "Yok"), payperiods::Name, "Eksik Bilgi",
         "Dönem adı alanını boş bırakamazsınız. Lütfen dönem adını girin..!"},
        {period("Ocak", "01.02.2026", "28.02.2026", "Yok"), payperiods::Name, "Alan Adı Çakışması",
         "Girmiş olduğunuz dönem adıyla kayıtlı bir tanımlama var. Lütfen dönem adını değiştirin..!"},
        {period("Şubat", "01.01.2026", "31.01.2026", "Yok"), payperiods::Group, "Eksik Bilgi",
         "Grup adı bulunamadı. Kaydetme işlem iptal edildi."},
        {period("Şubat", "01.01.2026", "31.01.2026", ""), payperiods::Group, "Eksik Bilgi",
         "Grup adı bulunamadı. Kaydetme işlem iptal edildi."},
        {[] {
             // The start also lies after the end, but the unknown field is reported, so payroll
             // fields are checked before dates.
             Input in = period("Şubat", "20.01.2026", "10.01.2026");
             in.removeFieldName = QStringLiteral("Yok");
             return in;
         }(),
         payperiods::PayrollField, "Eksik Bilgi", "Bordro alanlarından birisi eksik. Kaydetme işlem iptal edildi."},
        {period("Şubat", "20.02.2026", "10.02.2026"), payperiods::Dates, "Geçersiz Tarih", nullptr},
        // The same group: sharing the last day, lying inside, covering it all.
        {period("Şubat", "31.01.2026", "28.02.2026"), payperiods::Dates, "Dönem Çakışması", nullptr},
        {period("Şubat", "10.01.2026", "20.01.2026"), payperiods::Dates, "Dönem Çakışması", nullptr},
        {period("Şubat", "01.12.2025", "28.02.2026"), payperiods::Dates, "Dönem Çakışması", nullptr},
    };
    for (const Case& c : cases) {
        const Check r = payperiods::add(db(), c.in);
        ASSERT_TRUE(r) << c.in.name.toStdString() << " " << c.in.start.toString().toStdString();
        EXPECT_EQ(r->field, c.field);
        EXPECT_EQ(r->title, QString::fromUtf8(c.title));
        // A null text means that only field and title are compared. The overlap text is looked at
        // once, after the loop.
        if (c.text) {
            EXPECT_EQ(r->text, QString::fromUtf8(c.text));
        }
    }
    EXPECT_EQ(count(), 1);
    // Begins inside January and ends after it. The text must name the period in the way together
    // with its dates.
    const Check overlap = payperiods::add(db(), period("Şubat", "15.01.2026", "15.02.2026"));
    ASSERT_TRUE(overlap);
    EXPECT_TRUE(overlap->text.contains(QStringLiteral("\"Ocak\" adlı dönemi (01.01.2026 - 31.01.2026)")))
        << overlap->text.toStdString();
}

TEST_F(PayPeriodsTest, PeriodsMeetButDoNotOverlapWithinAGroup) {
    // January ends on the 31st and the next period starts on the 1st, so they share no day. The
    // third period has exactly January's dates but belongs to the other group.
    ASSERT_FALSE(payperiods::add(db(), period("Ocak", "01.01.2026", "31.01.2026")));
    EXPECT_FALSE(payperiods::add(db(), period("Şubat", "01.02.2026", "28.02.2026"))) << "the next day may start one";
    EXPECT_FALSE(payperiods::add(db(), period("Ofis Ocak", "01.01.2026", "31.01.2026", "Ofis")))
        << "another group's period may share the days";
    EXPECT_EQ(count(), 3);
}

TEST_F(PayPeriodsTest, ChangeKeepsItsOwnNameAndDaysButNotAnothers) {
    ASSERT_FALSE(payperiods::add(db(), period("Ocak", "01.01.2026", "31.01.2026")));
    ASSERT_FALSE(payperiods::add(db(), period("Şubat", "01.02.2026", "28.02.2026")));
    // The period being changed must be left out of both comparisons. It keeps its own name, and 2
    // to 31 January lies inside its stored days, so otherwise it would clash with itself.
    EXPECT_FALSE(payperiods::change(db(), 1, period("Ocak", "02.01.2026", "31.01.2026")));
    const Check empty = payperiods::change(db(), 1, period(" ", "02.01.2026", "31.01.2026"));
    ASSERT_TRUE(empty);
    // A blank name has another title here than in add, which says "Eksik Bilgi".
    EXPECT_EQ(empty->title, QStringLiteral("Eksik Alan Adı"));
    const Check clash = payperiods::change(db(), 1, period("Şubat", "02.01.2026", "31.01.2026"));
    ASSERT_TRUE(clash);
    EXPECT_EQ(clash->title, QStringLiteral("Alan Adı Çakışması"));
    // The new end is the first day of "Şubat"; one shared day is enough for a refusal.
    const Check overlap = payperiods::change(db(), 1, period("Ocak", "02.01.2026", "01.02.2026"));
    ASSERT_TRUE(overlap);
    EXPECT_EQ(overlap->title, QStringLiteral("Dönem Çakışması"));
    // March is a valid input that clashes with nothing, so the refusal can only come from the
    // missing code.
    EXPECT_TRUE(payperiods::change(db(), std::nullopt, period("Mart", "01.03.2026", "31.03.2026")));
    const auto all = payperiods::list(db());
    ASSERT_EQ(all.size(), 2u);
    // These dates come from the one accepted change; the refused ones left no trace.
    EXPECT_EQ(all[0].start, day("02.01.2026"));
    EXPECT_EQ(all[0].end, day("31.01.2026"));
}

TEST_F(PayPeriodsTest, FiltersAndSpansAndRemoval) {
    ASSERT_FALSE(payperiods::add(db(), period("Ocak", "01.01.2026", "31.01.2026")));
    ASSERT_FALSE(payperiods::add(db(), period("Şubat", "01.02.2026", "28.02.2026")));
    ASSERT_FALSE(payperiods::add(db(), period("Ofis Ocak", "01.01.2026", "31.01.2026", "Ofis")));
    QStringList names;
    // The span ends one day before "Şubat" does, so that period is left out although nearly all of
    // it lies inside.
    for (const auto& p : payperiods::between(db(), day("01.01.2026"), day("27.02.2026"))) names << p.name;
    EXPECT_EQ(names, QStringList({QStringLiteral("Ocak"), QStringLiteral("Ofis Ocak")}))
        << "only the periods wholly inside";
    db::Transaction tr = db().begin();
    // ofSpan reads inside a transaction that the caller opens and ends. Both January periods come
    // back, the one of group 1 first.
    const auto january = payperiods::ofSpan(db(), tr, day("01.01.2026"), day("31.01.2026"));
    tr.commit();
    ASSERT_EQ(january.size(), 2u);
    EXPECT_EQ(january[0].group, 1);
    EXPECT_EQ(january[1].group, 2);
    // Code 1 is "Ocak", so "Şubat" and "Ofis Ocak" remain.
    payperiods::remove(db(), 1);
    EXPECT_EQ(count(), 2);
    payperiods::removeAll(db());
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(payperiods::removeQuestion(QStringLiteral("Ocak")),
              QStringLiteral("Ocak adlı döneme ait tüm bilgileri silmek istediğinizden eminmisiniz ?"));
}

}  // namespace
