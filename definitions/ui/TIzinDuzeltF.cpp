/*
 * Edits one stored leave, found by card number and leave number, and closes with accept once the
 * change is written. LeaveBoxes creates most of the inputs and reads them back; this dialog adds
 * the day, the automatic exit and the person's details. showLeave fills the boxes from the record,
 * updateStates enables those that fit the kind of leave, and save collects the values again.
 */
#include "TIzinDuzeltF.h"

#include "definitions/PayrollFields.h"

#include "app/core/Session.h"
#include "app/ui/Desktop.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// Read-only stops typing, and NoFocus keeps both Tab and mouse clicks from putting the cursor
// here, so the person's details are passed over during entry.
QLineEdit* shownOnly(QWidget* parent, const char* name) {
    auto* e = named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}  // namespace

TIzinDuzeltF::TIzinDuzeltF(Session& session, const QString& card, int number, QWidget* parent)
    : QDialog(parent), session_(session), card_(card), number_(number) {
    setObjectName(QStringLiteral("TIzinDuzeltF"));
    setWindowTitle(QStringLiteral("İzin Formu"));

    cardEdit = shownOnly(this, "cardEdit");
    firstNameEdit = shownOnly(this, "firstNameEdit");
    surnameEdit = shownOnly(this, "surnameEdit");
    auto* person = new QFormLayout;
    person->addRow(QStringLiteral("Kart Numarası"), cardEdit);
    person->addRow(QStringLiteral("Adı"), firstNameEdit);
    person->addRow(QStringLiteral("Soyadı"), surnameEdit);

    auto* details = new QGroupBox(QStringLiteral(" İzin Bilgileri "), this);
    dayEdit = named(new DateEdit(details), "dayEdit");
    // Has to exist before the assignments below, which copy its widget pointers. Those members are
    // second names for the same widgets and must not be deleted through.
    boxes_ = std::make_unique<LeaveBoxes>(
        session_, details,
        QStringList{QStringLiteral("Hasta"), QStringLiteral("Yıllık İzin"), QStringLiteral("Görevli"),
                    QStringLiteral("Raporlu"), QStringLiteral("Özel"), QStringLiteral("SSK Vizite")},
        QStringLiteral("Mazeret Belirtin"));
    startEdit = boxes_->start;
    endEdit = boxes_->end;
    durationEdit = boxes_->duration;
    payrollFieldLookup = boxes_->payrollField;
    excuseList = boxes_->excuse;
    paidButton = boxes_->paid;
    unpaidButton = boxes_->unpaid;
    hourlyButton = boxes_->hourly;
    fullDayButton = boxes_->fullDay;
    autoExitBox = named(new QCheckBox(QStringLiteral("Otomatik Çıkış Tamamlama"), details), "autoExitBox");
    auto* form = new QFormLayout(details);
    form->addRow(QStringLiteral("İzin Tarihi"), dayEdit);
    form->addRow(QStringLiteral("Başlangıç Saati"), startEdit);
    form->addRow(QStringLiteral("Bitiş Saati"), endEdit);
    form->addRow(QStringLiteral("Hakedilen Süre"), durationEdit);
    form->addRow(QStringLiteral("Ekleneceği Bordro Alanı"), payrollFieldLookup);
    form->addRow(QStringLiteral("Mazeret"), excuseList);
    form->addRow(boxes_->kind);
    form->addRow(boxes_->length);
    form->addRow(autoExitBox);

    saveButton = named(new QPushButton(QStringLiteral("K&aydet"), this), "saveButton");
    cancelButton = named(new QPushButton(QStringLiteral("İp&tal"), this), "cancelButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(person);
    layout->addWidget(details);
    layout->addLayout(buttons);

    // The hourly button reports both being chosen and being left, so switching to a full day is
    // noticed without a connection of its own.
    connect(hourlyButton, &QRadioButton::toggled, this, &TIzinDuzeltF::updateStates);
    connect(autoExitBox, &QCheckBox::toggled, this, &TIzinDuzeltF::updateStates);
    connect(saveButton, &QPushButton::clicked, this, &TIzinDuzeltF::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    installEnterMovesOn(this);

    // If no leave is found, the boxes keep their initial values and the names stay empty. The card
    // number is set after this block and so appears in either case.
    form::attempt(this, [&] {
        if (auto stored = leaves::find(session_.db(), card_, number_)) {
            found_ = true;
            showLeave(*stored);
            firstNameEdit->setText(stored->firstName);
            surnameEdit->setText(stored->surname);
        }
    });
    cardEdit->setText(card_);
    // Called directly because setChecked emits toggled only on a change: a record matching the
    // initial state of the buttons would otherwise leave the boxes' enabled states unset.
    updateStates();
}

void TIzinDuzeltF::showLeave(const leaves::StoredLeave& stored) {
    const leaves::Leave& l = stored.leave;
    dayEdit->setDate(l.day);
    // Clock times and duration exclude each other. An hourly leave from 540 to 720 puts those
    // minutes in the clock boxes and 0 in the duration; a full-day leave passes -1 to both clocks
    // and its stored duration to durationEdit.
    startEdit->setMinutes(l.fullDay ? -1 : l.startMinute);
    endEdit->setMinutes(l.fullDay ? -1 : l.endMinute);
    durationEdit->setMinutes(l.fullDay ? l.durationMinute : 0);
    payrollFieldLookup->selectCode(l.payrollField);
    // Written as edit text rather than selected, so an excuse that is not among the six presets
    // still appears. A leave without an excuse shows the same prompt that LeaveBoxes was given.
    excuseList->setEditText(l.excuse.isEmpty() ? QStringLiteral("Mazeret Belirtin") : l.excuse);
    (l.paid ? paidButton : unpaidButton)->setChecked(true);
    (l.fullDay ? fullDayButton : hourlyButton)->setChecked(true);
    autoExitBox->setChecked(l.autoExit);
}

// An hourly leave opens the start, and the end as well unless the exit is completed automatically.
// A full-day leave opens the duration alone, whatever autoExitBox says.
void TIzinDuzeltF::updateStates() {
    const bool hourly = hourlyButton->isChecked();
    startEdit->setEnabled(hourly);
    endEdit->setEnabled(hourly && !autoExitBox->isChecked());
    durationEdit->setEnabled(!hourly);
}

void TIzinDuzeltF::save() {
    leaves::Leave l;
    l.day = dayEdit->date();
    // This form has a single date box, so the leave starts and ends on the same day.
    l.lastDay = l.day;
    boxes_->readInto(l);
    l.autoExit = autoExitBox->isChecked();
    // The dialog closes only when the write reports success; otherwise it stays open with the
    // typed values. The second lambda lets form::write turn a field number into the box that
    // should get the focus.
    if (form::write(
            this, [&] { return leaves::change(session_.db(), card_, number_, l); },
            [this](int field) { return boxes_->focusOf(field); }))
        accept();
}
