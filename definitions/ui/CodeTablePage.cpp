#include "CodeTablePage.h"

#include "app/core/Session.h"
#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

CodeTablePage::CodeTablePage(Session& session, const codes::Table& table, QWidget* parent)
    : QWidget(parent), session_(session), table_(table) {
    setObjectName(QLatin1String(table.table));
    grid = new RecordGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    model_ = new TableModel({QStringLiteral("Kodu"), table.nameLabel}, this);
    grid->setModel(model_);
    nameEdit = new TextBox(30, this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    actions = new DefinitionActions(this);
    actions->setBrowsers({grid});

    auto* fields = new QFormLayout;
    fields->addRow(table.nameLabel, nameEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(fields);
    layout->addLayout(actions->row());

    connect(grid, &RecordGrid::rowShown, this, [this](int row) {
        if (row >= 0 && row < int(rows_.size())) nameEdit->setText(rows_[size_t(row)].name);
    });
    connect(actions, &DefinitionActions::entering, this, [this] {
        nameEdit->clear();
        nameEdit->setFocus();
    });
    connect(actions, &DefinitionActions::cancelled, this, &CodeTablePage::load);
    connect(actions->saveButton(), &QPushButton::clicked, this, &CodeTablePage::save);
    connect(actions->changeButton(), &QPushButton::clicked, this, &CodeTablePage::change);
    connect(actions->deleteButton(), &QPushButton::clicked, this, &CodeTablePage::removeSelected);
    connect(actions->deleteAllButton(), &QPushButton::clicked, this, &CodeTablePage::removeAll);
}

void CodeTablePage::load() {
    form::attempt(this, [this] { rows_ = codes::list(session_.db(), table_); });
    std::vector<QStringList> texts;
    for (const codes::Entry& e : rows_) texts.push_back({QString::number(e.code), e.name});
    model_->setRows(std::move(texts));
    grid->setCurrentRow(0);
    if (rows_.empty()) nameEdit->clear();
    actions->browse(!rows_.empty());
}

const codes::Entry* CodeTablePage::selected() const {
    const int row = grid->currentRow();
    return row >= 0 && row < int(rows_.size()) ? &rows_[size_t(row)] : nullptr;
}

void CodeTablePage::save() {
    if (form::write(this, [&] { return codes::add(session_.db(), table_, nameEdit->text()); }, nameEdit)) load();
}

void CodeTablePage::change() {
    const codes::Entry* row = selected();
    if (!row) return;
    const codes::Entry shown = *row;
    if (form::write(this, [&] { return codes::rename(session_.db(), table_, shown.code, shown.name, nameEdit->text()); },
                    nameEdit))
        load();
}

void CodeTablePage::removeSelected() {
    const codes::Entry* row = selected();
    if (!row || !form::confirm(this, table_.deleteOne)) return;
    const QString name = row->name;
    form::attempt(this, [&] { codes::removeNamed(session_.db(), table_, name); });
    load();
}

void CodeTablePage::removeAll() {
    if (!form::confirm(this, table_.deleteAll)) return;
    form::attempt(this, [&] { codes::removeAll(session_.db(), table_); });
    load();
}
