/*
 * Turns six code boxes, a card number range and a working-state choice into one list filter. The
 * constructor creates the widgets, fills the boxes from the code tables and then clears the
 * choices. Accepting copies the widgets into a plain record, from which the filter is built
 * against the database. The window closes as accepted only if that step succeeds.
 */
#include "TFilitreF.h"

#include "Named.h"

#include "app/core/Session.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "attendance/ui/CardNumberField.h"
#include "personnel/CodeNames.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QComboBox* nameBox(QWidget* parent, const char* name) {
    auto* b = named(new QComboBox(parent), name);
    b->setMinimumContentsLength(20);
    // The width follows the 20 characters set above instead of the longest name, so a long name in
    // a code table does not stretch the window.
    b->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return b;
}

CardNumberField* cardField(Session& session, QWidget* parent, const char* name) {
    return named(new CardNumberField(session, parent), name);
}

}  // namespace

TFilitreF::TFilitreF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TFilitreF"));
    setWindowTitle(QStringLiteral("Personel Filitreleme"));

    group_ = nameBox(this, "groupBox");
    department_ = nameBox(this, "departmentBox");
    duty_ = nameBox(this, "dutyBox");
    company_ = nameBox(this, "companyBox");
    service_ = nameBox(this, "serviceBox");
    state_ = nameBox(this, "stateBox");
    firstCard_ = cardField(session_, this, "firstCardField");
    lastCard_ = cardField(session_, this, "lastCardField");

    auto* codes = new QFormLayout;
    codes->addRow(QStringLiteral("Grubu"), group_);
    codes->addRow(QStringLiteral("Bölümü"), department_);
    codes->addRow(QStringLiteral("Görevi"), duty_);
    codes->addRow(QStringLiteral("Firma"), company_);
    codes->addRow(QStringLiteral("Servisi"), service_);
    codes->addRow(QStringLiteral("Durum"), state_);
    codes->addRow(QStringLiteral("Kart No Başlangıç"), firstCard_);
    codes->addRow(QStringLiteral("Kart No Bitiş"), lastCard_);

    auto* working = new QGroupBox(QStringLiteral("Çalışma Durumu"), this);
    active_ = named(new QRadioButton(QStringLiteral("Aktif Çalışanlar"), working), "activeChoice");
    left_ = named(new QRadioButton(QStringLiteral("İşten Ayrılanlar"), working), "leftChoice");
    all_ = named(new QRadioButton(QStringLiteral("Tümü"), working), "allChoice");
    auto* workingRow = new QHBoxLayout(working);
    workingRow->addWidget(active_);
    workingRow->addWidget(left_);
    workingRow->addWidget(all_);

    ok_ = named(new QPushButton(QStringLiteral("T&amam"), this), "okButton");
    cancel_ = named(new QPushButton(QStringLiteral("İp&tal"), this), "cancelButton");
    clear_ = named(new QPushButton(QStringLiteral("Temi&zle"), this), "clearButton");
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a field would
    // then click one of them.
    for (QPushButton* b : {ok_, cancel_, clear_}) b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(codes);
    layout->addWidget(working);
    layout->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, &TFilitreF::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(clear_, &QPushButton::clicked, this, &TFilitreF::clearFields);
    installEnterMovesOn(this);

    // Filling comes before clearing: Qt selects the first item added to an empty box, and
    // clearFields() takes that selection away again.
    fillBoxes();
    clearFields();
}

void TFilitreF::fillBoxes() {
    using namespace personnel;
    // Pairs each box with its code table. A new box needs an entry here, in the list of
    // clearFields() and in accept().
    const std::pair<QComboBox*, const CodeTable*> boxes[] = {
        {group_, &codetables::groups()},     {department_, &codetables::departments()},
        {duty_, &codetables::duties()},      {company_, &codetables::companies()},
        {service_, &codetables::services()}, {state_, &codetables::states()},
    };
    // One attempt covers the six tables, so an error at one of them leaves its box and those after
    // it empty while the window still opens.
    form::attempt(this, [&] {
        // The box gets the name without the code, so the filter is built from names.
        for (const auto& [box, table] : boxes)
            for (const CodeEntry& e : entries(session_.db(), *table)) box->addItem(e.name);
    });
}

void TFilitreF::clearFields() {
    // Index -1 makes currentText() empty, which is how accept() passes on a box without a choice.
    for (QComboBox* b : {group_, department_, duty_, company_, service_, state_}) b->setCurrentIndex(-1);
    firstCard_->setText(QString());
    lastCard_->setText(QString());
    // The three radio buttons share a parent, so checking this one unchecks the other two.
    all_->setChecked(true);
}

void TFilitreF::accept() {
    personnel::FilterFields f;
    f.group = group_->currentText();
    f.department = department_->currentText();
    f.duty = duty_->currentText();
    f.company = company_->currentText();
    f.service = service_->currentText();
    f.state = state_->currentText();
    // The last branch takes both the third button and the case that no button is checked.
    f.working = active_->isChecked() ? personnel::Working::Active
                : left_->isChecked() ? personnel::Working::Left
                                     : personnel::Working::All;
    f.firstCard = firstCard_->text();
    f.lastCard = lastCard_->text();
    // filter_ is assigned after buildFilter() has returned, so a failure keeps the earlier filter
    // and leaves the window open with its entries.
    if (form::attempt(this, [&] { filter_ = personnel::buildFilter(session_.db(), f); })) QDialog::accept();
}
