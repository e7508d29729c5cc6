/*
 * Lists entry and exit pairs by a set of filters and lets the user delete, add, change, print and
 * export them. filter() turns the boxes into one passlist::Filter, on which refresh(),
 * deleteListed() and eachListed() build their queries. refresh() sets the counts, the grid's
 * source and which commands are enabled, and the commands that alter pairs end by running it
 * again. The menu commands check a right before they do their work. showEvent() fills the code
 * boxes and then lists, so nothing is read before the window is shown.
 */
#include "Tgiriscikisf.h"

#include "CardNumberField.h"
#include "PersonSelectionPanel.h"
#include "Tgcduzeltf.h"
#include "Tgceklef.h"
#include "app/core/ActivityLog.h"
#include "app/core/Session.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/Desktop.h"
#include "app/ui/FileError.h"
#include "app/ui/Permission.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"
#include "personnel/CodeNames.h"
#include "reports/ui/SpreadsheetExport.h"
#include "reports/ui/TRPreviewF.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using passlist::Pair;

// The windows for adding and changing pairs pass the same 2 to ActivityLog::write() as a plain
// number, so a change here has to be made there as well.
constexpr int kLogCode = 2;
// Asked for before pairs are deleted, added or changed; kReportRight covers printing and
// exporting.
const QString kPairsRight = QStringLiteral("GIRCIK");
const QString kReportRight = QStringLiteral("RAPOR");
// Held as UTF-8 bytes, so users go through QString::fromUtf8(). refresh() builds each panel's text
// anew from its caption and count.
const char* const kPanelCaptions[] = {" Listelenen Kayıt Sayısı : ", " Toplam Kayıt Sayısı : "};

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

QString date(const QDate& d) { return turkish::shortDate(d); }

// The grid's columns; the two clock columns bold bright green on black, centred.
std::vector<Tgiriscikisf::Model::Column> columns() {
    using Column = Tgiriscikisf::Model::Column;
    // Captures a pointer to a member of Pair, so one lambda serves all the plain text columns.
    const auto text = [](QString header, QString Pair::*member) {
        return Column(std::move(header), [member](const Pair& p) { return p.*member; });
    };
    // Gives the date twice, as the text to show and as the QDate behind it.
    const auto day = [](QString header, QDate Pair::*member) {
        return Column(
            std::move(header), [member](const Pair& p) { return date(p.*member); },
            [member](const Pair& p) { return p.*member; });
    };
    // The empty braces leave out the second value that the date columns have. The text colour
    // comes from a function of the pair, while background and weight are fixed for the column and
    // set afterwards.
    const auto clock = [](QString header, QString Pair::*member) {
        Column c(
            std::move(header), [member](const Pair& p) { return p.*member; }, {}, Qt::AlignCenter,
            [](const Pair&) { return QColor(Qt::green); });
        c.background = QColor(Qt::black);
        c.bold = true;
        return c;
    };
    // The order has to match the 13 widths set in the constructor. The two columns headed "Tuş"
    // differ: the first shows the entry's key, the second the exit's.
    return {text(QStringLiteral("Kart No"), &Pair::card),
            text(QStringLiteral("Adı"), &Pair::firstName),
            text(QStringLiteral("Soyadı"), &Pair::surname),
            day(QStringLiteral("Giriş Tarihi"), &Pair::entryDate),
            clock(QStringLiteral("Giriş Saati"), &Pair::entryTime),
            text(QStringLiteral("Giriş"), &Pair::entryKind),
            text(QStringLiteral("Tuş"), &Pair::entryKey),
            day(QStringLiteral("Çıkış Tarihi"), &Pair::exitDate),
            clock(QStringLiteral("Çıkış Saati"), &Pair::exitTime),
            text(QStringLiteral("Çıkış"), &Pair::exitKind),
            text(QStringLiteral("Tuş"), &Pair::exitKey),
            text(QStringLiteral("Grubu"), &Pair::group),
            text(QStringLiteral("Bölümü"), &Pair::department)};
}

// Ticking one of the two boxes unticks the other.
void exclusive(QCheckBox* a, QCheckBox* b) {
    // Unticking the other box makes it emit toggled(false), which its own handler ignores, so the
    // two do not chase each other. Both may be off at once, unlike radio buttons.
    QObject::connect(a, &QCheckBox::toggled, b, [b](bool on) {
        if (on) b->setChecked(false);
    });
    QObject::connect(b, &QCheckBox::toggled, a, [a](bool on) {
        if (on) a->setChecked(false);
    });
}

// The "Tümü" line carries no data and an empty box has none either, and both give no value,
// meaning no limit. A code of 0 is valid data and still filters.
std::optional<int> chosenCode(const QComboBox* box) {
    const QVariant code = box->currentData();
    return code.isValid() ? std::optional<int>(code.toInt()) : std::nullopt;
}

// "00012" gives 12; an empty box or text that is not a number gives 0.
int cardOf(const CardNumberField* f) { return f->text().trimmed().toInt(); }

}  // namespace

Tgiriscikisf::Tgiriscikisf(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Tgiriscikisf"));
    setWindowTitle(QStringLiteral("Giriş ve Çıkışlar"));

    auto* menuBar = new QMenuBar(this);
    QMenu* actions = menuBar->addMenu(QStringLiteral("İşlemler"));
    popup = new QMenu(this);
    // Makes an action in the menu bar and, when asked, a twin in the grid's context menu. The twin
    // just triggers the first one, so a command's slot is connected once, further down. The
    // enabled state is passed on from the first to the twin, so code should switch the first.
    const auto command = [&](const char* text, const char* name, bool inPopup, QAction** popupAction = nullptr) {
        QAction* a = actions->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(name));
        if (inPopup) {
            QAction* p = popup->addAction(a->text());
            connect(p, &QAction::triggered, a, &QAction::trigger);
            connect(a, &QAction::enabledChanged, p, &QAction::setEnabled);
            if (popupAction) *popupAction = p;
        }
        return a;
    };
    deleteAction = command("Sil", "deleteAction", true);
    deleteAllAction = command("Tümünü Sil", "deleteAllAction", true, &popupDeleteAllAction);
    deleteListedAction = command("Listedeki Kayıtları Sil", "deleteListedAction", true);
    addAction = command("Yeni Ekle", "addAction", true);
    changeAction = command("Değiştir", "changeAction", true);
    reportAction = command("Rapor", "reportAction", true);
    // Left out of the context menu, so it is reached from the menu bar alone.
    exportAction = command("Transfer (Microsoft Excel)", "exportAction", false);

    auto* tabs = named(new QTabWidget(this), "filterTabs");
    // The page builders create the filter boxes as well as lay them out. They must run before the
    // dates are set and the time boxes are connected below.
    tabs->addTab(parametersPage(), QStringLiteral("Giriş Çıkış Paremetreleri"));
    tabs->addTab(codesPage(), QStringLiteral("Filitreleme"));
    tabs->addTab(orderPage(), QStringLiteral("Sıralama"));
    showButton = named(new QPushButton(QStringLiteral("Göster"), this), "showButton");
    showButton->setAutoDefault(false);
    auto* top = new QHBoxLayout;
    top->addWidget(tabs, 1);
    top->addWidget(showButton, 0, Qt::AlignBottom);

    grid = named(new RecordGrid(this), "pairGrid");
    // The grid reads 200 pairs at a time.
    model_ = new Model(columns(), 200, this);
    model_->reportErrorsTo(this);
    grid->setModel(model_);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // One width for each column of columns(), in the same order; adding a column means a new width
    // here and a new limit in the loop.
    const int widths[] = {55, 90, 100, 80, 70, 40, 35, 80, 70, 40, 35, 100, 100};
    for (int c = 0; c < 13; ++c) grid->setColumnWidth(c, widths[c]);

    progress = named(new QProgressBar(this), "progress");
    progress->hide();
    auto* status = named(new QStatusBar(this), "statusBar");
    status->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        panels_[i] =
            named(new QLabel(QString::fromUtf8(kPanelCaptions[i]), status), i ? "statusPanel2" : "statusPanel1");
        status->addWidget(panels_[i], 1);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(top);
    layout->addWidget(grid, 1);
    layout->addWidget(progress);
    layout->addWidget(status);
    resize(1000, 640);
    installEnterMovesOn(this);

    // Both ends start at today, so the first listing covers one day. showDay() overwrites them
    // before the window appears.
    const QDate today = QDate::currentDate();
    fromDate->setDate(today);
    toDate->setDate(today);

    connect(showButton, &QPushButton::clicked, this, &Tgiriscikisf::refresh);
    // Ticking lists again and unticking does not, so going from "Sonra" to "Önce" costs one
    // refresh. exclusive() made its connections earlier, in parametersPage(), and slots run in the
    // order connected, so the other box is already off when refresh() reads them.
    for (QCheckBox* b : {entryAfter, entryBefore, exitAfter, exitBefore})
        connect(b, &QCheckBox::toggled, this, [this](bool on) {
            if (on) refresh();
        });
    // For a scrolling view the position comes in viewport coordinates, so it is mapped from the
    // viewport and not from the grid, whose header would shift the menu.
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup->popup(grid->viewport()->mapToGlobal(at)); });
    connect(deleteAction, &QAction::triggered, this, &Tgiriscikisf::deleteSelected);
    connect(deleteAllAction, &QAction::triggered, this, &Tgiriscikisf::deleteAll);
    connect(deleteListedAction, &QAction::triggered, this, &Tgiriscikisf::deleteListed);
    connect(exportAction, &QAction::triggered, this, &Tgiriscikisf::exportList);
    connect(addAction, &QAction::triggered, this, &Tgiriscikisf::addPairs);
    connect(reportAction, &QAction::triggered, this, &Tgiriscikisf::printList);
    connect(changeAction, &QAction::triggered, this, &Tgiriscikisf::changeSelected);
}

QWidget* Tgiriscikisf::parametersPage() {
    auto* page = new QWidget(this);
    fromDate = named(new DateEdit(page), "fromDate");
    toDate = named(new DateEdit(page), "toDate");
    firstCard = named(new CardNumberField(session_, page), "firstCard");
    lastCard = named(new CardNumberField(session_, page), "lastCard");
    nameEdit = named(new TextBox(15, page), "nameEdit");
    entryTime = named(new ClockEdit(page), "entryTime");
    exitTime = named(new ClockEdit(page), "exitTime");
    entryAfter = named(new QCheckBox(QStringLiteral("Sonra"), page), "entryAfter");
    entryBefore = named(new QCheckBox(QStringLiteral("Önce"), page), "entryBefore");
    exitAfter = named(new QCheckBox(QStringLiteral("Sonra"), page), "exitAfter");
    exitBefore = named(new QCheckBox(QStringLiteral("Önce"), page), "exitBefore");
    exclusive(entryAfter, entryBefore);
    exclusive(exitAfter, exitBefore);
    missingBox = named(new QComboBox(page), "missingBox");
    // filter() casts the chosen index to passlist::Missing, so the lines must stay in the order of
    // that enum.
    missingBox->addItems({QStringLiteral("Tümü"), QStringLiteral("Girişte Kart Basmayanlar"),
                          QStringLiteral("Çıkışta Kart Basmayanlar"),
                          QStringLiteral("Girişte veya Çıkışta Kart Basmayanlar")});

    auto* g = new QGridLayout(page);
    g->addWidget(new QLabel(QStringLiteral("Tarih Başlangıç"), page), 0, 0);
    g->addWidget(fromDate, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tarih Bitiş"), page), 1, 0);
    g->addWidget(toDate, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Kart No Başlangıç"), page), 0, 2);
    g->addWidget(firstCard, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Kart No Bitiş"), page), 1, 2);
    g->addWidget(lastCard, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Adı"), page), 2, 0);
    g->addWidget(nameEdit, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Kart Basma"), page), 2, 2);
    g->addWidget(missingBox, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Giriş Saati"), page), 0, 4);
    g->addWidget(entryTime, 0, 5);
    g->addWidget(entryAfter, 0, 6);
    g->addWidget(entryBefore, 0, 7);
    g->addWidget(new QLabel(QStringLiteral("Çıkış Saati"), page), 1, 4);
    g->addWidget(exitTime, 1, 5);
    g->addWidget(exitAfter, 1, 6);
    g->addWidget(exitBefore, 1, 7);
    g->setColumnStretch(8, 1);
    return page;
}

QWidget* Tgiriscikisf::codesPage() {
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    // Holds the addresses of the member pointers, so the loop can create each box and store it in
    // its member.
    const std::pair<const char*, QComboBox**> boxes[] = {{"Firma", &companyBox},     {"Grubu", &groupBox},
                                                         {"Bölümü", &departmentBox}, {"Servis", &serviceBox},
                                                         {"Durum", &stateBox},       {"Görev", &dutyBox}};
    // Runs parallel to boxes; an entry moved in one has to be moved in the other.
    const char* const names[] = {"companyBox", "groupBox", "departmentBox", "serviceBox", "stateBox", "dutyBox"};
    for (int i = 0; i < 6; ++i) {
        *boxes[i].second = named(new QComboBox(page), names[i]);
        // Three filters to a row, two columns each: i = 4 ("Durum") goes to row 1, its label in
        // column 2 and its box in column 3.
        g->addWidget(new QLabel(QString::fromUtf8(boxes[i].first), page), i / 3, (i % 3) * 2);
        g->addWidget(*boxes[i].second, i / 3, (i % 3) * 2 + 1);
        (*boxes[i].second)->setMinimumWidth(150);
    }
    g->setColumnStretch(6, 1);
    return page;
}

QWidget* Tgiriscikisf::orderPage() {
    auto* page = new QWidget(this);
    orderBox = named(new QComboBox(page), "orderBox");
    // The index is cast to passlist::Order in filter(), so the lines must keep that enum's order.
    orderBox->addItems({QStringLiteral("Tarih, Saat, Kart No"), QStringLiteral("Kart No, Tarih, Saat"),
                        QStringLiteral("Ad Soyad, Tarih, Saat"), QStringLiteral("Bölüm, Tarih, Saat")});
    auto* row = new QHBoxLayout(page);
    row->addWidget(orderBox);
    row->addStretch();
    return page;
}

void Tgiriscikisf::fillCodes() {
    using namespace personnel::codetables;
    const std::pair<QComboBox*, const personnel::CodeTable*> tables[] = {
        {companyBox, &companies()}, {groupBox, &groups()}, {departmentBox, &departments()},
        {serviceBox, &services()},  {stateBox, &states()}, {dutyBox, &duties()}};
    form::attempt(this, [&] {
        for (const auto& [box, table] : tables) {
            // Refilling puts the box back on "Tümü", as the first item added to an empty combo box
            // becomes the current one. When a table cannot be read, its box offers just "Tümü" and
            // the boxes after it keep their former items.
            box->clear();
            // Added without data on purpose, since chosenCode() takes a line without data as no
            // filter.
            box->addItem(QStringLiteral("Tümü"));
            for (const personnel::CodeEntry& e : personnel::entries(session_.db(), *table))
                box->addItem(e.name, e.code);
        }
    });
}

// Narrows both ranges to one card and one day and then shows the window modally. The boxes must be
// set first, because exec() leads to showEvent(), whose refresh() reads them. The name, time and
// order boxes are left as they are.
void Tgiriscikisf::showDay(const QString& card, const QDate& day) {
    fromDate->setDate(day);
    toDate->setDate(day);
    firstCard->setText(card);
    lastCard->setText(card);
    exec();
}

void Tgiriscikisf::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only ADMIN may delete every pair.
    const bool admin = session_.user() == QLatin1String("ADMIN");
    // Reaches the context menu's twin through enabledChanged. refresh() does not touch this
    // action, so the state set here lasts while the window is open.
    deleteAllAction->setVisible(true);
    deleteAllAction->setEnabled(admin);
    // Must come before refresh(): it puts the code boxes back to "Tümü", and the listing has to
    // match what they show.
    fillCodes();
    refresh();
}

passlist::Filter Tgiriscikisf::filter() const {
    passlist::Filter f;
    f.from = fromDate->date();
    f.to = toDate->date();
    // An empty card box arrives as 0 at either end of the range.
    f.firstCard = cardOf(firstCard);
    f.lastCard = cardOf(lastCard);
    f.namePrefix = nameEdit->text();
    f.company = chosenCode(companyBox);
    f.group = chosenCode(groupBox);
    f.department = chosenCode(departmentBox);
    f.service = chosenCode(serviceBox);
    f.state = chosenCode(stateBox);
    f.duty = chosenCode(dutyBox);
    // A blank time sets no limit, whatever is ticked. The flag is true for "Önce"; with neither
    // box ticked it is false, the same as with "Sonra".
    if (!entryTime->isBlank()) f.entry = passlist::TimeLimit{entryTime->minutes(), entryBefore->isChecked()};
    if (!exitTime->isBlank()) f.exit = passlist::TimeLimit{exitTime->minutes(), exitBefore->isChecked()};
    // A combo box without a current line has index -1, which is raised to 0, the first choice. The
    // cast relies on the order in which the lines were added.
    f.missing = passlist::Missing(std::max(0, missingBox->currentIndex()));
    f.order = passlist::Order(std::max(0, orderBox->currentIndex()));
    return f;
}

void Tgiriscikisf::refresh() {
    // Read once, so that the two counts and the pages of the grid come from the same filter.
    const passlist::Filter f = filter();
    // Start at 0 so that the panels show 0 for a count that could not be read.
    int listed = 0, total = 0;
    form::attempt(this, [&] {
        listed = passlist::countListed(session_.db(), f);
        total = passlist::countAll(session_.db());
    });
    // Later pages are read while the user scrolls, so the source has its own copy of the filter. A
    // box changed in the meantime does not mix two filters in one list.
    Session& session = session_;
    model_->setSource(
        [&session, f](const Pair* after, int count) { return passlist::page(session.db(), f, after, count); });
    panels_[0]->setText(QString::fromUtf8(kPanelCaptions[0]) + QString::number(listed));
    panels_[1]->setText(QString::fromUtf8(kPanelCaptions[1]) + QString::number(total));
    grid->setCurrentRow(0);
    // The source is set by now, so this tells whether the new listing has at least one pair. The
    // three commands below work on listed pairs and are switched off without them; adding,
    // printing and exporting stay as they are.
    const bool any = model_->rowCount() > 0;
    for (QAction* a : {deleteAction, deleteListedAction, changeAction}) a->setEnabled(any);
}

// panel is 0 for the listed count and 1 for the total, and must be one of these.
QString Tgiriscikisf::statusText(int panel) const { return panels_[panel]->text(); }

bool Tgiriscikisf::allowed(const QString& key) {
    // Stays false when the right cannot be looked up, so a failure counts as a refusal.
    bool ok = false;
    form::attempt(this, [&] { ok = permitted(this, session_, key); });
    return ok;
}

// Called after the work is in the database. A failed write is shown to the user and the caller
// goes on.
void Tgiriscikisf::log(const QString& message) {
    QString error;
    if (!ActivityLog::write(session_.home(), session_.user(), kLogCode, message, &error))
        showFileError(this, ActivityLog::fileFor(session_.home(), session_.user()), error);
}

void Tgiriscikisf::deleteSelected() {
    // The row is tested before the right, so with no pair selected the command ends without a
    // message about permission.
    const Pair* selected = model_->recordAt(grid->currentRow());
    if (!selected || !allowed(kPairsRight)) return;
    // The pointer leads into the model's records; the copy does not depend on them while the
    // question is open, and it still serves the log line after the pair has been removed.
    const Pair p = *selected;
    if (!desk::ask(this, QStringLiteral("Uyarı"),
                   QStringLiteral("Seçili olan kaydı silmek istediğinizden emin misiniz ? ")))
        return;
    if (!form::attempt(this, [&] { passlist::remove(session_.db(), p); })) return;
    // A pair without an entry half is logged under its exit date.
    log(QStringLiteral("Giriş Çıkış Silme. Kart No : ") + p.card + QStringLiteral(" Tarih : ") +
        date(p.entryDate.isValid() ? p.entryDate : p.exitDate));
    refresh();
}

void Tgiriscikisf::deleteAll() {
    // The right, the question and the deletion each end the command when they fail, so the log
    // line stands for a deletion that was carried out.
    if (!allowed(kPairsRight)) return;
    if (!desk::ask(this, QStringLiteral("Uyarı"),
                   QStringLiteral("Tüm giriş ve çıkışları silmek istediğinizden emin misiniz ? ")))
        return;
    if (!form::attempt(this, [&] { passlist::removeAll(session_.db()); })) return;
    log(QStringLiteral("Tüm Giriş Çıkışlar Silindi..."));
    refresh();
}

void Tgiriscikisf::deleteListed() {
    if (model_->rowCount() == 0 || !allowed(kPairsRight)) return;
    if (!desk::ask(this, QStringLiteral("Uyarı"),
                   QStringLiteral("Listelenen giriş ve çıkışları silmek istediğinizden emin misiniz ?")))
        return;
    // Taken once, before events are processed, so that the deletion and the log line use the same
    // dates.
    const passlist::Filter f = filter();
    // One statement over the listed pairs; the bar shows that the work goes on.
    progress->setRange(0, 0);
    // A range of 0 to 0 makes the bar a busy indicator, as there are no steps to count.
    progress->show();
    // The deletion blocks the event loop, so without this the bar would not be painted until the
    // work was over.
    QApplication::processEvents();
    const bool removed = form::attempt(this, [&] { passlist::removeListed(session_.db(), f); });
    // Comes before the test, so that the bar also goes away after a failure.
    progress->hide();
    if (!removed) return;
    log(QStringLiteral("Listedeki Giriş Çıkışlar Silindi. Başlangıç Tarihi : ") + date(f.from) +
        QStringLiteral("Bitiş Tarihi : ") + date(f.to));
    refresh();
}

QString Tgiriscikisf::reportTemplate(passlist::Order order) {
    switch (order) {
    case passlist::Order::Date: return QStringLiteral("GirisCikisTarih.frf");
    case passlist::Order::Card: return QStringLiteral("GirisCikisPKNO.frf");
    case passlist::Order::Name: return QStringLiteral("GirisCikisADSOYAD.frf");
    case passlist::Order::Department: return QStringLiteral("GirisCikisBOLUM.frf");
    }
    // Reached by a value outside the four orders, which then gets the template for dates.
    return QStringLiteral("GirisCikisTarih.frf");
}

// Calls take for the filtered pairs in list order, holding one page at a time. It does not handle
// database errors, so callers run it inside form::attempt().
void Tgiriscikisf::eachListed(const std::function<void(const Pair&)>& take) {
    const passlist::Filter f = filter();
    constexpr int kPage = 1000;
    // A copy and not a pointer, because the page it comes from is destroyed before the next one is
    // read.
    std::optional<Pair> last;
    for (;;) {
        // A null pointer asks for the first page; after that the last pair seen marks where to go
        // on.
        const std::vector<Pair> page = passlist::page(session_.db(), f, last ? &*last : nullptr, kPage);
        for (const Pair& p : page) take(p);
        // A short page is the last one. 2300 pairs come as 1000, 1000 and 300, while 2000 need a
        // third, empty read. Returning here also protects page.back() below, which needs at least
        // one pair.
        if (int(page.size()) < kPage) return;
        last = page.back();
    }
}

void Tgiriscikisf::printList() {
    if (!allowed(kReportRight)) return;
    // The field names and the values given to addRow() below match by position, 13 of each.
    report::DataSet rows({QStringLiteral("PKNO"), QStringLiteral("AD"), QStringLiteral("SOYAD"),
                          QStringLiteral("GTARIH"), QStringLiteral("GSAAT"), QStringLiteral("GTUR"),
                          QStringLiteral("TUS1"), QStringLiteral("CTARIH"), QStringLiteral("CSAAT"),
                          QStringLiteral("CTUR"), QStringLiteral("TUS2"), QStringLiteral("GRUP"),
                          QStringLiteral("BOLUM")});
    const bool read = form::attempt(this, [&] {
        eachListed([&rows](const Pair& p) {
            rows.addRow({p.card, p.firstName, p.surname, date(p.entryDate), p.entryTime, p.entryKind, p.entryKey,
                         date(p.exitDate), p.exitTime, p.exitKind, p.exitKey, p.group, p.department});
        });
    });
    // After a failed read nothing is previewed, so a half-filled report is not shown.
    if (!read) return;
    report::DataSets data;
    // rows is moved into data here and must not be used afterwards.
    data.bind(QStringLiteral("GirisCikis"), std::move(rows));
    // The template follows the chosen order.
    TRPreviewF::previewTemplate(this, session_.home(), reportTemplate(filter().order), data);
}

void Tgiriscikisf::exportList() {
    if (!allowed(kReportRight)) return;
    report::SpreadsheetExport how;
    how.defaultFileName = QStringLiteral("Giris_Cikis.xls");
    how.fileWord = QStringLiteral("dosyayı");
    // The captions match the cells of each row by position, so a new column has to go into both at
    // the same place.
    const QStringList captions{
        QStringLiteral("Kart No"),      QStringLiteral("Adı"),          QStringLiteral("Soyadı"),
        QStringLiteral("Giriş Tarihi"), QStringLiteral("Giriş Saati"),  QStringLiteral("Giriş Türü"),
        QStringLiteral("Giriş Tuşu"),   QStringLiteral("Çıkış Tarihi"), QStringLiteral("Çıkış Saati"),
        QStringLiteral("Çıkış Türü"),   QStringLiteral("Çıkış Tuşu"),   QStringLiteral("Grubu"),
        QStringLiteral("Bölümü")};
    // The listed pairs read a page at a time, as the grid reads them.
    std::vector<QStringList> rows;
    // All pairs are read before the export begins, so a database error ends the command before
    // exportToSpreadsheet() is called.
    if (!form::attempt(this, [&] {
            eachListed([&rows](const Pair& p) {
                rows.push_back({p.card, p.firstName, p.surname, date(p.entryDate), p.entryTime, p.entryKind, p.entryKey,
                                date(p.exitDate), p.exitTime, p.exitKind, p.exitKey, p.group, p.department});
            });
        }))
        return;
    size_t next = 0;
    // The callback hands over one row per call and returns false once next reaches the end. Each
    // row is moved out, so the rows can be gone through once.
    report::exportToSpreadsheet(this, how, captions, [&](QStringList& cells) {
        if (next == rows.size()) return false;
        cells = std::move(rows[next++]);
        return true;
    });
}

void Tgiriscikisf::addPairs() {
    if (!allowed(kPairsRight)) return;
    Tgceklef window(session_, this);
    // The selected row's person is chosen already.
    if (const Pair* p = model_->recordAt(grid->currentRow())) window.persons->choose(p->card, p->firstName, p->surname);
    // The outcome is not looked at: the list is read again even when the window was closed without
    // adding.
    window.exec();
    refresh();
}

void Tgiriscikisf::changeSelected() {
    // Kept as a number because refresh() goes back to row 0 and starts the model afresh. For row
    // 450 with pages of 200, three pages must be read before it can be current again.
    const int row = grid->currentRow();
    const Pair* selected = model_->recordAt(row);
    if (!selected || !allowed(kPairsRight)) return;
    // The window takes its own copy of the pair, so it does not depend on the model's record while
    // it is open.
    Tgcduzeltf window(session_, *selected, this);
    window.exec();
    refresh();
    // Back to the remembered row.
    if (!model_->fetchUpTo(row)) return;
    // This restores the position and not the pair: a changed time or date may have moved the pair
    // elsewhere in the order. When the row can no longer be reached, the first row stays current.
    grid->setCurrentRow(row);
}
