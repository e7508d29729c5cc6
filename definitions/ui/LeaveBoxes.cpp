/*
 * Creates the input boxes for a leave, fills the excuse and payroll field choices, and copies what
 * was entered into a Leave. The boxes are created under the given parent, and this struct only
 * keeps pointers to them, so they must not be used after the parent is gone.
 */
#include "LeaveBoxes.h"

#include "definitions/PayrollFields.h"

#include "app/core/Session.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/TextBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// The button group lets only one of the two be checked. Adding the buttons to the row moves them
// from their first parent into the box.
QGroupBox* choice(QWidget* parent, const QString& title, QRadioButton* a, QRadioButton* b) {
    auto* box = new QGroupBox(title, parent);
    auto* group = new QButtonGroup(box);
    auto* row = new QHBoxLayout(box);
    for (QRadioButton* button : {a, b}) {
        group->addButton(button);
        row->addWidget(button);
    }
    return box;
}

}  // namespace

// Members are initialized in the order of their declaration, so kind and length must stay declared
// after the four buttons they take.
LeaveBoxes::LeaveBoxes(Session& session, QWidget* parent, const QStringList& excuses, const QString& initialExcuse)
    : start(named(new ClockEdit(parent), "startEdit")),
      end(named(new ClockEdit(parent), "endEdit")),
      duration(named(new DurationEdit(2, parent), "durationEdit")),
      payrollField(named(new LookupBox(parent), "payrollFieldLookup")),
      excuse(named(new QComboBox(parent), "excuseList")),
      paid(named(new QRadioButton(QStringLiteral("Ücretli"), parent), "paidButton")),
      unpaid(named(new QRadioButton(QStringLiteral("Ücretsiz"), parent), "unpaidButton")),
      hourly(named(new QRadioButton(QStringLiteral("Saatlik İzin"), parent), "hourlyButton")),
      fullDay(named(new QRadioButton(QStringLiteral("Tam Günlük İzin"), parent), "fullDayButton")),
      kind(choice(parent, QStringLiteral(" İzin Tipi "), paid, unpaid)),
      length(choice(parent, QStringLiteral(" Süre "), hourly, fullDay)) {
    excuse->setEditable(true);
    excuse->setInsertPolicy(QComboBox::NoInsert);
    excuse->addItems(excuses);
    // lineEdit() is null until the box is editable, so setEditable must come first.
    excuse->lineEdit()->setMaxLength(15);
    refuseDoubleQuote(excuse);
    // Adding items to an empty box selects the first one and shows its text, so the initial excuse
    // is set after them.
    excuse->setEditText(initialExcuse);
    form::attempt(parent, [&] {
        std::vector<CodeName> fields;
        for (const auto& f : payrollfields::list(session.db())) fields.push_back({f.code, f.name});
        payrollField->setItems(fields);
    });
}

QWidget* LeaveBoxes::focusOf(int field) const {
    switch (field) {
    case leaves::Duration: return duration;
    case leaves::Start: return start;
    case leaves::End: return end;
    case leaves::PayrollField: return payrollField;
    }
    // Any other field has no box here, and the caller must be ready for null.
    return nullptr;
}

// Sets only these members and leaves the others in l as they were. With neither button of a pair
// checked, the leave reads as unpaid or as hourly.
void LeaveBoxes::readInto(leaves::Leave& l) const {
    l.startMinute = start->minutes();
    l.endMinute = end->minutes();
    l.durationMinute = duration->minutes();
    l.payrollField = payrollField->currentCode();
    l.excuse = excuse->currentText();
    l.paid = paid->isChecked();
    l.fullDay = fullDay->isChecked();
}
