#include "PayrollFieldPage.h"

#include "app/core/Session.h"
#include "app/core/TimeValues.h"
#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

PayrollFieldPage::PayrollFieldPage(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("BORDRO"));
    grid = new RecordGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    model_ = new TableModel({QStringLiteral("Alan Kodu"), QStringLiteral("Alan Adı"), QStringLiteral("Kısa Adı"),
                             QStringLiteral("Alan Türü"), QStringLiteral("Katsayı"), QStringLiteral("Alan")},
                            this);
    grid->setModel(model_);
    codeLabel = new QLabel(this);
    codeLabel->setObjectName(QStringLiteral("codeLabel"));
    codeLabel->setFrameShape(QFrame::StyledPanel);
    codeLabel->setMinimumWidth(50);
    nameEdit = new TextBox(30, this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    shortNameEdit = new TextBox(7, this);
    shortNameEdit->setObjectName(QStringLiteral("shortNameEdit"));
    kindList = new QComboBox(this);
    kindList->setObjectName(QStringLiteral("kindList"));
    kindList->addItems(payrollfields::kindItems());
    premiumBox = new QSpinBox(this);
    premiumBox->setObjectName(QStringLiteral("premiumBox"));
    premiumBox->setRange(0, 999);
    wageBasisList = new QComboBox(this);
    wageBasisList->setObjectName(QStringLiteral("wageBasisList"));
    wageBasisList->addItems(payrollfields::wageBasisItems());
    actions = new DefinitionActions(this, {DefinitionActions::Delete | DefinitionActions::Change |
                                               DefinitionActions::New | DefinitionActions::Save});
    actions->setBrowsers({grid});

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Alan Kodu"), this), 0, 0);
    fields->addWidget(codeLabel, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Alan Adı"), this), 0, 2);
    fields->addWidget(nameEdit, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("Kısa Adı"), this), 0, 4);
    fields->addWidget(shortNameEdit, 0, 5);
    fields->addWidget(new QLabel(QStringLiteral("Alan Türü"), this), 1, 0);
    fields->addWidget(kindList, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Katsayı"), this), 1, 2);
    fields->addWidget(premiumBox, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("Alan"), this), 1, 4);
    fields->addWidget(wageBasisList, 1, 5);
    fields->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(fields);
    layout->addLayout(actions->row());

    connect(grid, &RecordGrid::rowShown, this, &PayrollFieldPage::showRow);
    connect(actions, &DefinitionActions::entering, this, [this] {
        nameEdit->clear();
        shortNameEdit->clear();
        nameEdit->setFocus();
    });
    connect(actions, &DefinitionActions::cancelled, this, &PayrollFieldPage::load);
    connect(actions->saveButton(), &QPushButton::clicked, this, &PayrollFieldPage::save);
    connect(actions->changeButton(), &QPushButton::clicked, this, &PayrollFieldPage::change);
    connect(actions->deleteButton(), &QPushButton::clicked, this, &PayrollFieldPage::removeShown);
}

void PayrollFieldPage::load() {
    form::attempt(this, [this] { rows_ = payrollfields::list(session_.db()); });
    std::vector<QStringList> texts;
    for (const auto& f : rows_) {
        const auto kind = payrollfields::kindItem(f.kind);
        texts.push_back({QString::number(f.code), f.name, f.shortName,
                         kind ? payrollfields::kindItems().at(*kind) : f.kind, QString::number(f.premium),
                         TimeValues::WageBasisName(f.wageBasis)});
    }
    model_->setRows(std::move(texts));
    shownCode_.reset();
    grid->setCurrentRow(0);
    actions->browse(shownCode_.has_value());
}

void PayrollFieldPage::showRow(int row) {
    if (row < 0 || row >= int(rows_.size())) return;
    const auto& f = rows_[size_t(row)];
    shownCode_ = f.code;
    codeLabel->setText(QString::number(f.code));
    nameEdit->setText(f.name);
    shortNameEdit->setText(f.shortName);
    premiumBox->setValue(f.premium);
    wageBasisList->setCurrentText(TimeValues::WageBasisName(f.wageBasis));
    if (const auto kind = payrollfields::kindItem(f.kind)) kindList->setCurrentIndex(*kind);
}

payrollfields::Input PayrollFieldPage::typed() const {
    return {nameEdit->text(), shortNameEdit->text(), payrollfields::kindLetter(kindList->currentIndex()),
            premiumBox->value(), wageBasisList->currentText()};
}

void PayrollFieldPage::save() {
    const payrollfields::Input in = typed();
    if (form::write(this, [&] { return payrollfields::add(session_.db(), in); }, nameEdit)) load();
}

void PayrollFieldPage::change() {
    const payrollfields::Input in = typed();
    const std::optional<int> code = shownCode_;
    if (form::write(this, [&] { return payrollfields::change(session_.db(), code, in); }, nameEdit)) load();
}

void PayrollFieldPage::removeShown() {
    if (!shownCode_ || !form::confirm(this, payrollfields::kRemoveQuestion)) return;
    const int code = *shownCode_;
    form::attempt(this, [&] { payrollfields::remove(session_.db(), code); });
    load();
}
