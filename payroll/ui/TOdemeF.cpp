/*
 * Builds the payment form, then fills it in two database steps: the period name becomes a date
 * range, and that range together with the card looks up a payment already stored. save() gathers
 * the editable boxes into one record for the same card and closes the dialog once the database
 * call has gone through. The read-only boxes are for display and are not read back, so the card
 * number travels in card_.
 */
#include "TOdemeF.h"

#include "Controls.h"
#include "payroll/Payments.h"
#include "personnel/PersonFile.h"

#include "app/core/Session.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/widgets/AmountEdit.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using payrollui::named;

namespace {

// Read-only stops typing, and the missing focus lets Tab and mouse clicks pass the box by, so the
// cursor stays within the boxes that take input.
QLineEdit* shown(QWidget* parent, const char* name, const QString& text, bool amount = false) {
    auto* e = named(new QLineEdit(text, parent), name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    if (amount) e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

TOdemeF::TOdemeF(Session& session, const Person& person, const QString& periodName, double dueSalary,
                 double dueOvertime, QWidget* parent)
    : QDialog(parent), session_(session), card_(person.card) {
    setObjectName(QStringLiteral("TOdemeF"));
    setWindowTitle(payroll::payments::kTitle);

    cardEdit = shown(this, "cardEdit", person.card);
    firstNameEdit = shown(this, "firstNameEdit", person.firstName);
    surnameEdit = shown(this, "surnameEdit", person.surname);
    dueSalaryEdit = shown(this, "dueSalaryEdit", turkish::amount(dueSalary), true);
    dueOvertimeEdit = shown(this, "dueOvertimeEdit", turkish::amount(dueOvertime), true);
    startEdit = named(new DateEdit(this), "startEdit");
    endEdit = named(new DateEdit(this), "endEdit");
    salaryEdit = named(new AmountEdit(this), "salaryEdit");
    salaryEdit->setMaxLength(20);
    salaryDateEdit = named(new DateEdit(this), "salaryDateEdit");
    overtimeEdit = named(new AmountEdit(this), "overtimeEdit");
    overtimeEdit->setMaxLength(20);
    overtimeDateEdit = named(new DateEdit(this), "overtimeDateEdit");

    auto* personBox = new QFormLayout;
    personBox->addRow(QStringLiteral("Kart Numarası"), cardEdit);
    personBox->addRow(QStringLiteral("Adı"), firstNameEdit);
    personBox->addRow(QStringLiteral("Soyadı"), surnameEdit);
    personBox->addRow(QStringLiteral("Maaş Hakedişi"), dueSalaryEdit);
    personBox->addRow(QStringLiteral("Mesai Hakedişi"), dueOvertimeEdit);
    personBox->addRow(QStringLiteral("Dönem Başlangıç Tarihi"), startEdit);
    personBox->addRow(QStringLiteral("Dönem Bitiş Tarihi"), endEdit);
    // The amount takes the spare width of the row through its stretch of 1, while the date keeps
    // its own size.
    const auto paid = [this](AmountEdit* amount, DateEdit* date) {
        auto* row = new QHBoxLayout;
        row->addWidget(amount, 1);
        row->addWidget(new QLabel(QStringLiteral("Ödeme Tarihi"), this));
        row->addWidget(date);
        return row;
    };
    personBox->addRow(QStringLiteral("Maaş Ödemesi"), paid(salaryEdit, salaryDateEdit));
    personBox->addRow(QStringLiteral("Mesai Ödemesi"), paid(overtimeEdit, overtimeDateEdit));

    saveButton = named(new QPushButton(QStringLiteral("K&aydet"), this), "saveButton");
    cancelButton = named(new QPushButton(QStringLiteral("İ&ptal"), this), "cancelButton");
    // In a QDialog, Enter presses an auto-default button, which would save or cancel while the
    // user is still filling the boxes.
    saveButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(personBox);
    layout->addLayout(buttons);
    installEnterMovesOn(this);

    connect(saveButton, &QPushButton::clicked, this, &TOdemeF::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The period by its name, then the payment stored for exactly its dates.
    const QDate today = QDate::currentDate();
    // Stays empty when the lookup fails. rangeOf() is called in either case and also gets today's
    // date.
    std::optional<personfile::Period> period;
    form::attempt(this, [&] { period = personfile::periodNamed(session_.db(), periodName); });
    const personfile::Range range = personfile::rangeOf(period, today);
    startEdit->setDate(range.from);
    endEdit->setDate(range.to);
    std::optional<payroll::payments::Payment> stored;
    // Searches with the computed range, so it has to come after rangeOf(). When nothing is found,
    // both amount boxes are left untouched.
    form::attempt(this, [&] { stored = payroll::payments::find(session_.db(), card_, range.from, range.to); });
    if (stored) {
        salaryEdit->setValue(stored->salary);
        overtimeEdit->setValue(stored->overtime);
    }
    // Each date falls back to today on its own: a payment stored with a salary date of 5 March and
    // no overtime date shows 5 March and today. Testing stored first keeps the empty optional from
    // being read.
    salaryDateEdit->setDate(stored && stored->salaryDate.isValid() ? stored->salaryDate : today);
    overtimeDateEdit->setDate(stored && stored->overtimeDate.isValid() ? stored->overtimeDate : today);
}

// The range is taken from the boxes at this moment, so a changed start or end date goes into the
// record in place of the range that was loaded.
void TOdemeF::save() {
    // An empty box pays 0, so that both payment columns stay numbers.
    payroll::payments::Payment p{card_,
                                 startEdit->date(),
                                 endEdit->date(),
                                 salaryEdit->value().value_or(0),
                                 salaryDateEdit->date(),
                                 overtimeEdit->value().value_or(0),
                                 overtimeDateEdit->date()};
    // After a failed save the dialog stays open with its entries, so nothing has to be typed
    // again.
    if (form::attempt(this, [&] { payroll::payments::save(session_.db(), p); })) accept();
}
