#include "LeaveBoxes.h"

#include "definitions/PayrollFields.h"

#include "app/core/Session.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/TextBox.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

}  // namespace

LeaveBoxes::LeaveBoxes(Session& session, QWidget* parent, const QStringList& excuses, const QString& initialExcuse)
    : start(named(new ClockEdit(parent), "startEdit")),
      end(named(new ClockEdit(parent), "endEdit")),
      duration(named(new DurationEdit(2, parent), "durationEdit")),
      payrollField(named(new LookupBox(parent), "payrollFieldLookup")),
      excuse(named(new QComboBox(parent), "excuseList")) {
    excuse->setEditable(true);
    excuse->setInsertPolicy(QComboBox::NoInsert);
    excuse->addItems(excuses);
    excuse->lineEdit()->setMaxLength(15);
    refuseDoubleQuote(excuse);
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
    return nullptr;
}

void LeaveBoxes::readInto(leaves::Leave& l) const {
    l.startMinute = start->minutes();
    l.endMinute = end->minutes();
    l.durationMinute = duration->minutes();
    l.payrollField = payrollField->currentCode();
    l.excuse = excuse->currentText();
}
