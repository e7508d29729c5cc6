/*
 * Lets the user pick five payroll fields from the same list and stores their codes as one set. The
 * position in fieldLookups gives each box its meaning: 0 to 2 are deductFrom, 3 is absenceFrom and
 * 4 is collectInto. The labels, showStored and save all rely on that order, so a change to one
 * must be made in all of them.
 */
#include "TDevcezaF.h"

#include "definitions/PayrollFields.h"
#include "definitions/PenaltyFields.h"

#include "app/core/Session.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Needs one label for each entry of fieldLookups, because the constructor indexes both with the
// same i.
const char* const kLabels[] = {"Cezanın Kesileceği Alan 1", "Cezanın Kesileceği Alan 2", "Cezanın Kesileceği Alan 3",
                               "Devamsızlığın Kesileceği Alan", "Cezaların Ekleneceği Alan"};

}  // namespace

TDevcezaF::TDevcezaF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TDevcezaF"));
    setWindowTitle(QStringLiteral("Ceza Kesintileri"));
    // Read once and given to all five lookups. It must be filled before showStored runs, since
    // that selects among these items by code.
    std::vector<CodeName> items;
    form::attempt(this, [&] {
        for (const auto& f : payrollfields::list(session_.db())) items.push_back({f.code, f.name});
    });
    auto* fields = new QFormLayout;
    for (size_t i = 0; i < fieldLookups.size(); ++i) {
        fieldLookups[i] = new LookupBox(this);
        fieldLookups[i]->setObjectName(QStringLiteral("DBLookupComboBox%1").arg(i + 1));
        fieldLookups[i]->setItems(items);
        fieldLookups[i]->setMinimumContentsLength(24);
        fields->addRow(QString::fromUtf8(kLabels[i]), fieldLookups[i]);
    }
    saveButton = new QPushButton(QStringLiteral("K&aydet"), this);
    saveButton->setObjectName(QStringLiteral("dxButton2"));
    // Push buttons in a QDialog are auto-default, so Enter in a lookup could press this one and
    // save; Enter is meant to move between the boxes here.
    saveButton->setAutoDefault(false);
    QPushButton* close = form::closeButton(this);
    close->setObjectName(QStringLiteral("dxButton1"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(buttons);
    installEnterMovesOn(this);

    connect(saveButton, &QPushButton::clicked, this, &TDevcezaF::save);
    showStored();
}

void TDevcezaF::showStored() {
    penaltyfields::Fields f;
    // When the read fails the boxes keep what they show, instead of being set from the default
    // values of f.
    if (!form::attempt(this, [&] { f = penaltyfields::read(session_.db()); })) return;
    const int codes[] = {f.deductFrom[0], f.deductFrom[1], f.deductFrom[2], f.absenceFrom, f.collectInto};
    for (size_t i = 0; i < fieldLookups.size(); ++i) fieldLookups[i]->selectCode(codes[i]);
}

// A blank lookup stores 0.
void TDevcezaF::save() {
    auto code = [this](size_t i) { return fieldLookups[i]->currentCode().value_or(0); };
    // With codes 12, blank, 14, 20 and 31 this stores {12, 0, 14}, 20 and 31: a blank keeps its
    // place and the later fields do not move up.
    const penaltyfields::Fields f{{code(0), code(1), code(2)}, code(3), code(4)};
    form::attempt(this, [&] { penaltyfields::save(session_.db(), f); });
    // Reads back after a failed write too, so the boxes show what is stored and not the choice
    // that was refused.
    showStored();
}
