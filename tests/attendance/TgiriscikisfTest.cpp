#include "tests/support/ui/WindowTest.h"

#include "attendance/ui/CardNumberField.h"
#include "attendance/ui/Tgiriscikisf.h"

#include "app/core/ActivityLog.h"
#include "app/core/TurkishTexts.h"
#include "app/core/Users.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "data/Connection.h"
#include "reports/ui/SpreadsheetExport.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Taken once, so the inserted rows and the expected texts share one day.
const QDate kToday = QDate::currentDate();

class TgiriscikisfTest : public WindowTest {
protected:
    // Today has a complete pair, an open entry and an exit without entry; the fourth pair lies
    // three days back, outside the dates the window starts with.
    void SetUp() override {
        db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (1, 'Üretim')"));
        db().execute(QStringLiteral("insert into GRUP (KOD, AD) values (1, 'Merkez')"));
        for (const auto& [ps, name] : {std::pair{5, "Zeynep"}, {12, "Ali"}, {40, "Çiğdem"}})
            db().execute(
                QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, GRUP, BOLUM) values (?, ?, ?, 'Ak', 1, 1)"),
                {ps, QString::number(ps), QString::fromUtf8(name)});
        pair(1, "5", kToday, 470, kToday, 1020);
        pair(2, "12", kToday, 480, std::nullopt, 0);
        pair(3, "40", std::nullopt, 0, kToday, 1000);
        pair(4, "5", kToday.addDays(-3), 490, kToday.addDays(-3), 1000);
    }
    // A half without a date is stored as three nulls, whatever minute is passed for it.
    void pair(int sira, const char* card, std::optional<QDate> in, int inMinute, std::optional<QDate> out,
              int outMinute) {
        const auto text = [](int m) {
            return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
        };
        db().execute(
            QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA, GSAAT, CTARIH, CDAKIKA, CSAAT)"
                           " values (?, ?, ?, ?, ?, ?, ?, ?)"),
            {sira, card, in, in ? db::Value(inMinute) : db::Value(), in ? db::Value(text(inMinute)) : db::Value(), out,
             out ? db::Value(outMinute) : db::Value(), out ? db::Value(text(outMinute)) : db::Value()});
    }
    // Fetches all pages first, so that the cards cover the whole list and not just its loaded
    // part.
    static QStringList cards(Tgiriscikisf& w) {
        QStringList out;
        w.model()->fetchAll();
        for (const auto& p : w.model()->records()) out << p.card;
        return out;
    }
    // The log is read for the session's current user, so it must be called under the user who did
    // the work.
    QStringList logTexts() {
        QStringList out;
        for (const auto& e : ActivityLog::read(session.home(), session.user())) out << e.message;
        return out;
    }
    // Counts the table itself, whatever the window's filters are.
    int pairs() { return db().selectOne(QStringLiteral("select count(*) from GIRCIK"))->at(0).toInt(); }
};

TEST_F(TgiriscikisfTest, ListsTodaysPairsWithTheirLookAndCounts) {
    Tgiriscikisf w(session);
    QAbstractItemModelTester tester(w.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Giriş ve Çıkışlar"));
    // Empty dates first: the exit-only pair, then the open entry.
    EXPECT_EQ(cards(w), (QStringList{"40", "12", "5"}));
    // The two counts differ by the pair from three days ago: 3 within the dates, 4 in the table.
    EXPECT_EQ(w.statusText(0), QStringLiteral(" Listelenen Kayıt Sayısı : 3"));
    EXPECT_EQ(w.statusText(1), QStringLiteral(" Toplam Kayıt Sayısı : 4"));
    EXPECT_EQ(w.grid->currentRow(), 0);
    Tgiriscikisf::Model* m = w.model();
    EXPECT_EQ(m->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Giriş Saati"));
    // Row 2 is card 5, whose entry minute 470 is 7 * 60 + 50.
    EXPECT_EQ(m->index(2, 4).data().toString(), QStringLiteral("07:50"));
    EXPECT_EQ(m->index(2, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::green));
    EXPECT_EQ(m->index(2, 4).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_TRUE(m->index(2, 8).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m->index(2, 8).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // The date column has no colour of its own; the black ground belongs to the time cells.
    EXPECT_FALSE(m->index(2, 3).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(m->index(0, 12).data().toString(), QStringLiteral("Üretim"));
    EXPECT_EQ(m->index(0, 3).data().toString(), QString());  // no entry
    EXPECT_EQ(m->index(0, 7).data().toString(), turkish::shortDate(kToday));

    // The code filters: "Tümü" and the names.
    EXPECT_EQ(w.departmentBox->itemText(0), QStringLiteral("Tümü"));
    EXPECT_EQ(w.departmentBox->itemText(1), QStringLiteral("Üretim"));

    // Nothing listed: the commands on the list are off.
    w.fromDate->setDate(kToday.addDays(-10));
    // The range ends nine days back, so even the pair from three days ago is outside it.
    w.toDate->setDate(kToday.addDays(-9));
    w.showButton->click();
    EXPECT_TRUE(cards(w).isEmpty());
    EXPECT_FALSE(w.deleteAction->isEnabled());
    EXPECT_FALSE(w.deleteListedAction->isEnabled());
    w.grab().save(QStringLiteral("/tmp/grid-tgiriscikisf-empty.png"));
}

TEST_F(TgiriscikisfTest, FiltersOrdersAndTheExclusiveTimeBoxes) {
    Tgiriscikisf w(session);
    w.show();
    // The time is set before its box is checked, because checking refreshes the list at once with
    // the time then in the field.
    w.entryTime->setText(QStringLiteral("08:00"));
    w.entryBefore->setChecked(true);                // refreshes
    EXPECT_EQ(cards(w), (QStringList{"12", "5"}));  // at most 480
    w.entryAfter->setChecked(true);
    // The two boxes exclude each other: checking one clears the other.
    EXPECT_FALSE(w.entryBefore->isChecked());
    EXPECT_EQ(cards(w), QStringList{"12"});  // 480 or later
    // The "after" box stays checked, yet the next list shows a pair without an entry: a blank time
    // sets no limit.
    w.entryTime->clear();
    w.missingBox->setCurrentIndex(1);  // no entry
    w.showButton->click();
    EXPECT_EQ(cards(w), QStringList{"40"});
    w.missingBox->setCurrentIndex(0);
    // Leading zeros do not matter: "00012" is compared as 12, which leaves out card 5 and keeps 12
    // and 40.
    w.firstCard->setText(QStringLiteral("00012"));  // "Kart No Bitiş" blank: no upper bound
    w.showButton->click();
    EXPECT_EQ(cards(w), (QStringList{"40", "12"}));
    w.firstCard->setText(QString());
    w.nameEdit->setText(QStringLiteral("çi"));
    w.showButton->click();
    EXPECT_EQ(cards(w), QStringList{"40"});
    w.nameEdit->clear();
    w.orderBox->setCurrentIndex(2);  // names: Ali, Çiğdem, Zeynep
    w.showButton->click();
    EXPECT_EQ(cards(w), (QStringList{"12", "40", "5"}));
    w.resize(1024, 768);
    w.grab().save(QStringLiteral("/tmp/grid-tgiriscikisf.png"));
}

TEST_F(TgiriscikisfTest, DeletingOneAllOrTheListedPairs) {
    Tgiriscikisf w(session);
    w.show();
    w.grid->setCurrentRow(2);   // card 5, today
    // No answer is queued, which counts as No: the question is shown and the row stays.
    w.deleteAction->trigger();  // answered No
    EXPECT_EQ(takeShown(),
              QStringList{QStringLiteral("Uyarı | Seçili olan kaydı silmek istediğinizden emin misiniz ? ")});
    EXPECT_EQ(pairs(), 4);
    desktop.answers = {true};
    w.deleteAction->trigger();
    // Empties the recorded messages, so that the next comparison sees its own question alone.
    takeShown();
    EXPECT_EQ(pairs(), 3);
    EXPECT_EQ(cards(w), (QStringList{"40", "12"}));
    desktop.answers = {true};
    // After the first deletion the current row is the top one again, so this takes card 40 and not
    // card 12, as the log below confirms.
    w.deleteAction->trigger();  // the exit-only pair, logged with its exit date
    takeShown();

    desktop.answers = {true};
    // Card 12 is the last pair listed for today.
    w.deleteListedAction->trigger();
    EXPECT_EQ(
        takeShown(),
        QStringList{QStringLiteral("Uyarı | Listelenen giriş ve çıkışları silmek istediğinizden emin misiniz ?")});
    EXPECT_EQ(pairs(), 1);  // the pair outside the dates stays
    EXPECT_TRUE(w.deleteAllAction->isEnabled());
    desktop.answers = {true};
    w.deleteAllAction->trigger();
    EXPECT_EQ(takeShown(),
              QStringList{QStringLiteral("Uyarı | Tüm giriş ve çıkışları silmek istediğinizden emin misiniz ? ")});
    EXPECT_EQ(pairs(), 0);
    const QString day = turkish::shortDate(kToday);
    // One entry for each deletion carried out, in order; the refused first attempt leaves none.
    EXPECT_EQ(logTexts(), (QStringList{QStringLiteral("Giriş Çıkış Silme. Kart No : 5 Tarih : ") + day,
                                       QStringLiteral("Giriş Çıkış Silme. Kart No : 40 Tarih : ") + day,
                                       QStringLiteral("Listedeki Giriş Çıkışlar Silindi. Başlangıç Tarihi : ") + day +
                                           QStringLiteral("Bitiş Tarihi : ") + day,
                                       QStringLiteral("Tüm Giriş Çıkışlar Silindi...")}));
    EXPECT_EQ(w.statusText(1), QStringLiteral(" Toplam Kayıt Sayısı : 0"));
}

TEST_F(TgiriscikisfTest, OnlyAdminDeletesEverythingAndEveryCommandNeedsItsRight) {
    // This user has 0 in both right columns, so deleting and exporting are refused alike.
    db().execute(QStringLiteral("insert into KULLANICI (KAD, GIRCIK, RAPOR) values ('MEMUR', 0, 0)"));
    // Set before the window is built, which then starts with this user's rights.
    session.setUser(QStringLiteral("MEMUR"));
    Tgiriscikisf w(session);
    w.show();
    EXPECT_FALSE(w.deleteAllAction->isEnabled());
    EXPECT_FALSE(w.popupDeleteAllAction->isEnabled());
    // Yes is queued on purpose: if a command asked before checking the right, rows would be
    // deleted. The list of shown messages must hold the refusal and no question.
    desktop.answers = {true, true};
    // Unlike deleting everything, which is disabled, these are tested by triggering them: they
    // answer with the refusal text.
    for (QAction* a : {w.deleteAction, w.deleteListedAction, w.exportAction}) {
        a->trigger();
        EXPECT_EQ(takeShown(), QStringList{Users::kRefusalTitle + QStringLiteral(" | ") + Users::kRefusalText})
            << a->objectName().toStdString();
    }
    EXPECT_EQ(pairs(), 4);
}

TEST_F(TgiriscikisfTest, TheListGoesToASpreadsheet) {
    QTemporaryDir dir;
    Tgiriscikisf w(session);
    w.show();
    // The name is given without an ending; the export adds ".xls", as the file opened below shows.
    desktop.fileNames = {dir.filePath(QStringLiteral("liste"))};
    w.exportAction->trigger();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Bilgi | ") + report::kExportDoneText});
    QFile f(dir.filePath(QStringLiteral("liste.xls")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A rough lower bound that tells a written sheet from an empty file, without reading its
    // contents.
    EXPECT_GT(f.size(), 100);
}

}  // namespace
