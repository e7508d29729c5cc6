/*
 * Drives the leave report window through its widgets and checks the filter, the template name and
 * the messages that come out. The first two tests read the filter and the template name from one
 * window, since both depend on the same boxes and buttons. Rows that a list must offer are
 * inserted before the window is built. The last test works on the fixture's program folder and
 * collects the messages with takeShown.
 */
#include "tests/support/ui/WindowTest.h"

#include "definitions/ui/TPerIzinF.h"

#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/LookupBox.h"
#include "attendance/ui/CardNumberField.h"
#include "data/Connection.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

class TPerIzinFTest : public WindowTest {};

TEST_F(TPerIzinFTest, OpensOnTheCurrentMonthWithNothingChosen) {
    db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (3, 'Üretim')"));
    db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (5, 'Boya')"));
    TPerIzinF w(session);
    const QDate today = QDate::currentDate();
    // The opening span covers the whole current month: in February 2026 it would run from the 1st
    // to the 28th, the last day coming from daysInMonth.
    EXPECT_EQ(w.fromEdit->date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(w.toEdit->date(), QDate(today.year(), today.month(), today.daysInMonth()));
    EXPECT_EQ(w.departmentLookup->count(), 2);
    EXPECT_FALSE(w.departmentLookup->currentCode());
    EXPECT_TRUE(w.perPersonButton->isChecked());
    EXPECT_EQ(w.templateName(), QStringLiteral("Kisisel_Izin.frf"));

    const report::LeaveFilter f = w.filter();
    EXPECT_FALSE(f.department || f.group || f.company);
    EXPECT_TRUE(f.cardFrom.isEmpty() && f.excuse.isEmpty());
    EXPECT_EQ(f.duration, report::LeaveFilter::AnyDuration);
    EXPECT_EQ(f.type, report::LeaveFilter::AnyType);
}

TEST_F(TPerIzinFTest, TheBoxesMakeTheSelection) {
    db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (3, 'Üretim')"));
    TPerIzinF w(session);
    // The lookup is set by the department's KOD, not by its place in the list, and the same 3 must
    // come back in the filter.
    w.departmentLookup->selectCode(3);
    w.cardFromField->setText(QStringLiteral("00010"));
    w.durationList->setCurrentIndex(2);  // "Saatlik İzinler"
    w.typeList->setCurrentIndex(1);      // "Ücretli İzinler"
    w.excuseList->setCurrentText(QStringLiteral("Raporu"));
    w.perDayButton->setChecked(true);
    const report::LeaveFilter f = w.filter();
    EXPECT_EQ(f.department, 3);
    EXPECT_EQ(f.cardFrom, QStringLiteral("00010"));
    // Filling the first card box must not fill the second one.
    EXPECT_TRUE(f.cardTo.isEmpty());
    EXPECT_EQ(f.duration, report::LeaveFilter::Hourly);
    EXPECT_EQ(f.type, report::LeaveFilter::Paid);
    EXPECT_EQ(f.excuse, QStringLiteral("Raporu"));
    EXPECT_FALSE(f.perPerson);
    EXPECT_EQ(w.templateName(), QStringLiteral("Izin_Genel.frf"));
}

// A template missing from the program folder is named; nothing else is shown.
TEST_F(TPerIzinFTest, PreviewNamesAMissingTemplate) {
    // The file is removed from the test's own folder before the preview is clicked, so the failure
    // comes from the lookup of the per-person template.
    QFile::remove(t.path(QStringLiteral("Report/Kisisel_Izin.frf")));
    TPerIzinF w(session);
    w.previewButton->click();
    const QStringList shown = takeShown();
    // Stops here on a wrong count, since the next line indexes the list.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Kisisel_Izin.frf"))) << shown[0].toStdString();
}

}  // namespace
