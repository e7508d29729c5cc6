/*
 * Shows the personnel list beside the selected person's summary and detail tabs, and starts
 * adding, changing, deleting and reporting from there. Filter, search and sort order go into one
 * query that load() runs; it then picks a row, and the move to that row makes showSummary() fill
 * the boxes, the photo and the tabs. The model reads rows in parts, so code that needs a distant
 * row must fetch it first. Rights are asked for at each action, and a failed check counts as a
 * refusal. The list is first read when the window is shown, not in the constructor.
 */
#include "TPersonelF.h"

#include "Named.h"
#include "PersonTabs.h"
#include "PersonnelListModel.h"
#include "PhotoFrame.h"
#include "TFilitreF.h"
#include "TPerEkDuzF.h"
#include "app/core/ActivityLog.h"
#include "app/core/Session.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/Desktop.h"
#include "app/ui/FileError.h"
#include "app/ui/Permission.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/Form.h"
#include "data/Connection.h"
#include "personnel/PersonFile.h"
#include "personnel/PersonStore.h"
#include "personnel/PersonnelList.h"
#include "reports/ui/TRPreviewF.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// Shortens the drawn text alone; the box's text() stays whole. The width is in pixels, measured in
// the box's own font.
QString summaryText(const QLineEdit* box, int width) {
    return box->fontMetrics().elidedText(box->text(), Qt::ElideRight, width);
}

namespace {

const QString kChangeRight = QStringLiteral("PERBILGI");
const QString kReportRight = QStringLiteral("RAPOR");
const QString kSlipTemplate = QStringLiteral("Kisisel_Bordro.frf");

const QString kDeleteQuestion = QStringLiteral(
    "Seçili olan personelin kimlik bilgileri ile birlikte tüm bilgileri silinecek.\n"
    "Bu işlemin geri dönüşümü yoktur. Yinede devam etmek istiyormusunuz ?");

// In the order of panels_: working, left, total, listed. load() appends the number to the caption
// each time, so the caption must stay here unchanged.
const char* const kPanelCaptions[] = {
    "  Aktif Çalışan Personel : ", "  İşten Ayrılan Personel : ", "  Toplam Personel : ", "  Listelenen Personel : "};

// A summary box: shows the start of its text and elides what does not fit at the
// end (a line edit would scroll to the end and cut the start).
class SummaryValue : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Replaces the line edit's own painting completely, so no cursor or selection is drawn. The
    // frame comes from the style, and the text goes into the style's contents area less 2 pixels
    // on the left and right, the same width that the text is elided to.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionFrame option;
        initStyleOption(&option);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
        const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).adjusted(2, 0, -2, 0);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(area, int(alignment() | Qt::AlignVCenter), summaryText(this, area.width()));
    }
};

// Read-only and without focus, so the Tab key passes over the summary.
QLineEdit* shownValue(QWidget* parent, const char* name) {
    auto* e = named(new SummaryValue(parent), name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    // A date fits whole at the smallest width.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
    return e;
}

QPushButton* button(QWidget* parent, const QString& text, const char* name, const QString& hint = {}) {
    auto* b = named(new QPushButton(text, parent), name);
    // In a QDialog, Enter in a line edit also presses an autoDefault button. Without this, Enter
    // in the search box could start one of these actions besides the search.
    b->setAutoDefault(false);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

}  // namespace

// Builds the parts before it connects them, since the connections need the list, the radio buttons
// and the move buttons that listPart() creates. The model already exists by then because the
// initializer list makes it.
TPersonelF::TPersonelF(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), model_(new PersonnelListModel(session, this)) {
    setObjectName(QStringLiteral("TPersonelF"));
    setWindowTitle(QStringLiteral("Personel Bilgileri"));
    model_->reportErrorsTo(this);

    auto* menu = new QMenuBar(this);
    QMenu* actions = menu->addMenu(QStringLiteral("İşlemler"));
    filterAction_ = actions->addAction(QStringLiteral("Personel Listesi Filitreleme"));
    filterAction_->setObjectName(QStringLiteral("filterAction"));
    // Enabled by setShiftWindow.
    shiftAction_ = actions->addAction(QStringLiteral("Süreli Personel Kaydırma"));
    shiftAction_->setObjectName(QStringLiteral("shiftAction"));
    shiftAction_->setEnabled(false);

    QMenu* reports = menu->addMenu(QStringLiteral("Raporlar"));
    // The order must match byAction below, as the position is what ties a caption to its report.
    const char* const reportNames[] = {"Ayrıntılı Kişisel Bordro",
                                       "Ayrıntılı Kişisel Bordro Yazdır (Toplu)",
                                       "Personel Bilgi Formu",
                                       "Personel Bilgi Formu (Boş)",
                                       "Kişisel Giriş Çıkış Raporu",
                                       "Kişisel İzin Kartı",
                                       "Kişisel Ek Kazanç ve Kesinti Kartı"};
    for (int i = 0; i < 7; ++i) {
        reportActions_[i] = reports->addAction(QString::fromUtf8(reportNames[i]));
        reportActions_[i]->setObjectName(QStringLiteral("reportAction%1").arg(i + 1));
    }
    // Entry 1 just keeps the positions aligned: the loop skips it, and that action prints the
    // slips of the whole list instead. Action 3, for example, opens BlankInfo.
    const PersonalReport byAction[] = {PersonalReport::Slip,      PersonalReport::Slip,   PersonalReport::Info,
                                       PersonalReport::BlankInfo, PersonalReport::Passes, PersonalReport::Leaves,
                                       PersonalReport::Extras};
    for (int i = 0; i < 7; ++i) {
        if (i == 1) continue;
        // The report is copied into the lambda because byAction is gone once the constructor
        // returns.
        connect(reportActions_[i], &QAction::triggered, this, [this, r = byAction[i]] { showReport(r); });
    }
    connect(reportActions_[1], &QAction::triggered, this, &TPersonelF::printAllSlips);
    // printAllSlips() calls this for one person at a time and stops at the first false.
    slipPrinter_ = [this](const report::DataSets& data) {
        return TRPreviewF::printTemplate(this, session_.home(), kSlipTemplate, data);
    };

    personTabs_ = new PersonTabs(session_, this);

    auto* right = new QVBoxLayout;
    right->addWidget(summaryPart());
    right->addWidget(personTabs_, 1);

    // The summary widens with the window as the list does.
    auto* parts = new QHBoxLayout;
    parts->addWidget(listPart(), 1);
    parts->addLayout(right, 2);

    new_ = button(this, QStringLiteral("&Yeni Ekle"), "newButton", QStringLiteral("Personel Ekle"));
    change_ =
        button(this, QStringLiteral("&Değiştir"), "changeButton", QStringLiteral("Seçili Personel Bilgisini Değiştir"));
    delete_ = button(this, QStringLiteral("&Sil"), "deleteButton", QStringLiteral("Seçili Personeli Sil"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {new_, change_, delete_}) buttons->addWidget(b);
    buttons->addWidget(form::closeButton(this));

    auto* status = named(new QStatusBar(this), "statusBar");
    status->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(QString::fromUtf8(kPanelCaptions[i]), status);
        panels_[i]->setObjectName(QStringLiteral("statusPanel%1").arg(i + 1));
        status->addWidget(panels_[i], 1);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(parts, 1);
    layout->addLayout(buttons);
    layout->addWidget(status);
    resize(1180, 760);

    connect(filterAction_, &QAction::triggered, this, &TPersonelF::openFilter);
    connect(list_, &QTableView::doubleClicked, this, &TPersonelF::openFilter);
    // Must come after setModel() in listPart(), which gives the view a new selection model; a
    // model set later would leave this connection on the old one.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TPersonelF::showSummary);
    for (QRadioButton* r : {sortCard_, sortFirstName_, sortSurname_, sortHired_})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // A change of order toggles two buttons, one off and one on; acting on the one
            // switched on reads the list once. The selected person stays selected, but a search is
            // dropped.
            if (on) reload(currentCard());
        });
    connect(searchEdit_, &QLineEdit::returnPressed, this, &TPersonelF::search);
    connect(first_, &QPushButton::clicked, this, [this] { selectRow(0); });
    connect(last_, &QPushButton::clicked, this, [this] {
        // rowCount() covers the rows read so far, so without this the button would stop at the end
        // of the part already read.
        model_->fetchAll();
        selectRow(model_->rowCount() - 1);
    });
    connect(new_, &QPushButton::clicked, this, &TPersonelF::addPerson);
    connect(change_, &QPushButton::clicked, this, &TPersonelF::changePerson);
    connect(delete_, &QPushButton::clicked, this, &TPersonelF::deletePerson);
    // Nothing is listed yet, so this disables change and delete until the first load.
    updateButtons();
}

QWidget* TPersonelF::listPart() {
    auto* part = new QWidget(this);

    auto* sort = new QGroupBox(QStringLiteral("Sıralama Şekli"), part);
    sortCard_ = named(new QRadioButton(QStringLiteral("Kart No"), sort), "sortCard");
    sortFirstName_ = named(new QRadioButton(QStringLiteral("Ad"), sort), "sortFirstName");
    sortSurname_ = named(new QRadioButton(QStringLiteral("Soyad"), sort), "sortSurname");
    sortHired_ = named(new QRadioButton(QStringLiteral("İşe Giriş Tarihi"), sort), "sortHired");
    // Checked before the constructor connects the button, so it does not start a load.
    sortCard_->setChecked(true);
    auto* sortRow = new QHBoxLayout(sort);
    for (QRadioButton* r : {sortCard_, sortFirstName_, sortSurname_, sortHired_}) sortRow->addWidget(r);

    auto* find = new QGroupBox(QStringLiteral("Arama Alanı"), part);
    searchEdit_ = named(new QLineEdit(find), "searchEdit");
    searchEdit_->setMaxLength(15);
    // These buttons have a different parent from the sort buttons, so Qt keeps the two choices
    // independent of each other.
    searchFirstName_ = named(new QRadioButton(QStringLiteral("Ad"), find), "searchFirstName");
    searchSurname_ = named(new QRadioButton(QStringLiteral("Soyad"), find), "searchSurname");
    searchCard_ = named(new QRadioButton(QStringLiteral("Kart No"), find), "searchCard");
    auto* findRow = new QHBoxLayout(find);
    findRow->addWidget(searchEdit_, 1);
    for (QRadioButton* r : {searchFirstName_, searchSurname_, searchCard_}) findRow->addWidget(r);

    list_ = named(new QTableView(part), "personList");
    list_->setModel(model_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
    list_->horizontalHeader()->setStretchLastSection(true);
    const int widths[] = {60, 120, 140, 90};
    int listWidth = 0;
    for (int c = 0; c < 4; ++c) {
        list_->setColumnWidth(c, widths[c]);
        listWidth += widths[c];
    }
    // The four columns add up to 410 pixels; the scroll bar and both frame edges come on top, so
    // the columns fit at the smallest size without scrolling sideways.
    list_->setMinimumWidth(listWidth + list_->verticalScrollBar()->sizeHint().width() + 2 * list_->frameWidth());

    first_ = button(part, QStringLiteral("İlk Kayda Git"), "firstButton");
    last_ = button(part, QStringLiteral("Son Kayda Git"), "lastButton");
    auto* moves = new QHBoxLayout;
    moves->addWidget(first_);
    moves->addWidget(last_);
    moves->addStretch();

    auto* v = new QVBoxLayout(part);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(sort);
    v->addWidget(find);
    v->addWidget(list_, 1);
    v->addLayout(moves);
    return part;
}

QWidget* TPersonelF::summaryPart() {
    auto* box = new QGroupBox(QStringLiteral("Seçili Personel"), this);
    card_ = shownValue(box, "cardValue");
    firstName_ = shownValue(box, "firstNameValue");
    surname_ = shownValue(box, "surnameValue");
    salary_ = shownValue(box, "salaryValue");
    salary_->setAlignment(Qt::AlignRight);
    hired_ = shownValue(box, "hiredValue");
    left_ = shownValue(box, "leftValue");
    register_ = shownValue(box, "registerValue");
    group_ = shownValue(box, "groupValue");
    department_ = shownValue(box, "departmentValue");
    state_ = shownValue(box, "stateValue");
    service_ = shownValue(box, "serviceValue");
    duty_ = shownValue(box, "dutyValue");
    company_ = shownValue(box, "companyValue");
    photoFrame_ = makePhotoFrame(box);

    auto* person = new QFormLayout;
    person->addRow(QStringLiteral("Kart No"), card_);
    person->addRow(QStringLiteral("Adı"), firstName_);
    person->addRow(QStringLiteral("Soyadı"), surname_);
    person->addRow(QStringLiteral("Maaşı"), salary_);
    person->addRow(QStringLiteral("İşe Giriş Tarihi"), hired_);
    person->addRow(QStringLiteral("İşten Ayrılma Tarihi"), left_);
    person->addRow(QStringLiteral("Sicil No"), register_);
    auto* codes = new QFormLayout;
    codes->addRow(QStringLiteral("Grubu"), group_);
    codes->addRow(QStringLiteral("Bölümü"), department_);
    codes->addRow(QStringLiteral("Durumu"), state_);
    codes->addRow(QStringLiteral("Servisi"), service_);
    codes->addRow(QStringLiteral("Görevi"), duty_);
    codes->addRow(QStringLiteral("Şirketi"), company_);

    auto* grid = new QHBoxLayout(box);
    grid->addLayout(person);
    grid->addLayout(codes);
    grid->addWidget(photoFrame_, 0, Qt::AlignTop);
    return box;
}

// Callers take an empty card to mean that no person is selected.
QString TPersonelF::currentCard() const { return model_->cardAt(list_->currentIndex().row()); }

QString TPersonelF::statusText(int panel) const { return panels_[panel]->text(); }

// Card order is the answer when none of the other three buttons is checked.
personnel::Order TPersonelF::order() const {
    if (sortFirstName_->isChecked()) return personnel::Order::FirstName;
    if (sortSurname_->isChecked()) return personnel::Order::Surname;
    if (sortHired_->isChecked()) return personnel::Order::HireDate;
    return personnel::Order::Card;
}

void TPersonelF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Comes before the reload, because selecting a row there already hands a person to the tabs.
    // The reload runs at every show, so a window shown again reads the list anew and keeps its
    // person where possible.
    personTabs_->buildTimesheetColumns();
    reload(currentCard());
}

// Keeps the filter and order but passes no search, which makes load() empty the search box. A card
// that is no longer listed falls back to the first row.
void TPersonelF::reload(const QString& card) { load({filter_, std::nullopt, order()}, card, 0); }

// Searches within the current filter, not in place of it. First name is used when neither of the
// other two fields is checked. No card is passed, so the first hit gets selected.
void TPersonelF::search() {
    personnel::SearchField field = personnel::SearchField::FirstName;
    if (searchSurname_->isChecked()) field = personnel::SearchField::Surname;
    if (searchCard_->isChecked()) field = personnel::SearchField::Card;
    load({filter_, personnel::Search{searchEdit_->text(), field}, order()}, QString(), 0);
}

// Loads the list and the counts, then selects the card's row; a card that is not
// listed (or none) selects fallbackRow, or the last row when the list is shorter.
void TPersonelF::load(const personnel::ListQuery& q, const QString& card, int fallbackRow) {
    personnel::HeadCounts counts;
    // List and counts are read in one attempt. If it fails, the method returns before it touches
    // the search box, the panels or the selection.
    const bool loaded = form::attempt(this, [&] {
        model_->load(q);
        counts = personnel::headCounts(session_.db());
    });
    if (!loaded) return;
    // A text left in the search box of a list loaded without it would look like a
    // filter that is not in force.
    if (!q.search) searchEdit_->clear();
    // The first three numbers come from headCounts(), which is not given the query, so a filter or
    // search does not change them. The fourth follows the query.
    panels_[0]->setText(QString::fromUtf8(kPanelCaptions[0]) + QString::number(counts.active));
    panels_[1]->setText(QString::fromUtf8(kPanelCaptions[1]) + QString::number(counts.left));
    panels_[2]->setText(QString::fromUtf8(kPanelCaptions[2]) + QString::number(counts.total()));
    panels_[3]->setText(QString::fromUtf8(kPanelCaptions[3]) + QString::number(model_->listedCount()));

    int row = -1;
    // A failed lookup leaves row at -1 and so takes the same path as a card that is not listed.
    if (!card.isEmpty()) form::attempt(this, [&] { row = model_->rowOfCard(card); });
    if (row < 0) {
        // With fallbackRow 7 and five persons listed, this gives row 4. An empty list gives -1,
        // which selectRow() treats as no selection. If the rows up to the wanted one cannot be
        // read, the last row already read is taken.
        row = std::min(fallbackRow, model_->listedCount() - 1);
        if (!model_->fetchUpTo(row)) row = model_->rowCount() - 1;
    }
    selectRow(row);
    updateButtons();
}

// Accepts any number: a row outside those read so far clears the selection. Callers that want a
// later row must fetch it first.
void TPersonelF::selectRow(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        list_->setCurrentIndex({});
        // Clearing a selection that was already empty sends no signal, so the summary is emptied
        // here directly.
        showSummary();
        return;
    }
    // The move to the row shows its summary.
    const QModelIndex index = model_->index(row, 0);
    list_->setCurrentIndex(index);
    list_->scrollTo(index);
}

// Reads the person from the database instead of from the list row, which holds fewer fields. With
// no card, no record or a failed read, s stays empty and the boxes and tabs are cleared.
void TPersonelF::showSummary() {
    const QString card = currentCard();
    std::optional<personnel::Summary> s;
    QByteArray photo;
    if (!card.isEmpty())
        form::attempt(this, [&] {
            // The summary is stored before the photo is read, so if the photo alone fails, the
            // texts still appear.
            s = personnel::summary(session_.db(), card);
            photo = personnel::photo(session_.db(), card);
        });
    const personnel::Summary shown = s.value_or(personnel::Summary());
    card_->setText(shown.card);
    firstName_->setText(shown.firstName);
    surname_->setText(shown.surname);
    salary_->setText(turkish::amount(shown.salary));
    hired_->setText(turkish::shortDate(shown.hired));
    left_->setText(turkish::shortDate(shown.left));
    register_->setText(shown.registerNumber);
    group_->setText(shown.group);
    department_->setText(shown.department);
    state_->setText(shown.state);
    service_->setText(shown.service);
    duty_->setText(shown.duty);
    company_->setText(shown.company);
    showPhoto(photoFrame_, photo);
    // The tabs must be told of an empty selection too, or they would keep the previous person.
    personTabs_->setPerson(s ? std::optional<PersonTabs::Person>({s->card, s->firstName, s->surname}) : std::nullopt);
}

// Follows the number of listed persons, not the selection, so the actions still check for an empty
// card themselves.
void TPersonelF::updateButtons() {
    const bool hasRows = model_->listedCount() > 0;
    change_->setEnabled(hasRows);
    delete_->setEnabled(hasRows);
}

void TPersonelF::openFilter() {
    TFilitreF window(session_, this);
    if (window.exec() != QDialog::Accepted) return;
    // Replaces the stored filter, which later loads use until the next accepted one. Cancelling
    // leaves filter and list as they were.
    filter_ = window.filter();
    reload(currentCard());
}

// To be called once: each call adds a connection, so after a second call one click would run both
// functions. The callback gets the selected card, and is not run without a selection or the right.
void TPersonelF::setShiftWindow(std::function<void(const QString& card)> open) {
    shiftAction_->setEnabled(true);
    connect(shiftAction_, &QAction::triggered, this, [this, open = std::move(open)] {
        const QString card = currentCard();
        if (card.isEmpty()) return;
        bool allowed = false;
        form::attempt(this, [&] { allowed = permitted(this, session_, QStringLiteral("YPLAN")); });
        if (allowed) open(card);
    });
}

// The right to change personnel records, read anew each time.
bool TPersonelF::mayChange() {
    // Starts as false so that a failed read of the rights refuses the change.
    bool allowed = false;
    form::attempt(this, [&] { allowed = permitted(this, session_, kChangeRight); });
    return allowed;
}

void TPersonelF::addPerson() {
    if (!mayChange()) return;
    // Remembered before the dialog opens. If no card was saved, the list returns to this person;
    // otherwise it goes to the last one saved, or to the first row when the filter hides that
    // card.
    const QString before = currentCard();
    TPerEkDuzF dialog(session_, this);
    dialog.exec();
    reload(dialog.lastSavedCard().isEmpty() ? before : dialog.lastSavedCard());
}

void TPersonelF::changePerson() {
    const QString card = currentCard();
    if (card.isEmpty() || !mayChange()) return;
    TPerEkDuzF dialog(session_, card, this);
    // The dialog calls this while it is still open, so the list behind it moves along with the
    // serial change.
    dialog.setNextPerson([this](const QString& saved) { return nextAfter(saved); });
    dialog.exec();
    reload(dialog.lastSavedCard().isEmpty() ? card : dialog.lastSavedCard());
}

// Serial change: the list shows the saved person's change, then moves one row on.
QString TPersonelF::nextAfter(const QString& saved) {
    // Taken before load(), which may move the selection. The current query is passed on so that an
    // active search stays in force, which reload() would drop.
    const int before = list_->currentIndex().row();
    load(model_->query(), saved, before);
    int row = list_->currentIndex().row();
    // If the person saved at row 4 is still there, the next is row 5; if the new data sorts the
    // person to row 9, the next is row 10. If the person has dropped out of the filter, row 4
    // already holds the follower and must not be skipped.
    if (currentCard() == saved) ++row;
    // No further row ends the series: the dialog gets an empty card and the selection stays.
    if (!model_->fetchUpTo(row)) return {};
    selectRow(row);
    return currentCard();
}

void TPersonelF::deletePerson() {
    const QString card = currentCard();
    if (card.isEmpty() || !mayChange()) return;
    // The question names the person from the list record; without one it is asked without that
    // line. The texts are copied here, before the later load replaces the list.
    const personnel::ListedPerson* person = model_->recordAt(list_->currentIndex().row());
    const QString named =
        person ? QStringLiteral("Kart No : %1 %2 %3\n").arg(person->card, person->firstName, person->surname)
               : QString();
    if (!desk::askDefaultNo(this, QStringLiteral("Uyarı"), named + kDeleteQuestion)) return;
    const int row = list_->currentIndex().row();
    QString logError;
    const bool removed = form::attempt(this, [&] { personnel::remove(session_, card, &logError); });
    // A removal can succeed while its log entry fails, so the log error is shown separately and
    // does not stop the list from being read again.
    if (removed && !logError.isEmpty())
        showFileError(this, ActivityLog::fileFor(session_.home(), session_.user()), logError);
    // The old row number selects the follower: after deleting row 3 the next person stands at row
    // 3. After deleting row 4 of five, load() steps back to row 3.
    load({filter_, std::nullopt, order()}, QString(), row);
}

// ---- personal reports ----

report::DataSets TPersonelF::reportData(PersonalReport r, const QString& card) {
    report::DataSets data;
    db::Connection& db = session_.db();
    // One row with the first and last day, bound as "Rapor" next to the records it applies to.
    const auto rangeSet = [](const personfile::Range& range) {
        report::DataSet set({QStringLiteral("BASTAR"), QStringLiteral("BITTAR")});
        set.addRow({range.from, range.to});
        return set;
    };
    const personfile::Range range = personTabs_->bar[PersonTabs::Timesheet].range();
    switch (r) {
    case PersonalReport::Slip: {
        const auto fields = db::payroll::fields(db);
        // Held in a shared pointer because the totals are needed twice: bound as a set of their
        // own and read to build the fields set. They are worked out once.
        auto totals = std::make_shared<const report::DataSet>(personfile::totalsSet(db, card, range));
        data.bind(personfile::kTimesheetSet, personfile::timesheetSet(db, card, range, fields));
        data.bind(personfile::kTotalsSet, totals);
        data.bind(personfile::kFieldsSet, personfile::fieldsSet(*totals, fields));
        data.bind(personfile::kPersonSet, personfile::personSet(db, card));
        data.bind(QStringLiteral("Rapor"), rangeSet(range));
        break;
    }
    case PersonalReport::Info: data.bind(personfile::kPersonSet, personfile::personSet(db, card)); break;
    // The empty form needs no data, so no set is bound.
    case PersonalReport::BlankInfo: break;
    case PersonalReport::Passes:
        data.bind(personfile::kPassesSet, personfile::passesSet(personTabs_->passModel->records()));
        data.bind(personfile::kPersonSet, personfile::personSet(db, card));
        // Each of these tabs has its own date bar, so the range must come from the same tab as the
        // records.
        data.bind(QStringLiteral("Rapor"), rangeSet(personTabs_->bar[PersonTabs::Passes].range()));
        break;
    case PersonalReport::Leaves:
        data.bind(personfile::kLeavesSet, personfile::leavesSet(personTabs_->leaveModel->records()));
        data.bind(personfile::kPersonSet, personfile::personSet(db, card));
        data.bind(QStringLiteral("Rapor"), rangeSet(personTabs_->bar[PersonTabs::Leaves].range()));
        break;
    case PersonalReport::Extras:
        data.bind(personfile::kExtrasSet, personfile::extrasSet(personTabs_->extraModel->records()));
        data.bind(personfile::kPersonSet, personfile::personSet(db, card));
        data.bind(QStringLiteral("Rapor"), rangeSet(personTabs_->bar[PersonTabs::Extras].range()));
        break;
    }
    return data;
}

void TPersonelF::showReport(PersonalReport r) {
    bool allowed = false;
    form::attempt(this, [&] { allowed = permitted(this, session_, kReportRight); });
    if (!allowed) return;
    const QString card = currentCard();
    report::DataSets data;
    // The data is built before the preview opens, so a failed read shows no half-filled report.
    if (!form::attempt(this, [&] { data = reportData(r, card); })) return;
    QString name;
    switch (r) {
    case PersonalReport::Slip: name = kSlipTemplate; break;
    case PersonalReport::Info: name = QStringLiteral("PerBilgi.frf"); break;
    case PersonalReport::BlankInfo: name = QStringLiteral("PerBilgiBos.frf"); break;
    case PersonalReport::Passes: name = QStringLiteral("KisiselGirisCikis.frf"); break;
    case PersonalReport::Leaves: name = QStringLiteral("KisiselIzinKarti.frf"); break;
    case PersonalReport::Extras: name = QStringLiteral("KisiselEKKKarti.frf"); break;
    }
    TRPreviewF::previewTemplate(this, session_.home(), name, data);
}

// Prints a slip for each person in the list as filtered, searched and sorted, using the date range
// of the timesheet tab. The selection does not move during the run, as reportData() takes the card
// directly.
void TPersonelF::printAllSlips() {
    bool allowed = false;
    form::attempt(this, [&] { allowed = permitted(this, session_, kReportRight); });
    if (!allowed) return;
    const QString before = currentCard();
    // The loop runs to rowCount(), which without this would end at the rows scrolled to so far.
    model_->fetchAll();
    int count = 0;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QString card = model_->cardAt(row);
        report::DataSets data;
        // A failed read ends the run instead of going on to the next person.
        if (!form::attempt(this, [&] { data = reportData(PersonalReport::Slip, card); })) break;
        // A printer that fails has told the user why; the rest would fail the same way.
        if (!slipPrinter_(data)) break;
        // Counts a slip after the printer function accepted it: if the fifth fails, the message
        // says 4.
        ++count;
    }
    // Brings the list back to the person selected before the run; with none selected, the
    // selection is left alone.
    const int back = before.isEmpty() ? -1 : model_->rowOfCard(before);
    if (back >= 0) selectRow(back);
    desk::info(this, QStringLiteral("Bilgi"),
               QStringLiteral("Toplam : ") + QString::number(count) +
                   QStringLiteral(" adet bordronun yazıcıya gönderilme işlemi tamamlandı..."));
}
