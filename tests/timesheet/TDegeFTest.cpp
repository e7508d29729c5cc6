// "Puantaj Bilgileri": its boxes rebuild the list at once, the payroll fields' columns
// of the moment it is made, the overtime kinds without a field of kind "M", the pages
// read as the grid scrolls, the report of the order and kind, the export of every
// grid column, and "Kontrol Listesi" for its dates.

#include "tests/support/ui/WindowTest.h"

#include "TimesheetData.h"

#include "timesheet/ui/TDegeF.h"

#include "app/core/Cp1254.h"
#include "app/core/Users.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/RecordGrid.h"
#include "attendance/ui/CardNumberField.h"
#include "reports/PageRenderer.h"
#include "reports/ui/TRPreviewF.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace timesheet::test {
namespace {

using namespace results;

// The window is driven as a user would, by setting boxes, typing, pressing keys and clicking, and
// then its model, its messages and the files it writes are read. Each change of a box starts the
// list again from its first page, so the helpers load the remaining pages before they compare
// rows. The payroll fields are taken when the window is constructed, which means that changes to
// them must be stored before that. File names for the export are queued in advance, and messages
// are collected with takeShown() instead of waiting for an answer.
const QDate kDay(2024, 3, 11);

class TDegeFTest : public WindowTest {
protected:
    void SetUp() override {
        insertRow(db(), "BOLUM", {{"KOD", 1}, {"AD", "Üretim"}});
        insertRow(db(), "BOLUM", {{"KOD", 2}, {"AD", "Muhasebe"}});
        person("00042", "Zeynep", "Kaya", 1);
        person("00007", "Ali", "Demir", 2);
        // card, day, entry, exit, absence, late, overtime minutes (field 2)
        row("00042", kDay, "08:00", "18:30", 0, 0, 90);
        row("00042", kDay.addDays(1), nullptr, nullptr, 480, 0, 0);
        row("00007", kDay, "08:20", "17:00", 0, 20, 0);
        row("00099", kDay, "08:00", "17:00", 0, 0, 0);  // a person whose KIMLIK row is gone
        // The window finds its templates in the home's Report folder, so they are copied there for
        // the report test.
        const QDir source(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Report"));
        for (const QString& name : source.entryList({"?Puantaj*.frf"}))
            ASSERT_TRUE(QFile::copy(source.filePath(name), t.path("Report/" + name)));
    }
    void person(const char* card, const char* first, const char* last, int department) {
        insertPerson(db(), card, 1);
        db().execute("UPDATE KIMLIK SET AD = ?, SOYAD = ?, BOLUM = ? WHERE PKNO = ?", {first, last, department, card});
    }
    void row(const char* card, const QDate& day, const char* entry, const char* exit, int absence, int late,
             int overtime) {
        // The texts are fixed and agree only with the minutes used here: 480 is "08:00", 20 is
        // "00:20" and 90 is "01:30".
        insertRow(db(), "PUANTAJ",
                  {{"PKNO", card},
                   {"TARIH", day},
                   {"GIRIS", entry ? db::Value(entry) : db::Value()},
                   {"CIKIS", exit ? db::Value(exit) : db::Value()},
                   {"DEVAMSIZLIKD", absence},
                   {"DEVAMSIZLIKS", absence ? db::Value("08:00") : db::Value()},
                   {"GECD", late},
                   {"GECS", late ? db::Value("00:20") : db::Value()},
                   {"ERKEND", 0},
                   {"EKSIKD", 0},
                   {"DAKIKA1", 480},
                   {"SAAT1", "08:00"},
                   {"DAKIKA2", overtime},
                   {"SAAT2", overtime ? db::Value("01:30") : db::Value()}});
    }
    // A new window shows today, where no rows are stored; these two days hold all four rows of
    // SetUp.
    static void showDays(TDegeF& w) {
        w.Bastarih->setDate(kDay);
        w.Bittarih->setDate(kDay.addDays(1));
    }
    // "card dd.MM" of every row of the grid.
    static QStringList listed(TDegeF& w) {
        // The model holds only the pages read so far, so the rest is fetched before the rows are
        // compared.
        w.model()->fetchAll();
        QStringList out;
        for (const ResultRow& r : w.model()->records()) out << r.card + QLatin1Char(' ') + r.day.toString("dd.MM");
        return out;
    }
    static QStringList headers(const TDegeF& w) {
        QStringList out;
        for (int c = 0; c < w.model()->columnCount(); ++c)
            out << w.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return out;
    }
};

TEST_F(TDegeFTest, TheBoxesRebuildTheListAtOnce) {
    TDegeF w(session);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Puantaj Bilgileri"));
    EXPECT_EQ(w.Bastarih->date(), QDate::currentDate());
    EXPECT_EQ(w.Bittarih->date(), QDate::currentDate());
    EXPECT_EQ(w.Durum->currentText(), QStringLiteral("Tümü"));
    EXPECT_EQ(w.cbSiralama->currentText(), QStringLiteral("Tarih, Saat, Kart No"));
    EXPECT_EQ(w.Grup->currentIndex(), -1);
    EXPECT_EQ(w.Adi->maxLength(), 15);
    EXPECT_EQ(w.Soyadi->maxLength(), 20);
    EXPECT_EQ(w.reportButton->toolTip(), QStringLiteral("Rapor Almak İçin Tıklayınız (F2) "));
    EXPECT_EQ(w.exportButton->toolTip(), QStringLiteral("Bilgileri Excel Ortamına Aktar"));
    // The window opens on today's date, which has no rows.
    EXPECT_EQ(w.model()->rowCount(), 0);

    showDays(w);
    EXPECT_EQ(listed(w), (QStringList{"00007 11.03", "00042 11.03", "00099 11.03", "00042 12.03"}));
    EXPECT_EQ(w.model()->index(0, 3).data().toString(), QStringLiteral("11 Mar 2024 Pzt"));
    // The entries of the box stand in the order of the enum, so the kind's number is also its
    // index.
    w.Durum->setCurrentIndex(int(Kind::Late));
    EXPECT_EQ(listed(w), QStringList{"00007 11.03"});
    w.Durum->setCurrentIndex(int(Kind::Attended));
    EXPECT_EQ(listed(w), (QStringList{"00007 11.03", "00042 11.03", "00099 11.03"}));
    w.Durum->setCurrentIndex(int(Kind::Absent));
    EXPECT_EQ(listed(w), QStringList{"00042 12.03"});
    w.Durum->setCurrentIndex(int(Kind::Overtime));
    EXPECT_EQ(listed(w), QStringList{"00042 11.03"});
    // Back to every kind, so that the boxes tried next act alone.
    w.Durum->setCurrentIndex(int(Kind::All));
    // A card typed with leading zeros is the person's numeric card number.
    type(w.Kartno->edit, QStringLiteral("00042"));
    EXPECT_EQ(listed(w), (QStringList{"00042 11.03", "00042 12.03"}));
    // Emptying a box takes its filter away; otherwise the card would still limit the search by
    // name.
    w.Kartno->edit->clear();
    type(w.Adi, QStringLiteral("Al"));
    EXPECT_EQ(listed(w), QStringList{"00007 11.03"});
    w.Adi->clear();
    w.cbSiralama->setCurrentIndex(int(Order::CardDate));
    EXPECT_EQ(listed(w), (QStringList{"00007 11.03", "00042 11.03", "00042 12.03", "00099 11.03"}));
    // A code filter leaves out the person who is gone; Backspace empties the box.
    w.Bolum->setCurrentIndex(w.Bolum->findText(QStringLiteral("Üretim")));
    EXPECT_EQ(listed(w), (QStringList{"00042 11.03", "00042 12.03"}));
    // The key goes to the box itself, which then returns to index -1, and the four rows are back.
    w.Bolum->setFocus();
    QTest::keyClick(w.Bolum, Qt::Key_Backspace);
    EXPECT_EQ(w.Bolum->currentIndex(), -1);
    EXPECT_EQ(listed(w).size(), 4);
    // A start after the end lists nothing.
    w.Bastarih->setDate(kDay.addDays(2));
    EXPECT_EQ(w.model()->rowCount(), 0);
    // Neither an empty list nor a start after the end brings up a message.
    EXPECT_TRUE(takeShown().isEmpty());
}

TEST_F(TDegeFTest, APayrollFieldsColumnsAreThoseOfTheMomentTheWindowIsMade) {
    TDegeF before(session);
    const QStringList fixed{"Kart No", "Adı", "Soyadı", "Tarih", "Giriş", "Çıkış"};
    const QStringList figures{"Dvms.", "Geç", "Eksik", "Erk.", "D.Ceza", "Geç C.", "Ek.Cz.", "Er.Cz.", "SSK"};
    EXPECT_EQ(headers(before).mid(0, 6), fixed);
    EXPECT_EQ(headers(before).mid(6, 2), (QStringList{"N.Çalş", "F.Mesai"}));
    // Six fixed columns and ten fields come before the figures, so these start at 16.
    EXPECT_EQ(headers(before).mid(16), figures);
    // Columns 6 to 15 are the payroll fields; the first and the last of them stand for the group.
    EXPECT_EQ(before.grid->columnWidth(6), 35);
    EXPECT_EQ(before.grid->columnWidth(15), 35);
    // Entry, exit and the fields' columns: centred, bold lime-green on black.
    showDays(before);
    // The first row is Ali's on the 11th; column 4 is his entry and column 6 the first payroll
    // field.
    const QModelIndex entry = before.model()->index(0, 4), field = before.model()->index(0, 6),
                      name = before.model()->index(0, 1);
    EXPECT_EQ(entry.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(field.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 255, 0));
    EXPECT_EQ(field.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_TRUE(field.data(Qt::FontRole).value<QFont>().bold());
    // A name has no background of its own, so the grid's usual one shows.
    EXPECT_FALSE(name.data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(field.data().toString(), QStringLiteral("08:00"));

    // Stored while the window is open: it keeps its 25 columns, and the window made afterwards has
    // 26, with the new field behind the other ten.
    db::payroll::addField(db(), {11, "Yol", "Yol", "B", 0, 1});
    EXPECT_EQ(headers(before).size(), 6 + 10 + 9);
    TDegeF after(session);
    EXPECT_EQ(headers(after).size(), 6 + 11 + 9);
    EXPECT_EQ(headers(after).at(16), QStringLiteral("Yol"));
}

TEST_F(TDegeFTest, WithoutAnOvertimeFieldBothOvertimeKindsListEveryRow) {
    // Must happen before the window is made, since it reads the kinds of the fields at that
    // moment.
    db().execute("UPDATE BORDRO SET BKOD = 'N' WHERE BKOD = 'M'");
    TDegeF w(session);
    showDays(w);
    const QStringList all = listed(w);
    ASSERT_EQ(all.size(), 4);
    for (const Kind k : {Kind::Overtime, Kind::NoOvertime}) {
        w.Durum->setCurrentIndex(int(k));
        EXPECT_EQ(listed(w), all) << kindTexts()[int(k)].toStdString();
    }
}

TEST_F(TDegeFTest, ThePagesAreReadAsTheGridScrolls) {
    // 450 earlier days for one card, more than two pages of 200.
    for (int d = 1; d <= 450; ++d) row("00007", kDay.addDays(-d), "08:00", "17:00", 0, 0, 0);
    TDegeF w(session);
    w.Bastarih->setDate(kDay.addDays(-450));
    w.Bittarih->setDate(kDay);
    // Setting the dates reads the first page only, and the model knows that more rows follow.
    EXPECT_EQ(w.model()->rowCount(), 200);
    EXPECT_FALSE(w.model()->complete());
    w.grid->scrollToBottom();
    // The grid asks for further rows while its events run, so they are processed before counting.
    QApplication::processEvents();
    EXPECT_GE(w.model()->rowCount(), 400);
    // The 450 added rows and the three of the 11th; the 12th is outside the range.
    EXPECT_EQ(listed(w).size(), 453);
    // The quotes inside the date format keep the card as plain text, so one call builds the whole
    // key.
    EXPECT_EQ(listed(w).first(), kDay.addDays(-450).toString("'00007 'dd.MM"));
}

TEST_F(TDegeFTest, TheReportOfTheOrderAndKind) {
    TDegeF w(session);
    // The window must be active for the F2 key to reach its shortcut.
    showActive(w);
    showDays(w);
    w.cbSiralama->setCurrentIndex(int(Order::CardDate));
    w.Durum->setCurrentIndex(int(Kind::Late));
    // The name follows the two boxes: K for the order by card, Gec for late arrivals.
    EXPECT_EQ(w.reportTemplate(), QStringLiteral("KPuantajGec.frf"));
    // The preview is modal, so the key press below does not return until it is closed. The timer
    // keeps running inside the preview's event loop, where it does the checks and closes the
    // window.
    bool previewed = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<TRPreviewF*>(QApplication::activeModalWidget());
        // Waits until the preview is visible, and runs the checks a single time even if the timer
        // fires again.
        if (!preview || !preview->isVisible() || previewed) return;
        previewed = true;
        EXPECT_TRUE(preview->templateFile().endsWith(QLatin1String("KPuantajGec.frf")));
        const QStringList texts = preview->pages().texts(0);
        EXPECT_TRUE(texts.contains(QStringLiteral("00:20")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Listelenen Kayıt Sayısı : 1")));
        report::writePdf(preview->pages(), QStringLiteral("/tmp/results-KPuantajGec.pdf"));
        // Ends the modal loop, so that the test goes on after the key press.
        preview->close();
    });
    // Started before the key press, since nothing after it runs while the preview is open.
    poll.start();
    QTest::keyClick(&w, Qt::Key_F2);
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(takeShown().isEmpty());

    // Every kind in every order has its template.
    for (int order = 0; order < 4; ++order)
        for (int kind = 0; kind < 9; ++kind)
            EXPECT_TRUE(QFile::exists(t.path("Report/" + templateName(Kind(kind), Order(order)))));
}

TEST_F(TDegeFTest, ReportAndExportNeedTheReportRight) {
    // A user whose report right is 0.
    db().execute(QStringLiteral("insert into KULLANICI (KAD, RAPOR) values ('MEMUR', 0)"));
    session.setUser(QStringLiteral("MEMUR"));
    TDegeF w(session);
    showDays(w);
    // Queued so that an export going past the check of the right would have a name to write to,
    // and the file would then be found at the end.
    desktop.fileNames.push_back(t.path("Temp/x.xls"));
    for (QPushButton* b : {w.reportButton, w.exportButton}) {
        b->click();
        // Taking the messages also empties the list, so each button must show exactly one refusal.
        EXPECT_EQ(takeShown(), QStringList{Users::kRefusalTitle + QStringLiteral(" | ") + Users::kRefusalText});
    }
    EXPECT_FALSE(QFile::exists(t.path("Temp/x.xls")));
}

TEST_F(TDegeFTest, TheExportWritesEveryGridColumnInGridOrder) {
    TDegeF w(session);
    showDays(w);
    // Given without an ending; the export adds .xls.
    desktop.fileNames.push_back(t.path("Temp/bilgi"));
    w.exportButton->click();
    QFile f(t.path("Temp/bilgi.xls"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray file = f.readAll();
    // The text cells in the order written: the captions, then every row.
    QStringList cells;
    // Cells are collected in the order of the file, without looking at their row and column, so
    // this also checks the order of writing. The walk starts after the opening records and ends at
    // the first record that is not text.
    for (int at = 18; at + 4 <= file.size();) {
        const auto u16 = [&](int o) { return int(quint8(file[at + o])) | int(quint8(file[at + o + 1])) << 8; };
        if (u16(0) != 0x0204) break;
        cells << cp1254::decode(file.mid(at + 12, u16(10)));
        at += 4 + u16(2);
    }
    const int columns = w.model()->columnCount();
    // The captions and four rows, with empty cells written too; otherwise the positions below
    // would shift.
    ASSERT_EQ(cells.size(), columns * 5);
    EXPECT_EQ(cells.mid(0, columns), headers(w));
    EXPECT_EQ(cells.mid(columns, 7),
              (QStringList{"00007", "Ali", "Demir", "11 Mar 2024 Pzt", "08:20", "17:00", "08:00"}));
    // The last row starts after the captions and three rows. It is Zeynep's day of absence, so
    // column 16 holds 08:00.
    EXPECT_EQ(cells.mid(columns * 4, 4), (QStringList{"00042", "Zeynep", "Kaya", "12 Mar 2024 Sal"}));
    EXPECT_EQ(cells.at(columns * 4 + 16), QStringLiteral("08:00"));  // "Dvms."
    // After writing, the export asks whether the file should be opened.
    EXPECT_EQ(desktop.lastText(),
              QStringLiteral("Bilgilerin Excele aktarılması başarıyla tamamlandı. Dosyayı şimdi açmak "
                             "istyormusunuz ?"));
}

TEST_F(TDegeFTest, KontrolListesiForTheWindowsDates) {
    TDegeF w(session);
    // The button stays disabled until the window has been given something to open.
    EXPECT_FALSE(w.checkListButton->isEnabled());
    // Declared outside the callback, which fills it by reference, so the calls can be counted
    // afterwards.
    std::vector<std::pair<QDate, QDate>> opened;
    w.setCheckListWindow([&](QWidget* parent, const QDate& from, const QDate& to) {
        EXPECT_EQ(parent, &w);
        opened.emplace_back(from, to);
    });
    showDays(w);
    // A click on a disabled button does nothing, so the state is checked first.
    ASSERT_TRUE(w.checkListButton->isEnabled());
    w.checkListButton->click();
    ASSERT_EQ(opened.size(), 1u);
    // The dates are those in the boxes at the moment of the click, not those the window opened
    // with.
    EXPECT_EQ(opened[0], std::pair(kDay, kDay.addDays(1)));
    w.resize(1100, 500);
    w.grab().save(QStringLiteral("/tmp/results-tdegef.png"));
}

}  // namespace
}  // namespace timesheet::test
