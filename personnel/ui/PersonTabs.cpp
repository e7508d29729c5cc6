/*
 * Shows one person's passes, leaves, extras, timesheet and payments on five tabs, each with its
 * own period choice. setPerson fills the period boxes and date ranges and reloads every tab. Later
 * a chosen period, the show button, the day filter or a finished command leads back to reload,
 * which queries one tab, replaces its rows and ends in updateCommands. While person_ is empty the
 * lists are empty and the add and payment buttons are off. buildTimesheetColumns has to run before
 * setPerson, because the timesheet query and the payment rows use the fields_ it reads.
 */
#include "PersonTabs.h"

#include "Named.h"

#include "app/core/ActivityLog.h"
#include "app/core/Session.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/Desktop.h"
#include "app/ui/FileError.h"
#include "app/ui/Permission.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/Form.h"
#include "attendance/PassList.h"
#include "data/Connection.h"
#include "definitions/ui/TIzinDuzeltF.h"
#include "definitions/ui/TIzinEkleF.h"
#include "payroll/ui/TOdemeF.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kPassesRight = QStringLiteral("GIRCIK");
const QString kLeavesRight = QStringLiteral("IZIN");
const QString kExtrasRight = QStringLiteral("EKKK");
// Used by log(), which only the two pass deletions call; leaves and extras are deleted without a
// log entry.
constexpr int kPassLogCode = 2;

// Indexed by Tab, so the order must follow the enum. The texts are UTF-8 and are decoded with
// fromUtf8 where the tabs are added.
const char* const kTabCaptions[] = {"Giriş ve Çıkışları", "İzinler", "Ek Kazanç Ve Kesintiler", "Bilgi", "Ödemeler"};

QPushButton* button(QWidget* parent, const QString& text, const QString& name, const QString& hint = {}) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Keeps Enter in a surrounding dialog from pressing one of these buttons, some of which delete
    // records.
    b->setAutoDefault(false);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

// "#,##0.00;; ": an amount with two decimals, a zero as blank; nothing when empty.
QString amountText(const db::Value& v) {
    if (v.isNull()) return {};
    const double d = v.toDouble();
    // Only an exact zero is blank; 0.004 still shows as "0,00".
    return d == 0 ? QString() : turkish::locale().toString(d, 'f', 2);
}

QString listed(const QDate& d) { return turkish::listDate(d); }

template <class R> using Col = GridColumn<R>;

}  // namespace

// The payments tab has no date boxes, so its range is two null dates; showPayments works from the
// period's name instead.
personfile::Range PersonTabs::PeriodBar::range() const {
    return {from ? from->date() : QDate(), to ? to->date() : QDate()};
}

// The order matters: models before the grids that show them, grids and command buttons before the
// pages that lay them out, and the pages before the connections, since page() and paymentsPage()
// create the period boxes, show buttons and paymentButton that are connected and updated at the
// end.
PersonTabs::PersonTabs(Session& session, QWidget* parent) : QTabWidget(parent), session_(session) {
    setObjectName(QStringLiteral("personTabs"));
    using personfile::Extra;
    using personfile::Leave;
    using personfile::Pass;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto centre = Qt::AlignCenter;
    passModel =
        new PassModel({Col<Pass>(QStringLiteral("Giriş Tarihi"), [](const Pass& p) { return listed(p.entryDate); }),
                       Col<Pass>(
                           QStringLiteral("Giriş Saati"), [](const Pass& p) { return p.entryTime; }, {}, centre),
                       Col<Pass>(
                           QStringLiteral("Tür"), [](const Pass& p) { return p.entryKind; }, {}, centre),
                       Col<Pass>(
                           QStringLiteral("Tuş"), [](const Pass& p) { return p.entryKey; }, {}, centre),
                       Col<Pass>(QStringLiteral("Çıkış Tarihi"), [](const Pass& p) { return listed(p.exitDate); }),
                       Col<Pass>(
                           QStringLiteral("Çıkış Saati"), [](const Pass& p) { return p.exitTime; }, {}, centre),
                       Col<Pass>(
                           QStringLiteral("Tür"), [](const Pass& p) { return p.exitKind; }, {}, centre),
                       Col<Pass>(
                           QStringLiteral("Tuş"), [](const Pass& p) { return p.exitKey; }, {}, centre)},
                      200, this);
    leaveModel = new LeaveModel({Col<Leave>(QStringLiteral("Tarih"), [](const Leave& l) { return listed(l.day); }),
                                 Col<Leave>(
                                     QStringLiteral("Baş. Saat"), [](const Leave& l) { return l.start; }, {}, centre),
                                 Col<Leave>(
                                     QStringLiteral("Bit. Saat"), [](const Leave& l) { return l.end; }, {}, centre),
                                 Col<Leave>(
                                     QStringLiteral("Süre"), [](const Leave& l) { return l.duration; }, {}, centre),
                                 Col<Leave>(QStringLiteral("Tip"), [](const Leave& l) { return l.kind; }),
                                 Col<Leave>(QStringLiteral("Mazeret"), [](const Leave& l) { return l.excuse; })},
                                200, this);
    extraModel =
        new ExtraModel({Col<Extra>(QStringLiteral("İşlem Tar."), [](const Extra& e) { return listed(e.day); }),
                        Col<Extra>(QStringLiteral("Ver. Tar."), [](const Extra& e) { return listed(e.issued); }),
                        Col<Extra>(QStringLiteral("Türü"), [](const Extra& e) { return e.typeName; }),
                        // "#,###.00"
                        Col<Extra>(
                            QStringLiteral("Miktar"),
                            [](const Extra& e) { return turkish::locale().toString(e.amount, 'f', 2); }, {}, right)},
                       200, this);
    // Starts without columns; they depend on the payroll fields in the database and are set by
    // buildTimesheetColumns.
    dayModel = new DayModel({}, 200, this);
    for (LazyGridBase* m : std::initializer_list<LazyGridBase*>{passModel, leaveModel, extraModel, dayModel})
        m->reportErrorsTo(this);

    // Four grids for the first four tabs; the payments tab has its own table widget instead of a
    // model.
    for (int t = 0; t < 4; ++t) {
        QAbstractItemModel* models[] = {passModel, leaveModel, extraModel, dayModel};
        grid[t] = makeGrid(models[t]);
    }
    grid[Passes]->setObjectName(QStringLiteral("passGrid"));
    grid[Leaves]->setObjectName(QStringLiteral("leaveGrid"));
    grid[Extras]->setObjectName(QStringLiteral("extraGrid"));
    grid[Timesheet]->setObjectName(QStringLiteral("dayGrid"));
    // Sets widths from the left. Leaves and extras name one column fewer than they have, because
    // makeGrid lets the last column stretch.
    const auto widths = [](QTableView* g, std::initializer_list<int> w) {
        int c = 0;
        for (int width : w) g->setColumnWidth(c++, width);
    };
    widths(grid[Passes], {118, 72, 36, 36, 118, 72, 36, 36});
    widths(grid[Leaves], {118, 70, 70, 60, 80});
    widths(grid[Extras], {118, 118, 160});

    dayFilter = named(new QComboBox(this), "dayFilter");
    dayFilter->addItems(personfile::dayFilterItems());

    const char* prefixes[] = {"pass", "leave", "extra"};
    // The object names are put together from prefix and command, for example "passAddButton" or
    // "extraDeleteAllButton".
    for (int t = 0; t < 3; ++t) {
        const QString p = QString::fromLatin1(prefixes[t]);
        commands[t].add = button(this, QStringLiteral("&Yeni Ekle"), p + QStringLiteral("AddButton"),
                                 t == Extras ? QStringLiteral("Ek Kazanç ve Kesinti Girişi") : QString());
        commands[t].change = button(this, QStringLiteral("&Değiştir"), p + QStringLiteral("ChangeButton"));
        commands[t].remove = button(this, QStringLiteral("&Sil"), p + QStringLiteral("DeleteButton"));
        commands[t].removeAll = button(this, QStringLiteral("Tü&münü Sil"), p + QStringLiteral("DeleteAllButton"));
    }

    addTab(page(Passes, grid[Passes]), QString::fromUtf8(kTabCaptions[Passes]));
    addTab(page(Leaves, grid[Leaves]), QString::fromUtf8(kTabCaptions[Leaves]));
    addTab(page(Extras, grid[Extras]), QString::fromUtf8(kTabCaptions[Extras]));
    addTab(page(Timesheet, grid[Timesheet], dayFilter), QString::fromUtf8(kTabCaptions[Timesheet]));
    addTab(paymentsPage(), QString::fromUtf8(kTabCaptions[Payments]));

    for (int t = 0; t < 5; ++t) {
        // The activated signal comes only from the user's own choice, so the selections made by
        // setPerson and choosePeriod do not come back here.
        connect(bar[t].period, &QComboBox::activated, this,
                [this, t](int) { choosePeriod(Tab(t), bar[t].period->currentText()); });
        // The payments tab has no show button.
        if (bar[t].show) connect(bar[t].show, &QPushButton::clicked, this, [this, t] { reload(Tab(t)); });
    }
    // Connected only now because filling the box selects its first item; a reload at that point
    // would reach grids and buttons that did not exist yet.
    connect(dayFilter, &QComboBox::currentIndexChanged, this, [this] { reload(Timesheet); });

    connect(commands[Passes].add, &QPushButton::clicked, this, &PersonTabs::addPasses);
    connect(commands[Passes].change, &QPushButton::clicked, this, &PersonTabs::changePass);
    // A double click arrives even while the change button is disabled, which is why changePass
    // repeats the tests for a record, a person and a dialog itself. The same holds for leaves and
    // extras.
    connect(grid[Passes], &QTableView::doubleClicked, this, &PersonTabs::changePass);
    connect(commands[Passes].remove, &QPushButton::clicked, this, &PersonTabs::removePass);
    connect(commands[Passes].removeAll, &QPushButton::clicked, this, &PersonTabs::removeAllPasses);
    connect(commands[Leaves].add, &QPushButton::clicked, this, &PersonTabs::addLeave);
    connect(commands[Leaves].change, &QPushButton::clicked, this, &PersonTabs::changeLeave);
    connect(grid[Leaves], &QTableView::doubleClicked, this, &PersonTabs::changeLeave);
    connect(commands[Leaves].remove, &QPushButton::clicked, this, &PersonTabs::removeLeave);
    connect(commands[Leaves].removeAll, &QPushButton::clicked, this, &PersonTabs::removeAllLeaves);
    connect(commands[Extras].add, &QPushButton::clicked, this, &PersonTabs::addExtra);
    connect(commands[Extras].change, &QPushButton::clicked, this, &PersonTabs::changeExtra);
    connect(grid[Extras], &QTableView::doubleClicked, this, &PersonTabs::changeExtra);
    connect(commands[Extras].remove, &QPushButton::clicked, this, &PersonTabs::removeExtra);
    connect(commands[Extras].removeAll, &QPushButton::clicked, this, &PersonTabs::removeAllExtras);
    connect(paymentButton, &QPushButton::clicked, this, &PersonTabs::pay);
    // No person is set yet, so this starts with the commands disabled.
    updateCommands();
}

// Read-only grid with one whole row selected at a time, since the change and delete commands work
// on a single current record.
QTableView* PersonTabs::makeGrid(QAbstractItemModel* model) {
    auto* g = new QTableView(this);
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Builds a tab with period, date range, show button and list, and stores the boxes in bar[t] for
// range() and reload. The tabs before Timesheet also get their four command buttons, which must
// exist by now. The payments tab is built by paymentsPage instead.
QWidget* PersonTabs::page(Tab t, QWidget* list, QWidget* extra) {
    auto* w = new QWidget(this);
    const char* prefixes[] = {"pass", "leave", "extra", "day", "payment"};
    const QString p = QString::fromLatin1(prefixes[t]);
    PeriodBar& b = bar[t];
    b.period = new QComboBox(w);
    b.period->setObjectName(p + QStringLiteral("Period"));
    b.period->setMinimumContentsLength(14);
    b.from = new DateEdit(w);
    b.from->setObjectName(p + QStringLiteral("From"));
    b.to = new DateEdit(w);
    b.to->setObjectName(p + QStringLiteral("To"));
    b.show = button(w, QStringLiteral("Seçili Tarihi Göster"), p + QStringLiteral("ShowButton"));

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Dönem Adı"), w), 0, 0);
    top->addWidget(b.period, 0, 1, 1, 3);
    top->addWidget(new QLabel(QStringLiteral("Tarih Aralığı"), w), 1, 0);
    top->addWidget(b.from, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("İle"), w), 1, 2);
    top->addWidget(b.to, 1, 3);
    top->addWidget(b.show, 1, 4);
    // The day filter takes the free cell above the show button.
    if (extra) top->addWidget(extra, 0, 4);
    // An empty sixth column takes up the spare width, so the boxes stay together on the left.
    top->setColumnStretch(5, 1);

    auto* v = new QVBoxLayout(w);
    v->addLayout(top);
    v->addWidget(list, 1);
    if (t < Timesheet) {
        auto* row = new QHBoxLayout;
        row->addStretch();
        for (QPushButton* c : {commands[t].add, commands[t].change, commands[t].remove, commands[t].removeAll}) {
            // The buttons were created as children of the tab widget; from here on they belong to
            // the page and show and hide with it.
            c->setParent(w);
            row->addWidget(c);
        }
        v->addLayout(row);
    }
    return w;
}

// Sets only the period box of its bar; from, to and show stay unset, and the code that loops over
// the bars tests for that.
QWidget* PersonTabs::paymentsPage() {
    auto* w = new QWidget(this);
    PeriodBar& b = bar[Payments];
    b.period = named(new QComboBox(w), "paymentPeriod");
    b.period->setMinimumContentsLength(14);

    paymentGrid = named(new QTableWidget(0, 4, w), "paymentGrid");
    paymentGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Bordro Alanları"), QStringLiteral("Gün"), QStringLiteral("Saat"), QStringLiteral("Ücret")});
    paymentGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    paymentGrid->setSelectionMode(QAbstractItemView::NoSelection);
    paymentGrid->verticalHeader()->hide();
    paymentGrid->verticalHeader()->setDefaultSectionSize(paymentGrid->fontMetrics().height() + 4);
    const int widths[] = {130, 40, 60, 90};
    for (int c = 0; c < 4; ++c) paymentGrid->setColumnWidth(c, widths[c]);

    auto* sums = new QGroupBox(QStringLiteral(" Toplamlar "), w);
    auto* form = new QFormLayout(sums);
    form->setVerticalSpacing(1);
    // These texts are also the keys by which showPayments finds the labels through totalValue. A
    // caption changed here must be changed there too, down to the trailing space of "Ödenecek ".
    const char* const captions[] = {"Normal Çalışma Toplamı",
                                    "Ek Kesinti",
                                    "Ek Kazanç",
                                    "Yol Parası",
                                    "Yemek Parası",
                                    "Devir",
                                    "Ödenecek ",
                                    "Ödenen Maaş",
                                    "Kalan Ödeme",
                                    "Mesai",
                                    "Ödenen Mesai",
                                    "Kalan Mesai",
                                    "Ödenecek Net Tutar"};
    int i = 0;
    for (const char* c : captions) {
        auto* value = new QLabel(sums);
        // Gives total0 to total12, in the order of the captions.
        value->setObjectName(QStringLiteral("total%1").arg(i++));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Reserves room for hours, days and an amount on one line, so the box need not grow when
        // figures of that length arrive.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("000:00  000  0.000.000,00")));
        // Room above the capitals for the dots of "Ö" and "İ".
        auto* caption = new QLabel(QString::fromUtf8(c), sums);
        caption->setMinimumHeight(caption->fontMetrics().height() + 4);
        // Same height as the caption, so that both texts of a row stay level.
        value->setMinimumHeight(caption->minimumHeight());
        form->addRow(caption, value);
        totals_.push_back({QString::fromUtf8(c), value});
    }
    paymentButton = button(w, QStringLiteral("Maaş ve Mesai Ödemesi"), QStringLiteral("paymentButton"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Dönem Adı"), w));
    top->addWidget(b.period);
    top->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(sums);
    right->addWidget(paymentButton);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(paymentGrid, 1);
    body->addLayout(right);
    auto* v = new QVBoxLayout(w);
    v->addLayout(top);
    v->addLayout(body, 1);
    return w;
}

// Compares the exact text and returns null for an unknown caption.
QLabel* PersonTabs::totalValue(const QString& caption) const {
    for (const auto& [c, label] : totals_)
        if (c == caption) return label;
    return nullptr;
}

// The buttons must be refreshed because updateCommands enables some of them only when their dialog
// is present.
void PersonTabs::setDialogs(Dialogs d) {
    dialogs_ = std::move(d);
    updateCommands();
}

// Lays out the timesheet as the date, one column per payroll field, eight figures and SSK; ten
// fields make 1 + 10 + 8 + 1 = 20 columns. It does not load rows, so the timesheet has to be
// reloaded afterwards if the fields changed.
void PersonTabs::buildTimesheetColumns() {
    // If the read throws, the assignment does not happen and fields_ keeps what it held before.
    form::attempt(this, [&] { fields_ = db::payroll::fields(session_.db()); });
    using personfile::Day;
    std::vector<Col<Day>> columns;
    columns.emplace_back(QStringLiteral("TARIH"), [](const Day& d) { return listed(d.day); });
    // Colours the column added last, so it has to be called right after each emplace_back. It asks
    // for back() anew each time because the vector may move its elements as it grows.
    const auto onBlack = [&columns] {
        Col<Day>& c = columns.back();
        c.colour = [](const Day&) { return QColor(Qt::green); };
        c.background = QColor(Qt::black);
    };
    for (size_t k = 0; k < fields_.size(); ++k) {
        columns.emplace_back(
            fields_[k].shortName, [k](const Day& d) { return d.fieldHours.value(int(k)); }, GridColumn<Day>::Value{},
            Qt::AlignCenter);
        onBlack();
    }
    const char* const figures[] = {"Dvms.", "Geç K.", "Eksik", "Erken", "D.Cez.", "Gec. C.", "Eks.C.", "Er.Cez."};
    for (int f = 0; f < 8; ++f) {
        columns.emplace_back(
            QString::fromUtf8(figures[f]), [f](const Day& d) { return d.figures.value(f); }, GridColumn<Day>::Value{},
            Qt::AlignCenter);
        onBlack();
    }
    // A day without an SSK value gives an empty cell rather than 0.
    columns.emplace_back(
        QStringLiteral("SSK"), [](const Day& d) { return d.ssk ? QString::number(*d.ssk) : QString(); },
        GridColumn<Day>::Value{}, Qt::AlignCenter);
    columns.back().colour = [](const Day&) { return QColor(Qt::black); };
    columns.back().background = QColor(Qt::white);
    dayModel->setColumns(std::move(columns));
    QTableView* g = grid[Timesheet];
    // makeGrid turned stretching on; here it would widen the narrow SSK column. The widths come
    // after setColumns because the columns must exist first.
    g->horizontalHeader()->setStretchLastSection(false);
    g->setColumnWidth(0, 118);
    for (int c = 1; c < dayModel->columnCount(); ++c) g->setColumnWidth(c, 54);
}

// Makes person the subject of all tabs; none empties them. The period containing today is chosen
// on every tab at once, and its range goes into the date boxes.
void PersonTabs::setPerson(const std::optional<Person>& person, const QDate& today) {
    person_ = person;
    QStringList names;
    std::optional<personfile::Period> current;
    if (person_)
        form::attempt(this, [&] {
            const std::optional<int> group = personfile::groupOf(session_.db(), person_->card);
            names = personfile::periodNames(session_.db(), group);
            current = personfile::periodOn(session_.db(), group, today);
        });
    // Also runs without a current period, when nothing was found or the read failed; rangeOf then
    // has only today to go by.
    const personfile::Range range = personfile::rangeOf(current, today);
    for (PeriodBar& b : bar) {
        // Clearing and refilling would otherwise send index changes for half-filled boxes.
        const QSignalBlocker block(b.period);
        b.period->clear();
        b.period->addItems(names);
        // With no current period, or one whose name is not in the list, the index is -1 and the
        // box shows no choice.
        b.period->setCurrentIndex(current ? int(names.indexOf(current->name)) : -1);
        if (b.from) {
            b.from->setDate(range.from);
            b.to->setDate(range.to);
        }
    }
    // Comes last, because reload reads the date ranges and the payments tab reads the text of its
    // period box.
    reloadAll();
}

// Selects the named period on one tab, moves the date boxes to its range and reloads that tab. The
// other tabs keep their own period.
void PersonTabs::choosePeriod(Tab t, const QString& name) {
    {
        // The box is set first because showPayments reads the name back from it. When the choice
        // came from the box itself this changes nothing; a name not in the list clears the
        // selection.
        const QSignalBlocker block(bar[t].period);
        bar[t].period->setCurrentIndex(bar[t].period->findText(name));
    }
    std::optional<personfile::Period> p;
    form::attempt(this, [&] { p = personfile::periodNamed(session_.db(), name); });
    if (bar[t].from) {
        const personfile::Range r = personfile::rangeOf(p, QDate::currentDate());
        bar[t].from->setDate(r.from);
        bar[t].to->setDate(r.to);
    }
    reload(t);
}

void PersonTabs::reloadAll() {
    for (int t = 0; t < 5; ++t) reload(Tab(t));
}

// Each case starts with empty rows and fills them only when there is a person. A failed query
// therefore leaves an empty list, not the rows of the previous person or range.
void PersonTabs::reload(Tab t) {
    const QString card = person_ ? person_->card : QString();
    const personfile::Range r = bar[t].range();
    db::Connection& db = session_.db();
    switch (t) {
    case Passes: {
        std::vector<personfile::Pass> rows;
        if (person_) form::attempt(this, [&] { rows = personfile::passes(db, card, r); });
        passModel->setRecords(std::move(rows));
        break;
    }
    case Leaves: {
        std::vector<personfile::Leave> rows;
        if (person_) form::attempt(this, [&] { rows = personfile::leavesIn(db, card, r); });
        leaveModel->setRecords(std::move(rows));
        break;
    }
    case Extras: {
        std::vector<personfile::Extra> rows;
        if (person_) form::attempt(this, [&] { rows = personfile::extrasIn(db, card, r); });
        extraModel->setRecords(std::move(rows));
        break;
    }
    case Timesheet: {
        std::vector<personfile::Day> rows;
        if (person_)
            form::attempt(this, [&] {
                // An empty filter box has index -1, which is raised to 0, the first filter.
                // fields_ is the list the columns were built from, so the hours can be matched to
                // them by index.
                rows = personfile::days(db, card, r, personfile::DayFilter(std::max(0, dayFilter->currentIndex())),
                                        fields_);
            });
        dayModel->setRecords(std::move(rows));
        break;
    }
    case Payments: showPayments(); break;
    }
    // Makes the first row current, so the change and delete commands have a record to work on. The
    // test on t comes first because payments has no entry in grid.
    if (t < 4 && dynamic_cast<LazyGridBase*>(grid[t]->model())->rowCount() > 0)
        grid[t]->setCurrentIndex(grid[t]->model()->index(0, 0));
    // Has to follow the new rows, since the buttons depend on the row counts.
    updateCommands();
}

// Looks the period up by name and reads one row of totals between its start and end. Without a
// person, a period or totals the captions stay and the figures come from null values. The net
// amount is the remaining salary plus the remaining overtime: NCKALAN 1500 and FMKALAN 250 show as
// "1.750,00".
void PersonTabs::showPayments() {
    std::optional<db::Row> row;
    if (person_)
        form::attempt(this, [&] {
            const auto p = personfile::periodNamed(session_.db(), bar[Payments].period->currentText());
            if (p) row = personfile::periodTotals(session_.db(), person_->card, p->start, p->end);
        });
    const auto value = [&](const QString& column) {
        try {
            return row ? (*row)[column] : db::Value();
        } catch (const db::DbError&) {
            return db::Value();  // a payroll field added after the row was read
        }
    };
    const auto text = [&](const char* column) { return value(QString::fromLatin1(column)).toString(); };
    const auto amount = [&](const char* column) { return amountText(value(QString::fromLatin1(column))); };

    // One row per payroll field, then the eight fixed rows.
    struct Line {
        QString caption, days, hours, amount;
    };
    std::vector<Line> lines;
    // The field's code completes the column names: code 3 reads GUN3, SAAT3 and UCRET3. A field of
    // kind "M" shows no days.
    for (const db::payroll::Field& f : fields_) {
        const QString k = QString::number(f.code);
        lines.push_back({f.name, f.kind == QLatin1String("M") ? QString() : value(QStringLiteral("GUN") + k).toString(),
                         value(QStringLiteral("SAAT") + k).toString(), amountText(value(QStringLiteral("UCRET") + k))});
    }
    lines.push_back({QStringLiteral("Devamsızlık"), text("DEVG"), text("DEVS"), amount("DEVU")});
    lines.push_back({QStringLiteral("Geç Kalma"), text("GECG"), text("GECS"), amount("GECU")});
    lines.push_back({QStringLiteral("Eksik Süre"), text("EKG"), text("EKS"), amount("EKU")});
    lines.push_back({QStringLiteral("Erken Çıkma"), text("ERG"), text("ERS"), amount("ERU")});
    // The four penalty rows have hours and an amount but leave the days empty.
    lines.push_back({QStringLiteral("Devamsızlık Ceza"), {}, text("DEVCEZAS"), amount("DEVCEZAU")});
    lines.push_back({QStringLiteral("Geç Kalma Ceza"), {}, text("GECCEZAS"), amount("GECCEZAU")});
    lines.push_back({QStringLiteral("Eksik Süre Ceza"), {}, text("EKCEZAS"), amount("EKCEZAU")});
    lines.push_back({QStringLiteral("Erken Çıkma Ceza"), {}, text("ERCEZAS"), amount("ERCEZAU")});
    // Rows left from an earlier, longer list are dropped here; setItem below replaces and frees
    // the old cells of the others.
    paymentGrid->setRowCount(int(lines.size()));
    for (int r = 0; r < int(lines.size()); ++r) {
        const Line& l = lines[size_t(r)];
        const QString cells[] = {l.caption, l.days, l.hours, l.amount};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::Alignment(c == 0   ? Qt::AlignLeft | Qt::AlignVCenter
                                                 : c == 1 ? Qt::AlignCenter
                                                          : Qt::AlignRight | Qt::AlignVCenter));
            paymentGrid->setItem(r, c, item);
        }
    }

    // An unknown caption is passed over without a message, so a spelling that differs from the one
    // in paymentsPage leaves its label unchanged.
    const auto set = [&](const char* caption, const QString& shown) {
        if (QLabel* l = totalValue(QString::fromUtf8(caption))) l->setText(shown);
    };
    // Skips empty parts, so "160:00", "" and "5.000,00" give "160:00   5.000,00" with no gap for
    // the missing days.
    const auto joined = [](const QStringList& parts) {
        QStringList kept;
        for (const QString& p : parts)
            if (!p.isEmpty()) kept << p;
        return kept.join(QStringLiteral("   "));
    };
    set("Normal Çalışma Toplamı", joined({text("NCSAAT"), text("NCGUN"), amount("NCUCRET")}));
    set("Ek Kesinti", amount("EKKES"));
    set("Ek Kazanç", amount("EKKAZ"));
    set("Yol Parası", amount("YOLU"));
    set("Yemek Parası", amount("YEMEKU"));
    set("Devir", amount("DEVIR"));
    set("Ödenecek ", amount("NCMAAS"));
    set("Ödenen Maaş", amount("NCODENEN"));
    set("Kalan Ödeme", amount("NCKALAN"));
    set("Mesai", joined({text("FMSAAT"), amount("FMUCRET")}));
    set("Ödenen Mesai", amount("FMODENEN"));
    set("Kalan Mesai", amount("FMKALAN"));
    set("Ödenecek Net Tutar",
        row ? amountText(value(QStringLiteral("NCKALAN")).toDouble() + value(QStringLiteral("FMKALAN")).toDouble())
            : QString());
}

// Adding needs a person; changing and deleting need at least one row. The lines after the loop
// narrow this for commands that open a dialog handed in by setDialogs, so they must stay after it.
// Leaves need no such line, as their dialogs are created here.
void PersonTabs::updateCommands() {
    const bool someone = person_.has_value();
    const LazyGridBase* models[] = {passModel, leaveModel, extraModel};
    for (int t = 0; t < 3; ++t) {
        const bool rows = models[t]->rowCount() > 0;
        commands[t].change->setEnabled(rows);
        commands[t].remove->setEnabled(rows);
        commands[t].removeAll->setEnabled(rows);
        commands[t].add->setEnabled(someone);
    }
    // The dialogs of other windows, while they are part of the program.
    commands[Passes].add->setEnabled(someone && bool(dialogs_.addPasses));
    commands[Passes].change->setEnabled(passModel->rowCount() > 0 && bool(dialogs_.changePass));
    commands[Extras].add->setEnabled(someone && bool(dialogs_.addExtra));
    commands[Extras].change->setEnabled(extraModel->rowCount() > 0 && bool(dialogs_.changeExtra));
    paymentButton->setEnabled(someone);
}

// Stays false when the permission check itself throws, so a failed check refuses the command.
bool PersonTabs::allowed(const QString& key) {
    bool ok = false;
    form::attempt(this, [&] { ok = permitted(this, session_, key); });
    return ok;
}

// Called after the deletion has succeeded; a log that cannot be written is reported but undoes
// nothing.
void PersonTabs::log(const QString& text) {
    QString error;
    if (!ActivityLog::write(session_.home(), session_.user(), kPassLogCode, text, &error))
        showFileError(this, ActivityLog::fileFor(session_.home(), session_.user()), error);
}

// Gives -1 when no row is current; callers test the record they get back for null.
int PersonTabs::currentRow(Tab t) const { return grid[t]->currentIndex().row(); }

// Goes back to a row after reload has jumped to the first one. If row 7 was current and only five
// rows are left, row 4 is chosen, the last one.
void PersonTabs::keepRow(Tab t, int row) {
    QAbstractItemModel* m = grid[t]->model();
    if (m->rowCount() == 0) return;
    grid[t]->setCurrentIndex(m->index(std::clamp(row, 0, m->rowCount() - 1), 0));
}

// ---- "Giriş ve Çıkışları" ----

void PersonTabs::changePass() {
    const personfile::Pass* p = passModel->recordAt(currentRow(Passes));
    // The permission is checked last, so it is asked for only when there is a record and a dialog
    // to use it.
    if (!p || !person_ || !dialogs_.changePass || !allowed(kPassesRight)) return;
    // Remembered before the reload, which makes the first row current.
    const int row = currentRow(Passes);
    dialogs_.changePass(this, *person_, *p);
    reload(Passes);
    keepRow(Passes, row);
}

void PersonTabs::removePass() {
    const personfile::Pass* p = passModel->recordAt(currentRow(Passes));
    if (!p || !person_ || !allowed(kPassesRight)) return;
    if (!desk::ask(this, QStringLiteral("Uyarı"),
                   person_->firstName + QLatin1Char(' ') + person_->surname +
                       QStringLiteral(" İsimli personelin seçili güne ait giriş-çıkışını silmek istediğinizden emin "
                                      "misiniz ?")))
        return;
    // The pass is identified by card, sira and both dates and times, copied from the record before
    // anything is deleted.
    passlist::Pair pair;
    pair.card = p->card;
    pair.sira = p->sira;
    pair.entryDate = p->entryDate;
    pair.entryMinute = p->entryMinute;
    pair.exitDate = p->exitDate;
    pair.exitMinute = p->exitMinute;
    const QString entryDate = turkish::shortDate(p->entryDate);
    // Only a deletion that went through is logged.
    if (form::attempt(this, [&] { passlist::remove(session_.db(), pair); }))
        log(QStringLiteral("Giriş Çıkış Silme. Kart No : ") + person_->card + QStringLiteral(" Tarih : ") + entryDate);
    // Runs after a failure as well, so the list shows what the database now holds.
    reload(Passes);
}

void PersonTabs::removeAllPasses() {
    if (!person_ || passModel->rowCount() == 0 || !allowed(kPassesRight)) return;
    // Read once, so that the question, the deletion and the log entry all name the same dates.
    const personfile::Range r = bar[Passes].range();
    const QString from = turkish::shortDate(r.from), to = turkish::shortDate(r.to);
    const QString question = QLatin1Char('"') + person_->firstName + QLatin1Char(' ') + person_->surname +
                             QStringLiteral("\" İsimli personelin \"") + from + QStringLiteral(" - ") + to +
                             QStringLiteral(
                                 "\"\n tarihleri arasındaki giriş-çıkışlarını silmek istediğinizden emin "
                                 "misiniz ?");
    if (!desk::ask(this, QStringLiteral("Uyarı"), question)) return;
    if (form::attempt(this, [&] { personfile::removePasses(session_.db(), person_->card, r); }))
        log(QStringLiteral("Listedeki Giriş Çıkışlar Silindi. Başlangıç Tarihi : ") + from +
            QStringLiteral("Bitiş Tarihi : ") + to);
    reload(Passes);
}

void PersonTabs::addPasses() {
    // No row is needed here, since a person without passes can still be given some.
    if (!person_ || !dialogs_.addPasses || !allowed(kPassesRight)) return;
    dialogs_.addPasses(this, *person_);
    reload(Passes);
}

// ---- "İzinler" ----

void PersonTabs::changeLeave() {
    const personfile::Leave* l = leaveModel->recordAt(currentRow(Leaves));
    if (!l || !person_ || !allowed(kLeavesRight)) return;
    const int row = currentRow(Leaves);
    TIzinDuzeltF dialog(session_, person_->card, l->sira, this);
    // If the dialog did not find the leave, it is not opened, and the reload below brings the list
    // up to date.
    if (dialog.found()) dialog.exec();
    reload(Leaves);
    keepRow(Leaves, row);
}

void PersonTabs::removeLeave() {
    const personfile::Leave* l = leaveModel->recordAt(currentRow(Leaves));
    if (!l || !person_ || !allowed(kLeavesRight)) return;
    if (!desk::ask(this, QStringLiteral("Uyarı"),
                   QStringLiteral("Seçili olan izni silmek istediğinizden emin misiniz ?")))
        return;
    // Copied before the deletion, so the record in the model is not needed any more.
    const int sira = l->sira;
    form::attempt(this, [&] { leaves::remove(session_.db(), person_->card, sira); });
    reload(Leaves);
}

void PersonTabs::removeAllLeaves() {
    if (!person_ || leaveModel->rowCount() == 0 || !allowed(kLeavesRight)) return;
    if (!desk::ask(this, QStringLiteral("Uyarı"),
                   QStringLiteral("Görünen tüm izinleri silmek istediğinizden emin misiniz ?")))
        return;
    const personfile::Range r = bar[Leaves].range();
    form::attempt(this, [&] { personfile::removeLeaves(session_.db(), person_->card, r); });
    reload(Leaves);
}

void PersonTabs::addLeave() {
    if (!person_ || !allowed(kLeavesRight)) return;
    // The dialog opens with this person already chosen. Its result is not looked at; the list is
    // reloaded either way.
    TIzinEkleF dialog(session_, this, TIzinEkleF::ChosenPerson{person_->card, person_->firstName, person_->surname});
    dialog.exec();
    reload(Leaves);
}

// ---- "Ek Kazanç Ve Kesintiler" ----

void PersonTabs::changeExtra() {
    const personfile::Extra* e = extraModel->recordAt(currentRow(Extras));
    // Extras have their own right, EKKK, separate from those for passes and leaves.
    if (!e || !person_ || !dialogs_.changeExtra || !allowed(kExtrasRight)) return;
    const int row = currentRow(Extras);
    dialogs_.changeExtra(this, *person_, *e);
    reload(Extras);
    keepRow(Extras, row);
}

void PersonTabs::removeExtra() {
    const personfile::Extra* e = extraModel->recordAt(currentRow(Extras));
    if (!e || !person_ || !allowed(kExtrasRight)) return;
    if (!desk::ask(this, QStringLiteral("Uyarı"),
                   QStringLiteral("Seçili olan Ek Kazanç veya Kesintiyi silmek istediğinizden emin misiniz ?")))
        return;
    // Together with the card this code names the entry to delete.
    const int code = e->code;
    form::attempt(this, [&] { personfile::removeExtra(session_.db(), person_->card, code); });
    reload(Extras);
}

void PersonTabs::removeAllExtras() {
    if (!person_ || extraModel->rowCount() == 0 || !allowed(kExtrasRight)) return;
    if (!desk::ask(this, QStringLiteral("Uyarı"),
                   QStringLiteral("Tüm Ek Kazanç ve Kesintileri silmek istediğinizden emin misiniz ?")))
        return;
    const personfile::Range r = bar[Extras].range();
    form::attempt(this, [&] { personfile::removeExtras(session_.db(), person_->card, r); });
    reload(Extras);
}

void PersonTabs::addExtra() {
    if (!person_ || !dialogs_.addExtra || !allowed(kExtrasRight)) return;
    dialogs_.addExtra(this, *person_);
    reload(Extras);
}

// ---- "Ödemeler" ----

void PersonTabs::pay() {
    if (!person_) return;
    // Both amounts stay 0 when the period is unknown, has no totals or cannot be read; the payment
    // dialog opens all the same.
    double dueSalary = 0, dueOvertime = 0;
    const QString name = bar[Payments].period->currentText();
    form::attempt(this, [&] {
        if (const auto p = personfile::periodNamed(session_.db(), name))
            if (const auto row = personfile::periodTotals(session_.db(), person_->card, p->start, p->end)) {
                // These are the figures showPayments puts under "Ödenecek " and "Mesai", not the
                // remaining amounts NCKALAN and FMKALAN.
                dueSalary = row->number("NCMAAS");
                dueOvertime = row->number("FMUCRET");
            }
    });
    TOdemeF dialog(session_, {person_->card, person_->firstName, person_->surname}, name, dueSalary, dueOvertime, this);
    dialog.exec();
    // Reads the totals again, so that a payment just made can show in the paid and remaining
    // figures.
    reload(Payments);
}
