/*
 * Dialog that raises the salaries of a chosen group of staff by a percentage, or previews the
 * outcome first. Both buttons take their input from selection() and the percentage field at the
 * moment of the click, so the same entries give both actions the same arguments. The raise also
 * asks for a permission and shows a progress bar, while the preview binds its rows to a report and
 * hands it to showPreview.
 */
#include "TMaasArtirF.h"

#include "Controls.h"

#include "app/core/Session.h"
#include "app/ui/Desktop.h"
#include "app/ui/Permission.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "attendance/ui/CardNumberField.h"
#include "reports/ui/TRPreviewF.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace payroll;
using payrollui::fillLookups;
using payrollui::named;

namespace {

// Taken when the program's libraries are loaded, that is at its start.
const QDateTime kStarted = QDateTime::currentDateTime();

}  // namespace

// Gives the same moment on every call, however late it is made; the preview passes it to its
// report.
QDateTime programStarted() { return kStarted; }

// Sets the default showPreview, builds the form and fills the lookups last, when the boxes exist.
TMaasArtirF::TMaasArtirF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TMaasArtirF"));
    setWindowTitle(raise::kTitle);
    showPreview = [this](const report::Report& r, const report::DataSets& data) {
        TRPreviewF::previewReport(this, session_.home(), r, data);
    };
    groupBox = named(new LookupBox(this), "cbGrup");
    departmentBox = named(new LookupBox(this), "cbBolum");
    serviceBox = named(new LookupBox(this), "cbServis");
    stateBox = named(new LookupBox(this), "cbDurum");
    dutyBox = named(new LookupBox(this), "cbGorev");
    companyBox = named(new LookupBox(this), "cbFirma");
    for (LookupBox* b : {groupBox, departmentBox, serviceBox, stateBox, dutyBox, companyBox}) b->setMinimumWidth(240);
    cardFrom = named(new CardNumberField(session_, this), "egKBas");
    cardTo = named(new CardNumberField(session_, this), "egKBit");
    hiredBefore = named(new QCheckBox(QStringLiteral("İşe Girişi"), this), "cbGiris");
    hiredDate = named(new DateEdit(this), "dtGiris");
    hiredDate->setDate(QDate::currentDate());
    percentEdit = named(new QLineEdit(this), "meOran");
    // The mask admits up to three digits and neither a sign nor a decimal separator, so only whole
    // percentages from 0 to 999 can be typed.
    percentEdit->setInputMask(QStringLiteral("000"));
    percentEdit->setText(QStringLiteral("000"));
    percentEdit->setMaximumWidth(60);
    raiseButton = named(new QPushButton(QStringLiteral("&Zam Yap"), this), "btZam");
    previewButton = named(new QPushButton(QStringLiteral("Önizleme"), this), "btOnizleme");
    closeButton = form::closeButton(this);
    progress = named(new QProgressBar(this), "progress");
    progress->setVisible(false);
    connect(raiseButton, &QPushButton::clicked, this, &TMaasArtirF::raiseButtonClick);
    connect(previewButton, &QPushButton::clicked, this, &TMaasArtirF::previewButtonClick);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Grubu"), groupBox);
    fields->addRow(QStringLiteral("Bölümü"), departmentBox);
    fields->addRow(QStringLiteral("Servis"), serviceBox);
    fields->addRow(QStringLiteral("Durum"), stateBox);
    fields->addRow(QStringLiteral("Görev"), dutyBox);
    fields->addRow(QStringLiteral("Firma"), companyBox);
    fields->addRow(QStringLiteral("Kart No Başlangıç"), cardFrom);
    fields->addRow(QStringLiteral("Kart No Bitiş"), cardTo);
    auto* hired = new QHBoxLayout;
    hired->addWidget(hiredDate);
    hired->addWidget(new QLabel(QStringLiteral("Tarihinden Önce Olanlara"), this));
    hired->addStretch();
    fields->addRow(hiredBefore, hired);
    fields->addRow(QStringLiteral("Maaş Zam Oranı %"), percentEdit);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {raiseButton, previewButton}) {
        // Keeps Enter in a field from pressing the raise or the preview button.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    buttons->addWidget(closeButton);
    // Fields keep their preferred width instead of stretching with the dialog, so the minimum of
    // 240 set above is what makes the lookups wide.
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addWidget(progress);
    layout->addLayout(buttons);
    installEnterMovesOn(this);

    form::attempt(this, [this] {
        db::Connection& db = session_.db();
        fillLookups(db, {groupBox, departmentBox, serviceBox, companyBox, dutyBox, stateBox});
    });
}

// Collects the criteria as displayed text. hiredBy is set only when the box is ticked; otherwise
// it keeps its default, and the date shown beside the box has no effect.
raise::Selection TMaasArtirF::selection() const {
    raise::Selection s;
    s.group = groupBox->currentText();
    s.department = departmentBox->currentText();
    s.service = serviceBox->currentText();
    s.state = stateBox->currentText();
    s.duty = dutyBox->currentText();
    s.company = companyBox->currentText();
    s.cardFrom = cardFrom->text();
    s.cardTo = cardTo->text();
    if (hiredBefore->isChecked()) s.hiredBy = hiredDate->date();
    return s;
}

// The permission is checked before anything else happens. selection() and the percentage are read
// inside the attempt, straight before the raise is applied.
void TMaasArtirF::raiseButtonClick() {
    if (!permitted(this, session_, QStringLiteral("PERBILGI"))) return;
    progress->setVisible(true);
    payrollui::BarProgress bar(progress);
    QString logError;
    const bool ran = form::attempt(
        this, [&] { raise::apply(session_, selection(), raise::percentOf(percentEdit->text()), bar, &logError); });
    // Hidden on success and failure alike, before any message is shown.
    progress->setVisible(false);
    if (!ran) return;
    // A log entry that could not be written does not count as a failed raise: the user gets a
    // warning and then still the message that the raise is done.
    if (!logError.isEmpty())
        desk::warning(this, raise::kTitle, QStringLiteral("Faaliyet kaydı yazılamadı: ") + logError);
    desk::info(this, raise::kTitle, raise::kDone);
}

// The rows are calculated inside the attempt, so when that fails no report is shown.
void TMaasArtirF::previewButtonClick() {
    report::DataSets data;
    if (!form::attempt(this, [&] {
            data.bind(raise::kPreviewData,
                      raise::previewRows(session_.db(), selection(), raise::percentOf(percentEdit->text())));
        }))
        return;
    // The report receives the percentage as typed, for example "010", while the rows above were
    // calculated from the value that percentOf() made of it.
    showPreview(raise::previewReport(percentEdit->text(), programStarted()), data);
}
