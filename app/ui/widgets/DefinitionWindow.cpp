#include "DefinitionWindow.h"

#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

DefinitionCycle::DefinitionCycle(QWidget* window, Options options)
    : QObject(window), window_(window), options_(std::move(options)) {
    if (options_.removeAllQuestion.isEmpty()) options_.actions.buttons &= ~DefinitionActions::DeleteAll;
    actions_ = new DefinitionActions(window, options_.actions);
    if (options_.chooser == Chooser::Grid) {
        grid_ = new RecordGrid(window);
        grid_->setObjectName(options_.gridName);
        model_ = new TableModel(options_.headers, this);
        grid_->setModel(model_);
        actions_->setBrowsers({grid_});
        connect(grid_, &RecordGrid::rowShown, this, &DefinitionCycle::showChosen);
    } else {
        nameList_ = new QComboBox(window);
        nameList_->setEditable(true);
        nameList_->setInsertPolicy(QComboBox::NoInsert);
        // A name typed over the shown one is a rename: it is never completed into, and
        // so never loads, another record.
        nameList_->setCompleter(nullptr);
        nameList_->lineEdit()->setMaxLength(options_.nameLength);
        connect(nameList_, &QComboBox::activated, this, &DefinitionCycle::showChosen);
    }
    connect(actions_, &DefinitionActions::entering, this, [this] {
        const int row = shownRow();
        keyBeforeEntering_ = row >= 0 ? rowKey(row) : QString();
        // A new record is typed over the boxes: the name list shows none.
        if (nameList_) shown_ = -1;
        enter();
    });
    // "İptal" shows again the record shown before.
    connect(actions_, &DefinitionActions::cancelled, this, [this] { reload({keyBeforeEntering_}); });
    if (QPushButton* b = actions_->saveButton()) connect(b, &QPushButton::clicked, this, &DefinitionCycle::save);
    if (QPushButton* b = actions_->changeButton())
        connect(b, &QPushButton::clicked, this, &DefinitionCycle::changeShown);
    if (QPushButton* b = actions_->deleteButton())
        connect(b, &QPushButton::clicked, this, &DefinitionCycle::removeShown);
    if (QPushButton* b = actions_->deleteAllButton())
        connect(b, &QPushButton::clicked, this, &DefinitionCycle::removeEvery);
}

int DefinitionCycle::shownRow() const {
    const int row = grid_ ? grid_->currentRow() : shown_;
    return row >= 0 && row < rows_ ? row : -1;
}

void DefinitionCycle::load() { reload({}); }

// Shows the first of keys that is still in the list, else the preferred row.
void DefinitionCycle::reload(const QStringList& keys) {
    const std::vector<QStringList> texts = read();
    rows_ = int(texts.size());
    int row = -1;
    for (const QString& key : keys)
        if ((row = rowOfKey(key)) >= 0) break;
    if (row < 0) row = preferredRow();
    if (grid_) {
        model_->setRows(texts);
        if (rows_ == 0) clear();
        grid_->setCurrentRow(row);
        actions_->browse(rows_ > 0);
    } else {
        nameList_->clear();
        for (const QStringList& t : texts) nameList_->addItem(t.value(0));
        nameList_->setCurrentIndex(row);
        nameList_->setEditText(row >= 0 ? texts[size_t(row)].value(0) : QString());
        shown_ = row;
        if (row >= 0) show(row);
        else clear();
        actions_->browse(row >= 0 || (options_.rowButtonsWithoutShown && rows_ > 0));
    }
    loaded();
}

void DefinitionCycle::showChosen(int row) {
    if (row < 0 || row >= rows_) return;
    shown_ = row;
    show(row);
    // A name chosen in the list gives the row buttons something to act on.
    if (nameList_ && !actions_->isEntering()) actions_->browse(true);
}

// Every clock box of the window holds a time of day; the first that does not is refused.
bool DefinitionCycle::clocksHoldTimesOfDay() {
    for (ClockEdit* clock : window_->findChildren<ClockEdit*>()) {
        if (clock->holdsTimeOfDay()) continue;
        form::refuse(window_, ClockEdit::invalidTime(), clock);
        return false;
    }
    return true;
}

void DefinitionCycle::save() {
    if (!clocksHoldTimesOfDay()) return;
    const QString key = typedKey();
    if (add()) reload(options_.showAdded ? QStringList{key} : QStringList{});
}

void DefinitionCycle::changeShown() {
    const int row = shownRow();
    if (row < 0 || !clocksHoldTimesOfDay()) return;
    // The changed record stays shown: found by the key it had, or by the one typed.
    const QStringList keys{rowKey(row), typedKey()};
    if (change(row)) reload(keys);
}

void DefinitionCycle::removeShown() {
    const int row = shownRow();
    if (row < 0 || !mayRemove(row)) return;
    const QString question = removeQuestion(row);
    if (question.isEmpty() || !form::confirm(window_, question, options_.questionTitle)) return;
    remove(row);
    load();
}

void DefinitionCycle::removeEvery() {
    if (options_.removeAllNeedsRow && shownRow() < 0) return;
    const QString question = removeAllQuestion();
    if (question.isEmpty() || !form::confirm(window_, question, options_.questionTitle)) return;
    removeAll();
    load();
}

void DefinitionCycle::layOutListAndDetails(QDialog* window, QLayout* details) {
    buttonsLast();
    form::layOutListAndDetails(window, grid_, details, actions_->row());
    if (auto* close = window->findChild<QPushButton*>(QStringLiteral("closeButton"), Qt::FindDirectChildrenOnly))
        close->setObjectName(QLatin1String(options_.closeName));
    installEnterMovesOn(window);
}

// The buttons were made before the boxes; Tab and Enter reach them after the boxes.
void DefinitionCycle::buttonsLast() {
    for (QPushButton* b : {actions_->deleteAllButton(), actions_->deleteButton(), actions_->changeButton(),
                           actions_->newButton(), actions_->saveButton()}) {
        if (!b) continue;
        QWidget* last = window_;
        for (QWidget* w = window_->nextInFocusChain(); w != window_ && window_->isAncestorOf(w);
             w = w->nextInFocusChain())
            last = w;
        if (last != b) QWidget::setTabOrder(last, b);
    }
}

void DefinitionCycle::layOutPage(QWidget* page, QLayout* details) {
    buttonsLast();
    auto* layout = new QVBoxLayout(page);
    if (grid_) layout->addWidget(grid_, 1);
    layout->addLayout(details);
    if (!grid_) layout->addStretch(1);
    layout->addLayout(actions_->row());
}
