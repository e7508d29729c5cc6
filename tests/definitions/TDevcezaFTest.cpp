/*
 * Drives a window whose five lookups are saved as the five columns of one GCEZA row, then reads
 * the table back. The fixture's helper turns each stored row into one string, so a single list
 * comparison checks both the values and the number of rows. One test starts from a known row, the
 * other from lookups that are all blank.
 */
#include "tests/support/ui/WindowTest.h"

#include "definitions/ui/TDevcezaF.h"

#include "app/ui/widgets/LookupBox.h"
#include "data/Connection.h"

#include <QPushButton>

namespace {

class TDevcezaFTest : public WindowTest {
protected:
    QStringList stored() {
        QStringList out;
        for (const db::Row& r : db().select(QStringLiteral("select KESAL1, KESAL2, KESAL3, DEVKESAL, EKAL from GCEZA")))
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(r.integer("KESAL1"))
                       .arg(r.integer("KESAL2"))
                       .arg(r.integer("KESAL3"))
                       .arg(r.integer("DEVKESAL"))
                       .arg(r.integer("EKAL"));
        return out;
    }
};

TEST_F(TDevcezaFTest, ShowsAndReplacesTheOneRow) {
    // Empties the table first, so that the insert leaves exactly one row for the window to show.
    db().execute(QStringLiteral("delete from GCEZA"));
    db().execute(QStringLiteral("insert into GCEZA (KESAL1, KESAL2, KESAL3, DEVKESAL, EKAL) values (1, 2, 0, 4, 0)"));
    TDevcezaF w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ceza Kesintileri"));
    EXPECT_EQ(w.fieldLookups[0]->currentText(), QStringLiteral("Normal Çalışma"));
    EXPECT_EQ(w.fieldLookups[1]->currentText(), QStringLiteral("Fazla Mesai"));
    EXPECT_EQ(w.fieldLookups[2]->currentIndex(), -1);  // 0: no field
    EXPECT_EQ(w.fieldLookups[3]->currentCode(), 4);
    w.fieldLookups[2]->selectCode(3);
    w.fieldLookups[4]->selectCode(5);
    w.saveButton->click();
    w.saveButton->click();  // twice: still one row
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1 2 3 4 5")});
    EXPECT_TRUE(takeShown().isEmpty());
}

TEST_F(TDevcezaFTest, EveryLookupBlankStoresARowOfZeros) {
    TDevcezaF w(session);
    for (LookupBox* l : w.fieldLookups) l->clearChoice();
    w.saveButton->click();
    EXPECT_EQ(stored(), QStringList{QStringLiteral("0 0 0 0 0")});
    // A second window reads the zeros back. They must come up as no choice, not as code 0, so a
    // blank survives saving and loading.
    TDevcezaF again(session);
    for (LookupBox* l : again.fieldLookups) EXPECT_EQ(l->currentCode(), std::nullopt);
}

}  // namespace
