/*
 * Enters extra earnings and deductions for many persons at once, on two tabs. The first gives the
 * same amount or percentage to the persons chosen in a panel; the second has a grid where an
 * amount is typed per person. Both gather an entry from their fields, hand it to extraamounts with
 * a progress bar, and then either point at the refused field or show the outcome. AmountGridModel
 * holds the persons and the typed amounts of the second tab until they are written. The pages must
 * be built before lists, persons and panel are filled in.
 */
#include "TAvansGirisF.h"

#include "attendance/ui/PersonSelectionPanel.h"

#include "definitions/EarningTypes.h"
#include "definitions/ExtraAmounts.h"

#include "app/core/Session.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/Desktop.h"
#include "app/ui/widgets/AmountEdit.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so it can be created, named and assigned in one statement.
template <class W> W* named(W* w, const char* name, const QString& hint = {}) {
    w->setObjectName(QLatin1String(name));
    if (!hint.isEmpty()) w->setToolTip(hint);
    return w;
}

class BarProgress : public run::Progress {
public:
    explicit BarProgress(QProgressBar* bar) : bar_(bar) {}
    void total(int count) override { bar_->setMaximum(count); }
    void done(int count) override {
        bar_->setValue(count);
        // The bar's value is set on each call, but events are handled only at multiples of 50, as
        // doing so for each person would slow a long run. Counting 1 to 120, that happens at 50
        // and 100. User input is held back, so the add button cannot be pressed again meanwhile.
        if (count % 50 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QProgressBar* bar_;
};

// "Miktar" takes digits and the decimal separator only.
class AmountDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Only a line edit can carry the validator; another kind of editor is returned as it came.
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // Taken from turkish::locale() rather than written out, and escaped so that it stands
            // for itself in the pattern.
            const QString separator = QRegularExpression::escape(turkish::locale().decimalPoint());
            // The pattern also matches an empty text, so an amount can be erased again. A minus
            // sign cannot be typed. The editor owns the validator, which goes when the editor
            // closes.
            line->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9%1]*").arg(separator)), line));
            line->setAlignment(Qt::AlignRight);
        }
        return editor;
    }
};

std::vector<CodeName> typeChoices(Session& session) {
    std::vector<CodeName> out;
    for (const earningtypes::Type& t : earningtypes::list(session.db())) out.push_back({t.code, t.name});
    return out;
}

// Returns the same box, so that the call can be nested inside named.
DateEdit* today(DateEdit* e) {
    e->setDate(QDate::currentDate());
    return e;
}

// Shows a batch's outcome: the completion as information, anything else as an error.
void showOutcome(QWidget* window, const run::Outcome& o) {
    // A completion is shown in any case, other outcomes only if they bring a message.
    if (o.completed()) desk::info(window, o.title, o.message);
    else if (!o.message.isEmpty()) desk::error(window, o.title, o.message);
}

}  // namespace

TAvansGirisF::TAvansGirisF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TAvansGirisF"));
    setWindowTitle(QStringLiteral("Ek Kesinti  ve Kazanç Girişleri"));
    tabs = named(new QTabWidget(this), "tabs");
    // batchPage makes panelSlot_, which setPersonPanel needs, and typedPage makes the boxes and
    // the model that loadPersons needs, so both calls come before the rest.
    tabs->addTab(batchPage(), QStringLiteral("Toplu Giriş"));
    tabs->addTab(typedPage(), QStringLiteral("Seçili Kişi Girişi"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    installEnterMovesOn(this);
    resize(900, 600);

    form::attempt(this, [&] {
        // Read once and given to both tabs, so they offer the same types.
        const auto types = typeChoices(session_);
        batchTypeBox->setItems(types);
        typedTypeBox->setItems(types);
    });
    // Called by hand for the first fill: typedPage sets its default choices before connecting the
    // signals, so nothing has loaded the grid yet.
    loadPersons();

    auto* persons = new PersonSelectionPanel(session_, this);
    persons->setObjectName(QStringLiteral("persons"));
    persons->reload();
    // Both functions hold the panel's pointer and are valid only as long as the panel;
    // setPersonPanel therefore replaces all three together.
    setPersonPanel(
        persons, [persons] { return persons->chosenCards(); }, [persons] { persons->list(); });
}

QWidget* TAvansGirisF::batchPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("batchPage"));
    batchDateEdit = named(today(new DateEdit(page)), "batchDateEdit");
    batchIssuedEdit = named(today(new DateEdit(page)), "batchIssuedEdit");
    batchTypeBox = named(new LookupBox(page), "batchTypeBox");
    batchAmountEdit = named(new AmountEdit(page), "batchAmountEdit");
    percentBox = named(new QCheckBox(QStringLiteral("Oran Olarak Ver"), page), "percentBox");
    percentEdit = named(new QLineEdit(page), "percentEdit");
    percentEdit->setMaxLength(5);
    // Matches the unticked percentBox. The handler below runs only on a change, so the starting
    // state has to be set here.
    percentEdit->setEnabled(false);
    batchAddButton = named(new QPushButton(QStringLiteral("&Ekle"), page), "batchAddButton");
    batchProgress = named(new QProgressBar(page), "batchProgress");
    batchProgress->hide();
    // Keeps exactly one of the two inputs enabled: the percentage when ticked, the amount when
    // not.
    connect(percentBox, &QCheckBox::toggled, this, [this](bool on) {
        percentEdit->setEnabled(on);
        batchAmountEdit->setEnabled(!on);
    });
    connect(batchAddButton, &QPushButton::clicked, this, &TAvansGirisF::addBatch);

    auto* entry = new QFormLayout;
    entry->addRow(QStringLiteral("İşlem Tarihi"), batchDateEdit);
    entry->addRow(QStringLiteral("Veriliş Tarihi"), batchIssuedEdit);
    entry->addRow(QStringLiteral("Türü"), batchTypeBox);
    entry->addRow(QStringLiteral("Verilecek Miktar"), batchAmountEdit);
    entry->addRow(QString(), percentBox);
    entry->addRow(QStringLiteral("Verilecek Oran"), percentEdit);
    auto* entryRow = new QHBoxLayout;
    entryRow->addLayout(entry);
    entryRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(batchProgress, 1);
    buttons->addStretch();
    buttons->addWidget(batchAddButton);
    buttons->addWidget(form::closeButton(this));
    auto* layout = new QVBoxLayout(page);
    // Stays empty until setPersonPanel puts the person selection into it; the stretch gives it the
    // spare height.
    panelSlot_ = new QVBoxLayout;
    layout->addLayout(panelSlot_, 1);
    layout->addLayout(entryRow);
    layout->addLayout(buttons);
    return page;
}

QWidget* TAvansGirisF::typedPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("typedPage"));
    stateBox = named(new QComboBox(page), "stateBox");
    // The order of the items is part of the logic: loadPersons casts the index straight to
    // extraamounts::State. A new or moved item needs the same change there.
    stateBox->addItems(
        {QStringLiteral("Tümü"), QStringLiteral("Aktif Çalışanlar"), QStringLiteral("İşten Ayrılanlar")});
    stateBox->setCurrentIndex(1);
    orderBox = named(new QComboBox(page), "orderBox");
    // Tied to extraamounts::Order in the same way, by index.
    orderBox->addItems({QStringLiteral("Kart No"), QStringLiteral("Ad"), QStringLiteral("Soyad")});
    orderBox->setCurrentIndex(1);
    personModel = new AmountGridModel(this);
    personGrid = named(new QTableView(page), "personGrid");
    personGrid->setModel(personModel);
    // A view does not take ownership of a delegate, so the grid is made its parent. The other
    // columns keep the default delegate.
    personGrid->setItemDelegateForColumn(AmountGridModel::Amount, new AmountDelegate(personGrid));
    // Any way of reaching a cell opens its editor, which lets amounts be typed one after another.
    // The model's flags confine this to the amount column.
    personGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    personGrid->verticalHeader()->hide();
    personGrid->horizontalHeader()->setStretchLastSection(true);
    typedDateEdit = named(today(new DateEdit(page)), "typedDateEdit");
    typedIssuedEdit = named(today(new DateEdit(page)), "typedIssuedEdit");
    typedTypeBox = named(new LookupBox(page), "typedTypeBox");
    typedAddButton = named(new QPushButton(QStringLiteral("&Ekle"), page), "typedAddButton");
    clearButton = named(new QPushButton(QStringLiteral("Temi&zle"), page), "clearButton");
    typedProgress = named(new QProgressBar(page), "typedProgress");
    typedProgress->hide();
    // Connected after the default indices are set and the model exists; an earlier signal would
    // run loadPersons without a model to fill.
    connect(stateBox, &QComboBox::currentIndexChanged, this, &TAvansGirisF::loadPersons);
    connect(orderBox, &QComboBox::currentIndexChanged, this, &TAvansGirisF::loadPersons);
    connect(typedAddButton, &QPushButton::clicked, this, &TAvansGirisF::addTyped);
    connect(clearButton, &QPushButton::clicked, this, &TAvansGirisF::clearAmounts);

    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Çalışma Durumu"), page));
    choice->addWidget(stateBox);
    choice->addWidget(new QLabel(QStringLiteral("Sıralama Şekli"), page));
    choice->addWidget(orderBox);
    choice->addStretch();
    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel(QStringLiteral("İşlem Tarihi"), page));
    entry->addWidget(typedDateEdit);
    entry->addWidget(new QLabel(QStringLiteral("Veriliş Tarihi"), page));
    entry->addWidget(typedIssuedEdit);
    entry->addWidget(new QLabel(QStringLiteral("Türü"), page));
    entry->addWidget(typedTypeBox, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(typedProgress, 1);
    buttons->addStretch();
    buttons->addWidget(typedAddButton);
    buttons->addWidget(clearButton);
    buttons->addWidget(form::closeButton(this));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(choice);
    layout->addWidget(personGrid, 1);
    layout->addLayout(entry);
    layout->addLayout(buttons);
    return page;
}

void TAvansGirisF::setPersonPanel(QWidget* panel, std::function<QStringList()> chosenCards,
                                  std::function<void()> reload) {
    // The old panel is deleted once control is back in the event loop, so it may still be running
    // code of its own during this call.
    if (panel_) {
        panelSlot_->removeWidget(panel_);
        panel_->deleteLater();
    }
    panel_ = panel;
    panelSlot_->addWidget(panel);
    chosenCards_ = std::move(chosenCards);
    reloadPersons_ = std::move(reload);
}

void TAvansGirisF::loadPersons() {
    const auto state = extraamounts::State(stateBox->currentIndex());
    const auto order = extraamounts::Order(orderBox->currentIndex());
    // Starts empty, so a read that delivers nothing also empties the grid instead of leaving
    // persons of the previous choice. setPersons drops the typed amounts too, so a change of state
    // or order discards what was not yet added.
    std::vector<extraamounts::Person> persons;
    form::attempt(this, [&] { persons = extraamounts::persons(session_.db(), state, order); });
    personModel->setPersons(std::move(persons));
}

void TAvansGirisF::clearAmounts() { personModel->clearAmounts(); }

void TAvansGirisF::addBatch() {
    extraamounts::Batch b;
    // Amount and percentage are both passed on, whichever is enabled, and byPercent says which one
    // was chosen. An amount box without a value counts as 0.
    b.entry = {batchDateEdit->date(), batchIssuedEdit->date(), batchTypeBox->currentCode(),
               batchAmountEdit->value().value_or(0)};
    b.byPercent = percentBox->isChecked();
    b.percent = percentEdit->text();
    // Without a panel the card list stays empty.
    if (chosenCards_) b.cards = chosenCards_();
    batchProgress->setValue(0);
    batchProgress->show();
    BarProgress progress(batchProgress);
    extraamounts::BatchResult r;
    const bool ran = form::attempt(this, [&] { r = extraamounts::addBatch(session_.db(), b, progress); });
    // Hidden before any message appears and also when the run failed, since the return comes after
    // it.
    batchProgress->hide();
    if (!ran) return;
    // A refusal names the field at fault, and the focus goes there. The window keeps its entries
    // so they can be corrected.
    if (r.outcome.kind == run::Outcome::Refused) {
        QWidget* focus = nullptr;  // the person selection, when none is chosen
        if (r.field == extraamounts::Type) focus = batchTypeBox;
        if (r.field == extraamounts::Percent) focus = percentEdit;
        if (r.field == extraamounts::Amount) focus = batchAmountEdit;
        form::refuse(this, r.outcome.title, r.outcome.message, focus);
        return;
    }
    // Reached for each outcome other than a refusal, so the panel is read again even when the
    // batch did not complete.
    if (reloadPersons_) reloadPersons_();
    showOutcome(this, r.outcome);
}

void TAvansGirisF::addTyped() {
    // Holds a row for each person in the grid, including those whose amount was left blank.
    const std::vector<extraamounts::Typed> rows = personModel->typed();
    // The amount is 0 here because each row brings its own; date, issue date and type are shared
    // by the rows.
    const extraamounts::Entry e{typedDateEdit->date(), typedIssuedEdit->date(), typedTypeBox->currentCode(), 0};
    typedProgress->setValue(0);
    typedProgress->show();
    BarProgress progress(typedProgress);
    extraamounts::BatchResult r;
    const bool ran = form::attempt(this, [&] { r = extraamounts::addTyped(session_.db(), e, rows, progress); });
    typedProgress->hide();
    if (!ran) return;
    if (r.outcome.kind == run::Outcome::Refused) {
        // Only the type has a box of its own here; any other refused field leads to the grid.
        form::refuse(this, r.outcome.title, r.outcome.message,
                     r.field == extraamounts::Type ? static_cast<QWidget*>(typedTypeBox) : personGrid);
        return;
    }
    showOutcome(this, r.outcome);
    // Cleared only on completion, so a second press does not enter the same amounts again. After
    // another outcome they stay for a new try.
    if (r.outcome.completed()) clearAmounts();
}

void AmountGridModel::setPersons(std::vector<extraamounts::Person> persons) {
    beginResetModel();
    rows_ = std::move(persons);
    // amounts_ runs parallel to rows_, one text per person at the same index. Both must change
    // together inside the reset, since data reads them by the same row.
    amounts_.assign(rows_.size(), QString());
    endResetModel();
}

// The row must exist in the grid; it is used as an index unchecked. The signal covers this one
// cell, so the view repaints no more than that.
void AmountGridModel::setAmount(int row, const QString& text) {
    amounts_[size_t(row)] = text;
    const QModelIndex i = index(row, Amount);
    emit dataChanged(i, i);
}

void AmountGridModel::clearAmounts() {
    std::fill(amounts_.begin(), amounts_.end(), QString());
    // Without rows the last index would be row -1, so nothing is signalled. With three rows the
    // signal spans rows 0 to 2 of the amount column.
    if (!rows_.empty()) emit dataChanged(index(0, Amount), index(rowCount() - 1, Amount));
}

// Pairs each card with its text by index, in grid order. The texts are passed on as typed, not
// turned into numbers.
std::vector<extraamounts::Typed> AmountGridModel::typed() const {
    std::vector<extraamounts::Typed> out;
    out.reserve(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i) out.push_back({rows_[i].card, amounts_[i]});
    return out;
}

// The table is flat: a valid parent is a cell, and cells have no children.
int AmountGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

// Must agree with the header texts in headerData and the cases in data.
int AmountGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 6; }

QVariant AmountGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int column = index.column();
    // Answered before the filter below, which would turn this role away.
    if (role == Qt::TextAlignmentRole && (column == Salary || column == Amount))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // Editing gets the same text as display, so an editor opens with the amount typed before.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const extraamounts::Person& p = rows_[size_t(index.row())];
    switch (column) {
    case Card: return p.card;
    case FirstName: return p.firstName;
    case Surname: return p.surname;
    case Hired: return turkish::shortDate(p.hired);
    // No salary shows as a blank.
    case Salary: return p.salary == 0 ? QString(QChar(0x00A0)) : turkish::amount(p.salary);
    // The remaining column is the amount, shown exactly as typed.
    default: return amounts_[size_t(index.row())];
    }
}

bool AmountGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only the amount can be written; returning false tells the view that nothing changed.
    if (!index.isValid() || index.column() != Amount || role != Qt::EditRole) return false;
    setAmount(index.row(), value.toString());
    return true;
}

Qt::ItemFlags AmountGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == Amount) f |= Qt::ItemIsEditable;
    return f;
}

QVariant AmountGridModel::headerData(int section, Qt::Orientation o, int role) const {
    static const QStringList headers{QStringLiteral("Kart No"), QStringLiteral("Adı"),
                                     QStringLiteral("Soyadı"),  QStringLiteral("İşe Giriş Tarihi"),
                                     QStringLiteral("Maaşı"),   QStringLiteral("Miktar")};
    // value gives an empty text for a section outside the list. Row headers and other roles are
    // left to the base class.
    if (o == Qt::Horizontal && role == Qt::DisplayRole) return headers.value(section);
    return QAbstractTableModel::headerData(section, o, role);
}
