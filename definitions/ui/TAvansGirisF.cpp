#include "TAvansGirisF.h"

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
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

template <class W>
W* named(W* w, const char* name, const QString& hint = {}) {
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
        if (count % 50 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QProgressBar* bar_;
};

// "Miktar" takes digits and the decimal separator only.
class AmountDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const QString separator = QRegularExpression::escape(turkish::locale().decimalPoint());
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

DateEdit* today(DateEdit* e) {
    e->setDate(QDate::currentDate());
    return e;
}

// Shows a batch's outcome: the completion as information, anything else as an error.
void showOutcome(QWidget* window, const run::Outcome& o) {
    if (o.completed()) desk::info(window, o.title, o.message);
    else if (!o.message.isEmpty()) desk::error(window, o.title, o.message);
}

}  // namespace

TAvansGirisF::TAvansGirisF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TAvansGirisF"));
    setWindowTitle(QStringLiteral("Ek Kesinti  ve Kazanç Girişleri"));
    tabs = named(new QTabWidget(this), "tabs");
    tabs->addTab(batchPage(), QStringLiteral("Toplu Giriş"));
    tabs->addTab(typedPage(), QStringLiteral("Seçili Kişi Girişi"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    installEnterMovesOn(this);
    resize(900, 600);

    form::attempt(this, [&] {
        const auto types = typeChoices(session_);
        batchTypeBox->setItems(types);
        typedTypeBox->setItems(types);
    });
    loadPersons();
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
    percentEdit->setEnabled(false);
    batchAddButton = named(new QPushButton(QStringLiteral("&Ekle"), page), "batchAddButton");
    batchProgress = named(new QProgressBar(page), "batchProgress");
    batchProgress->hide();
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
    stateBox->addItems({QStringLiteral("Tümü"), QStringLiteral("Aktif Çalışanlar"), QStringLiteral("İşten Ayrılanlar")});
    stateBox->setCurrentIndex(1);
    orderBox = named(new QComboBox(page), "orderBox");
    orderBox->addItems({QStringLiteral("Kart No"), QStringLiteral("Ad"), QStringLiteral("Soyad")});
    orderBox->setCurrentIndex(1);
    personModel = new QStandardItemModel(0, 6, this);
    personModel->setHorizontalHeaderLabels({QStringLiteral("Kart No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                                            QStringLiteral("İşe Giriş Tarihi"), QStringLiteral("Maaşı"),
                                            QStringLiteral("Miktar")});
    personGrid = named(new QTableView(page), "personGrid");
    personGrid->setModel(personModel);
    personGrid->setItemDelegateForColumn(Amount, new AmountDelegate(personGrid));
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
    panelSlot_->addWidget(panel);
    chosenCards_ = std::move(chosenCards);
    reloadPersons_ = std::move(reload);
}

void TAvansGirisF::loadPersons() {
    const auto state = extraamounts::State(stateBox->currentIndex());
    const auto order = extraamounts::Order(orderBox->currentIndex());
    std::vector<extraamounts::Person> persons;
    form::attempt(this, [&] { persons = extraamounts::persons(session_.db(), state, order); });
    personModel->removeRows(0, personModel->rowCount());
    personModel->setRowCount(int(persons.size()));
    for (int row = 0; row < int(persons.size()); ++row) {
        const extraamounts::Person& p = persons[size_t(row)];
        const QStringList texts{p.card, p.firstName, p.surname, turkish::shortDate(p.hired),
                                // No salary shows as a blank.
                                p.salary == 0 ? QString(QChar(0x00A0)) : turkish::amount(p.salary), QString()};
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QStandardItem(texts[column]);
            if (column != Amount) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (column == Salary || column == Amount) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            personModel->setItem(row, column, item);
        }
    }
}

void TAvansGirisF::clearAmounts() {
    for (int row = 0; row < personModel->rowCount(); ++row) personModel->item(row, Amount)->setText(QString());
}

void TAvansGirisF::addBatch() {
    extraamounts::Batch b;
    b.entry = {batchDateEdit->date(), batchIssuedEdit->date(), batchTypeBox->currentCode(),
               batchAmountEdit->value().value_or(0)};
    b.byPercent = percentBox->isChecked();
    b.percent = percentEdit->text();
    if (chosenCards_) b.cards = chosenCards_();
    batchProgress->setValue(0);
    batchProgress->show();
    BarProgress progress(batchProgress);
    extraamounts::BatchResult r;
    const bool ran = form::attempt(this, [&] { r = extraamounts::addBatch(session_.db(), b, progress); });
    batchProgress->hide();
    if (!ran) return;
    if (r.outcome.kind == run::Outcome::Refused) {
        QWidget* focus = nullptr;  // the person selection, when none is chosen
        if (r.field == extraamounts::Type) focus = batchTypeBox;
        if (r.field == extraamounts::Percent) focus = percentEdit;
        if (r.field == extraamounts::Amount) focus = batchAmountEdit;
        form::refuse(this, r.outcome.title, r.outcome.message, focus);
        return;
    }
    if (reloadPersons_) reloadPersons_();
    showOutcome(this, r.outcome);
}

void TAvansGirisF::addTyped() {
    std::vector<extraamounts::Typed> rows;
    rows.reserve(size_t(personModel->rowCount()));
    for (int row = 0; row < personModel->rowCount(); ++row)
        rows.push_back({personModel->item(row, Card)->text(), personModel->item(row, Amount)->text()});
    const extraamounts::Entry e{typedDateEdit->date(), typedIssuedEdit->date(), typedTypeBox->currentCode(), 0};
    typedProgress->setValue(0);
    typedProgress->show();
    BarProgress progress(typedProgress);
    extraamounts::BatchResult r;
    const bool ran = form::attempt(this, [&] { r = extraamounts::addTyped(session_.db(), e, rows, progress); });
    typedProgress->hide();
    if (!ran) return;
    if (r.outcome.kind == run::Outcome::Refused) {
        form::refuse(this, r.outcome.title, r.outcome.message,
                     r.field == extraamounts::Type ? static_cast<QWidget*>(typedTypeBox) : personGrid);
        return;
    }
    showOutcome(this, r.outcome);
    if (r.outcome.completed()) clearAmounts();
}
