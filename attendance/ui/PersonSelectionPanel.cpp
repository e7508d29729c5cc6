/*
 * Runs six code filters into a grid read page by page and keeps two lists of the persons chosen
 * from it. A filter change goes to list(), which gives the model a new source; the move buttons
 * and double clicks carry persons between the grid and the lists. choose() writes chosen_,
 * cardList and nameList together, so the same row in both lists is the same person and chosen_
 * holds the same card numbers. The constructor neither fills the filters nor lists anyone, so the
 * owner has to call reload() once.
 */
#include "PersonSelectionPanel.h"

#include "app/core/Session.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/RecordGrid.h"
#include "personnel/CodeNames.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using personnel::ListedPerson;

// Returns the widget it was given, so that creating, naming and storing it fit in one expression.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

QPushButton* moveButton(QWidget* parent, const char* text, const char* name, const char* hint) {
    auto* b = named(new QPushButton(QString::fromUtf8(text), parent), name);
    b->setToolTip(QString::fromUtf8(hint));
    // In a dialog a QPushButton is auto-default, so without this Enter could move persons between
    // the lists.
    b->setAutoDefault(false);
    b->setFixedWidth(44);
    return b;
}

}  // namespace

PersonSelectionPanel::PersonSelectionPanel(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("personSelection"));
    filters = new QGroupBox(QStringLiteral("Seçenekler"), this);
    groupBox = named(new LookupBox(filters), "groupBox");
    departmentBox = named(new LookupBox(filters), "departmentBox");
    serviceBox = named(new LookupBox(filters), "serviceBox");
    stateBox = named(new LookupBox(filters), "stateBox");
    dutyBox = named(new LookupBox(filters), "dutyBox");
    companyBox = named(new LookupBox(filters), "companyBox");
    auto* f = new QGridLayout(filters);
    const std::pair<const char*, LookupBox*> boxes[] = {{"Grup", groupBox},     {"Bölüm", departmentBox},
                                                        {"Servis", serviceBox}, {"Durum", stateBox},
                                                        {"Görev", dutyBox},     {"Firma", companyBox}};
    // Two filters share a row, each a label and a box: i = 3 ("Durum") goes to row 1, its label in
    // column 2 and its box in column 3.
    for (int i = 0; i < 6; ++i) {
        f->addWidget(new QLabel(QString::fromUtf8(boxes[i].first), filters), i / 2, (i % 2) * 2);
        f->addWidget(boxes[i].second, i / 2, (i % 2) * 2 + 1);
        connect(boxes[i].second, &QComboBox::currentIndexChanged, this, &PersonSelectionPanel::list);
    }
    f->setColumnStretch(1, 1);
    f->setColumnStretch(3, 1);

    grid = named(new RecordGrid(this), "personGrid");
    // The card column also gives a number, taken from the last part of sortKey, so a listed person
    // must have at least one part there. The model reads 200 persons at a time.
    model_ = new Model({{QStringLiteral("Kart No"), [](const ListedPerson& p) { return p.card; },
                         [](const ListedPerson& p) { return p.sortKey.back().toInt(); }},
                        {QStringLiteral("Adı"), [](const ListedPerson& p) { return p.firstName; }},
                        {QStringLiteral("Soyadı"), [](const ListedPerson& p) { return p.surname; }}},
                       200, this);
    model_->reportErrorsTo(this);
    grid->setModel(model_);
    grid->setColumnWidth(0, 60);

    addOneButton = moveButton(this, ">", "addOneButton", "Personel Seç");
    addAllButton = moveButton(this, ">>", "addAllButton", "Tüm Personeli Seç");
    removeOneButton = moveButton(this, "<", "removeOneButton", "Seçili Personeli Sil");
    removeAllButton = moveButton(this, "<<", "removeAllButton", "Tüm Personeli Sil");
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* b : {addOneButton, addAllButton, removeOneButton, removeAllButton}) moves->addWidget(b);
    moves->addStretch();

    cardList = named(new QListWidget(this), "cardList");
    nameList = named(new QListWidget(this), "nameList");
    cardList->setFixedWidth(70);
    auto* chosen = new QHBoxLayout;
    chosen->setSpacing(0);
    chosen->addWidget(cardList);
    chosen->addWidget(nameList, 1);

    progress = named(new QProgressBar(this), "progress");
    progress->hide();

    auto* lists = new QHBoxLayout;
    lists->addWidget(grid, 3);
    lists->addLayout(moves);
    lists->addLayout(chosen, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(filters);
    layout->addLayout(lists, 1);
    layout->addWidget(progress);

    connect(addOneButton, &QPushButton::clicked, this, &PersonSelectionPanel::chooseCurrent);
    connect(addAllButton, &QPushButton::clicked, this, &PersonSelectionPanel::chooseAll);
    connect(removeOneButton, &QPushButton::clicked, this, &PersonSelectionPanel::removeSelected);
    connect(removeAllButton, &QPushButton::clicked, this, &PersonSelectionPanel::removeAll);
    connect(grid, &QAbstractItemView::doubleClicked, this, &PersonSelectionPanel::chooseCurrent);
    for (QListWidget* l : {cardList, nameList})
        connect(l, &QListWidget::itemDoubleClicked, this, &PersonSelectionPanel::removeSelected);
    // Selecting a line in one list selects the same line in the other.
    connect(cardList, &QListWidget::currentRowChanged, nameList, [this](int row) { nameList->setCurrentRow(row); });
    // The two connections call each other, but it ends after one round, because setCurrentRow()
    // with the row that is already current emits nothing.
    connect(nameList, &QListWidget::currentRowChanged, cardList, [this](int row) { cardList->setCurrentRow(row); });
}

void PersonSelectionPanel::reload() {
    using namespace personnel::codetables;
    const std::pair<LookupBox*, const personnel::CodeTable*> tables[] = {
        {groupBox, &groups()}, {departmentBox, &departments()}, {serviceBox, &services()}, {stateBox, &states()},
        {dutyBox, &duties()},  {companyBox, &companies()}};
    // One attempt covers all six tables. When a query fails, the boxes before it have their new
    // codes and the others keep what they had.
    form::attempt(this, [&] {
        for (const auto& [box, table] : tables) {
            std::vector<CodeName> items;
            for (const personnel::CodeEntry& e : personnel::entries(session_.db(), *table))
                items.push_back({e.code, e.name});
            // setItems() can change the current index, and each change would run list(). The
            // blocker lasts for one pass of the loop, so the persons are listed once, after all
            // the boxes are filled.
            const QSignalBlocker quiet(box);
            box->setItems(items);
        }
    });
    list();
}

void PersonSelectionPanel::list() {
    personnel::ListQuery q;
    q.filter.group = groupBox->currentCode();
    q.filter.department = departmentBox->currentCode();
    q.filter.service = serviceBox->currentCode();
    q.filter.state = stateBox->currentCode();
    q.filter.duty = dutyBox->currentCode();
    q.filter.company = companyBox->currentCode();
    q.filter.working = working_;
    // The source outlives this call, as later pages are read while the user scrolls. It holds the
    // session by reference and the query by value, so those pages keep the filters as they stood
    // here.
    Session& session = session_;
    model_->setSource([&session, q](const ListedPerson* after, int count) {
        return personnel::listed(session.db(), q, after, count);
    });
    // With a current row from the start, ">" works without a click in the grid.
    grid->setCurrentRow(0);
}

// Runs the query at once, so a window that calls this before reload() lists twice.
void PersonSelectionPanel::setWorking(personnel::Working w) {
    working_ = w;
    list();
}

// Reads cardList and not chosen_, because a QSet keeps no order.
QStringList PersonSelectionPanel::chosenCards() const {
    QStringList out;
    for (int i = 0; i < cardList->count(); ++i)
        if (const QString card = cardList->item(i)->text().trimmed(); !card.isEmpty()) out << card;
    return out;
}

void PersonSelectionPanel::choose(const QString& card, const QString& firstName, const QString& surname) {
    // A person without a card number cannot be chosen, and one already chosen is passed over. With
    // card 12 chosen, ">>" over 11, 12 and 13 leaves the order 12, 11, 13.
    if (card.isEmpty() || chosen_.contains(card)) return;
    chosen_.insert(card);
    cardList->addItem(card);
    // The two-argument arg() fills both places in one pass, so a "%2" inside a first name stays as
    // it is. Trimming drops the blank that a missing first name or surname would leave at the
    // edge.
    nameList->addItem(QStringLiteral("%1 %2").arg(firstName, surname).trimmed());
}

void PersonSelectionPanel::chooseCurrent() {
    if (const ListedPerson* p = model_->recordAt(grid->currentRow())) choose(p->card, p->firstName, p->surname);
}

void PersonSelectionPanel::chooseAll() {
    // The model holds just the pages read so far; without this, persons not yet scrolled to would
    // be left out.
    model_->fetchAll();
    // Keeps both lists from repainting while a long run of lines is added.
    cardList->setUpdatesEnabled(false);
    nameList->setUpdatesEnabled(false);
    for (const ListedPerson& p : model_->records()) choose(p.card, p.firstName, p.surname);
    cardList->setUpdatesEnabled(true);
    nameList->setUpdatesEnabled(true);
}

void PersonSelectionPanel::removeSelected() {
    // The row is read once, because taking the line out of cardList can move the current row of
    // both lists.
    const int row = cardList->currentRow();
    if (row < 0) return;
    // Has to come before the item is deleted, since its text is the key. A card left in chosen_
    // could not be chosen again.
    chosen_.remove(cardList->item(row)->text());
    // takeItem() hands the item over to the caller, so it is deleted here.
    delete cardList->takeItem(row);
    delete nameList->takeItem(row);
}

void PersonSelectionPanel::removeAll() {
    // The set is emptied with the lists, or choose() would refuse the persons just removed.
    chosen_.clear();
    cardList->clear();
    nameList->clear();
}
