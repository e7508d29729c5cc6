/*
 * Drives the staff list, its column options and its layout window against three seeded persons,
 * one of whom has left. The tests work the widgets as a user would, then read back the model's
 * rows, the options file, the messages shown or the exported bytes. The options test needs the
 * list window and the options screen open together, since the saved choice reaches the list
 * through applyVisibility().
 */
#include "tests/support/ui/WindowTest.h"

#include "personnel/ui/TPLDuzenleF.h"
#include "personnel/ui/TPerListF.h"
#include "personnel/ui/TPerScreenF.h"
#include "tests/timesheet/TimesheetData.h"

#include "app/core/IniFile.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/RecordGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using timesheet::test::insertRow;

class TPerListFTest : public WindowTest {
protected:
    void SetUp() override {
        insertRow(db(), "GRUP", {{"KOD", 1}, {"AD", "Gündüz"}});
        insertRow(db(), "BOLUM", {{"KOD", 1}, {"AD", "Üretim"}});
        // Name order (Ali, Çiğdem, Zeynep) is the exact reverse of card order, so a sort that does
        // nothing cannot pass. The dates sit on the edges of February 2004: card 2 was hired the
        // day after it ended, card 3 left on its last day.
        const struct {
            int ps;
            const char* name;
            QDate hired;
            QDate left;
        } persons[] = {{1, "Zeynep", QDate(2004, 2, 10), {}},
                       {2, "Çiğdem", QDate(2004, 3, 1), {}},
                       {3, "Ali", QDate(2001, 5, 5), QDate(2004, 2, 29)}};
        for (const auto& p : persons)
            insertRow(db(), "KIMLIK",
                      {{"PS", p.ps},
                       {"PKNO", QStringLiteral("%1").arg(p.ps, 5, 10, QLatin1Char('0'))},
                       {"AD", p.name},
                       {"GRUP", 1},
                       {"BOLUM", 1},
                       {"IGTARIH", p.hired},
                       {"ICTARIH", p.left},
                       {"MAAS", 1000.0 * p.ps}});
    }
    QStringList cards(TPerListF& w) {
        QStringList out;
        for (int r = 0; r < w.model()->rowCount(); ++r) out << w.model()->index(r, 0).data().toString();
        return out;
    }
};

TEST_F(TPerListFTest, EveryChangeListsAgainAndTheMonthLastsUntilTheNext) {
    TPerListF w(session);
    EXPECT_EQ(cards(w), QStringList({"00001", "00002", "00003"}));
    EXPECT_EQ(w.countLabel->text(), QStringLiteral(" Listelenen Personel Sayısı : 3"));
    // The field starts at zeros while three persons are listed, so this value does not narrow the
    // list.
    EXPECT_EQ(w.cardEdit->text(), QStringLiteral("00000"));
    EXPECT_EQ(w.model()->index(2, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red)) << "a leaver in red";

    w.byName->setChecked(true);
    EXPECT_EQ(cards(w), QStringList({"00003", "00002", "00001"}));
    w.hireMonth->setCurrentIndex(1);  // Şubat
    w.hireYear->setCurrentText("2004");
    w.hireShowButton->click();
    EXPECT_EQ(cards(w), QStringList({"00001"}));
    // The leaving month replaces the hire month. Were both in force the list would be empty, as
    // Ali was hired in 2001.
    w.exitMonth->setCurrentIndex(1);
    w.exitYear->setCurrentText("2004");
    w.exitShowButton->click();
    EXPECT_EQ(cards(w), QStringList({"00003"}));
    w.byCard->setChecked(true);  // another change drops the month
    EXPECT_EQ(cards(w), QStringList({"00001", "00002", "00003"}));
    // Typing a card number lists again without a button.
    w.cardEdit->setText("00002");
    EXPECT_EQ(cards(w), QStringList({"00002"}));
}

TEST_F(TPerListFTest, TheColumnsShownAreKeptInTheOptions) {
    TPerListF w(session);
    EXPECT_FALSE(w.grid->isColumnHidden(1));
    TPerScreenF screen(t.home());
    // Asserted because boxes[1] is used next; the layout tests pass 52 flags to match.
    ASSERT_EQ(screen.boxes.size(), 52u);
    screen.boxes[1]->setChecked(false);
    screen.saveButton->click();
    EXPECT_EQ(IniFile(t.home().optionsFile()).value("PerListScreen", "SicilNo"), QStringLiteral("0"));
    // The window was built before the save, so it has to read the options again.
    w.applyVisibility();
    EXPECT_TRUE(w.grid->isColumnHidden(1));
    EXPECT_FALSE(w.visibleColumns()[1]);
}

TEST_F(TPerListFTest, TheLayoutWindowSavesAndRefusesBadNumbers) {
    TPLDuzenleF w(session, stafflist::Filter{}, std::vector<bool>(52, true));
    EXPECT_EQ(w.captionBox->currentText(), QStringLiteral("Personel Listesi"));
    EXPECT_TRUE(w.portraitButton->isChecked());
    EXPECT_EQ(w.slotBoxes[0].field->currentIndex(), -1);
    w.slotBoxes[0].used->setChecked(true);
    w.slotBoxes[0].field->setCurrentIndex(3);
    w.slotBoxes[0].left->setText("300");
    // Not a whole number, so both saving and previewing must stop with one message.
    w.slotBoxes[0].width->setText("12x");
    w.saveButton->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Hata | '12x' geçerli bir tam sayı değil")});
    w.previewButton->click();
    EXPECT_EQ(takeShown().size(), 1) << "no report with a bad width";
    w.slotBoxes[0].width->setText("120");
    w.landscapeButton->setChecked(true);
    w.saveButton->click();
    EXPECT_TRUE(takeShown().isEmpty());
    // A second window proves the layout was stored, not just left in the first one's widgets.
    TPLDuzenleF again(session, stafflist::Filter{}, std::vector<bool>(52, true));
    EXPECT_TRUE(again.landscapeButton->isChecked());
    EXPECT_EQ(again.slotBoxes[0].field->currentIndex(), 3);
    EXPECT_EQ(again.slotBoxes[0].width->text(), QStringLiteral("120"));
}

TEST_F(TPerListFTest, TheExportWritesTheVisibleColumns) {
    std::vector<bool> visible(52, false);
    // Column 1, "Sicil No", stays hidden between two visible ones, so its heading must be missing
    // from the file.
    visible[0] = visible[2] = true;
    TPLDuzenleF w(session, stafflist::Filter{}, visible);
    const QString file = t.path("Temp/liste");
    // Queued before the click, which takes its file name from here; the export adds ".xls" itself.
    desktop.fileNames.push_back(file);
    w.exportButton->click();
    QFile f(file + ".xls");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("Kart No"));
    EXPECT_TRUE(bytes.contains("Zeynep"));
    EXPECT_FALSE(bytes.contains("Sicil No"));
}

}  // namespace
