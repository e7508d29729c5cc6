/*
 * Runs the daily and the monthly timesheet computation from two pages of one window. Each page
 * gathers its dates, card range and six code boxes into a request and hands it to DailyRun or
 * MonthlyRun together with its progress panel. The run is called straight from the click and
 * returns when it is over, so a stop click can arrive while that call is still on the stack. The
 * flag running_ is shared by both pages: it turns the second daily click into a stop request,
 * refuses a second monthly start and keeps the window open until the run has returned.
 */
#include "THesapF.h"

#include "timesheet/DailyRun.h"
#include "timesheet/MonthlyRun.h"

#include "attendance/ui/CardNumberField.h"
#include "personnel/CodeNames.h"

#include "app/core/ActivityLog.h"
#include "app/core/Session.h"
#include "app/core/TimeValues.h"
#include "app/ui/Desktop.h"
#include "app/ui/ProgressPanel.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The daily button shows what its next click does, so its text changes along with the run.
const QString kStart = QStringLiteral("&Hesapla");
const QString kStop = QStringLiteral("&Durdur");

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

CardNumberField* cardField(Session& s, QWidget* parent, const char* name, const char* button) {
    auto* f = new CardNumberField(s, parent);
    f->edit->setObjectName(QString::fromLatin1(name));
    f->pickButton->setObjectName(QString::fromLatin1(button));
    return f;
}

// The six boxes of one page, so that the same code can build and read either page. The pointers
// own nothing. The start methods fill it by position, so the order of the members matters.
struct Lookups {
    LookupBox *group, *department, *service, *state, *duty, *company;
};

// The six lookups of a page, in the order of the page, with their captions.
QFormLayout* lookupForm(QWidget* page, Lookups& l, const std::array<const char*, 6>& names) {
    // boxes, captions and the caller's names are matched by index. All the boxes have the same
    // type, so a swapped pair would still compile but show one code table under the caption of
    // another.
    LookupBox** boxes[] = {&l.group, &l.department, &l.service, &l.state, &l.duty, &l.company};
    const char* captions[] = {"Grup", "Bölüm", "Servis", "Durum", "Görev", "Firma"};
    auto* form = new QFormLayout;
    for (size_t i = 0; i < 6; ++i) {
        *boxes[i] = named(new LookupBox(page), names[i]);
        form->addRow(QString::fromUtf8(captions[i]), *boxes[i]);
    }
    return form;
}

// The card bounds stay texts, so leading zeros are kept; just the blanks around them are removed.
timesheet::PersonFilter filterOf(const CardNumberField* from, const CardNumberField* to, const Lookups& l) {
    timesheet::PersonFilter f;
    f.cardFrom = from->text().trimmed();
    f.cardTo = to->text().trimmed();
    f.group = l.group->currentCode();
    f.department = l.department->currentCode();
    f.service = l.service->currentCode();
    f.state = l.state->currentCode();
    f.duty = l.duty->currentCode();
    f.company = l.company->currentCode();
    return f;
}

// Other kinds of outcome show no message; for them the progress display has to be enough.
void showOutcome(QWidget* parent, const run::Outcome& o) {
    if (o.kind == run::Outcome::Refused || o.kind == run::Outcome::Failed)
        Desktop::current().message(parent, o.title, o.message, Desktop::Icon::Error);
}

}  // namespace

THesapF::THesapF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("THesapF"));
    setWindowTitle(QStringLiteral("Günlük ve Aylık Puantaj İşlemleri"));
    pages_ = new QTabWidget(this);

    // Daily page.
    dailyPage_ = new QWidget(pages_);
    const QDate today = QDate::currentDate();
    dailyFrom = named(new DateEdit(dailyPage_), "DateTimePicker1");
    dailyTo = named(new DateEdit(dailyPage_), "DateTimePicker2");
    // Starts with yesterday and today as the range.
    dailyFrom->setDate(today.addDays(-1));
    dailyTo->setDate(today);
    dailyCardFrom = cardField(session_, dailyPage_, "egKBas", "SpeedButton1");
    dailyCardTo = cardField(session_, dailyPage_, "egKBit", "SpeedButton2");
    Lookups daily{};
    QFormLayout* dailyLookups = lookupForm(dailyPage_, daily, {"grup", "bolum", "servis", "durum", "gorev", "firma"});
    // The Lookups value is local to the constructor, so the pointers are copied to members for
    // fillLookups and the start methods.
    dailyGroup = daily.group, dailyDepartment = daily.department, dailyService = daily.service;
    dailyState = daily.state, dailyDuty = daily.duty, dailyCompany = daily.company;
    dailyProgress = named(new ProgressPanel({true, false}, dailyPage_), "dailyProgress");
    dailyProgress->outerBar()->setObjectName(QStringLiteral("Gauge1"));
    dailyProgress->innerBar()->setObjectName(QStringLiteral("Gauge2"));
    dailyProgress->noteLine()->hide();  // the memo shows every line
    memo = named(new QPlainTextEdit(dailyPage_), "Memo1");
    memo->setReadOnly(true);
    // The run talks to the panel alone; these two signals carry its lines into the memo and empty
    // the memo when the panel is cleared.
    connect(dailyProgress, &ProgressPanel::noted, memo, &QPlainTextEdit::appendPlainText);
    connect(dailyProgress, &ProgressPanel::cleared, memo, &QPlainTextEdit::clear);
    dailyStart = named(new QPushButton(kStart, dailyPage_), "dxButton1");
    resultsButton = named(new QPushButton(QStringLiteral("&Puantaj Sonuçları"), dailyPage_), "dxButton3");
    // Stays disabled until setResultsWindow gives it something to open; the check list button
    // below works the same way.
    resultsButton->setEnabled(false);
    connect(dailyStart, &QPushButton::clicked, this, &THesapF::startOrStopDaily);
    connect(resultsButton, &QPushButton::clicked, this, [this] {
        if (openResults_) openResults_();
    });
    checkListButton = named(new QPushButton(QStringLiteral("&Kontrol Listesi"), dailyPage_), "checkListButton");
    checkListButton->setEnabled(false);
    connect(checkListButton, &QPushButton::clicked, this, [this] {
        if (openCheckList_) openCheckList_(dailyFrom->date(), dailyTo->date());
    });

    auto* dailyForm = new QFormLayout;
    dailyForm->addRow(QStringLiteral("Başlangıç Tarihi"), dailyFrom);
    dailyForm->addRow(QStringLiteral("Bitiş Tarihi"), dailyTo);
    dailyForm->addRow(QStringLiteral("Kart No Başlangıç"), dailyCardFrom);
    dailyForm->addRow(QStringLiteral("Kart No Bitiş"), dailyCardTo);
    auto* dailyTop = new QHBoxLayout;
    dailyTop->addLayout(dailyForm);
    dailyTop->addLayout(dailyLookups);
    auto* dailyButtons = new QHBoxLayout;
    dailyButtons->addStretch();
    dailyButtons->addWidget(dailyStart);
    dailyButtons->addWidget(resultsButton);
    dailyButtons->addWidget(checkListButton);
    auto* dailyLayout = new QVBoxLayout(dailyPage_);
    dailyLayout->addLayout(dailyTop);
    dailyLayout->addWidget(dailyProgress);
    dailyLayout->addWidget(memo, 1);
    dailyLayout->addLayout(dailyButtons);
    pages_->addTab(dailyPage_, QStringLiteral("Günlük Puantaj"));

    // Monthly page.
    monthlyPage_ = new QWidget(pages_);
    periodStart = named(new DateEdit(monthlyPage_), "DateTimePicker3");
    periodEnd = named(new DateEdit(monthlyPage_), "DateTimePicker4");
    periodStart->setDate(QDate(today.year(), today.month(), 1));
    // The default period is the whole current month: in a leap year's February it runs from the
    // 1st to the 29th.
    periodEnd->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    monthlyCardFrom = cardField(session_, monthlyPage_, "eaKBas", "SpeedButton3");
    monthlyCardTo = cardField(session_, monthlyPage_, "eaKBit", "SpeedButton4");
    Lookups monthly{};
    // These names follow the order of lookupForm: group, department, service, state, duty,
    // company.
    QFormLayout* monthlyLookups =
        lookupForm(monthlyPage_, monthly, {"AGrup", "ABolum", "AServis", "ADurum", "AGorev", "Afirma"});
    monthlyGroup = monthly.group, monthlyDepartment = monthly.department, monthlyService = monthly.service;
    monthlyState = monthly.state, monthlyDuty = monthly.duty, monthlyCompany = monthly.company;
    monthlyProgress = named(new ProgressPanel({false, false}, monthlyPage_), "monthlyProgress");
    monthlyProgress->outerBar()->setObjectName(QStringLiteral("Gauge4"));
    monthlyProgress->noteLine()->hide();  // the monthly computation writes no memo
    monthlyStart = named(new QPushButton(kStart, monthlyPage_), "dxButton2");
    connect(monthlyStart, &QPushButton::clicked, this, &THesapF::startMonthly);

    auto* monthlyForm = new QFormLayout;
    monthlyForm->addRow(QStringLiteral("Dönem Başlangıç Tarihi"), periodStart);
    monthlyForm->addRow(QStringLiteral("Dönem Bitiş Tarihi"), periodEnd);
    monthlyForm->addRow(QStringLiteral("Kart No Başlangıç"), monthlyCardFrom);
    monthlyForm->addRow(QStringLiteral("Kart No Bitiş"), monthlyCardTo);
    auto* monthlyTop = new QHBoxLayout;
    monthlyTop->addLayout(monthlyForm);
    monthlyTop->addLayout(monthlyLookups);
    auto* monthlyButtons = new QHBoxLayout;
    monthlyButtons->addStretch();
    monthlyButtons->addWidget(monthlyStart);
    auto* monthlyLayout = new QVBoxLayout(monthlyPage_);
    monthlyLayout->addLayout(monthlyTop);
    monthlyLayout->addWidget(monthlyProgress);
    monthlyLayout->addStretch();
    monthlyLayout->addLayout(monthlyButtons);
    pages_->addTab(monthlyPage_, QStringLiteral("Aylık Puantaj"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    resize(760, 560);
    installEnterMovesOn(this);
    // Needs the boxes of both pages, so it comes after both have been built.
    fillLookups();
}

// The button follows the function: an empty one disables it again.
void THesapF::setResultsWindow(std::function<void()> open) {
    openResults_ = std::move(open);
    resultsButton->setEnabled(bool(openResults_));
}

void THesapF::setCheckListWindow(std::function<void(const QDate&, const QDate&)> open) {
    openCheckList_ = std::move(open);
    checkListButton->setEnabled(bool(openCheckList_));
}

// Reads each code table once and gives the same items to the daily and the monthly box. If a read
// fails, the boxes of that table and of those after it stay unfilled on both pages.
void THesapF::fillLookups() {
    form::attempt(this, [&] {
        using namespace personnel::codetables;
        const std::pair<const personnel::CodeTable*, std::array<LookupBox*, 2>> tables[] = {
            {&groups(), {dailyGroup, monthlyGroup}},       {&departments(), {dailyDepartment, monthlyDepartment}},
            {&services(), {dailyService, monthlyService}}, {&states(), {dailyState, monthlyState}},
            {&duties(), {dailyDuty, monthlyDuty}},         {&companies(), {dailyCompany, monthlyCompany}},
        };
        for (const auto& [table, boxes] : tables) {
            std::vector<CodeName> items;
            for (const personnel::CodeEntry& e : personnel::entries(session_.db(), *table))
                items.push_back({e.code, e.name});
            for (LookupBox* b : boxes) b->setItems(items);
        }
    });
}

// Locks a page for the length of a run and unlocks it afterwards. Direct children are enough,
// since a disabled widget disables what is inside it, such as the edit and button of a card field.
// keep is the widget that must still take clicks, or nullptr for none. The progress panel and the
// memo are left alone, so the memo can still be scrolled during a run.
void THesapF::setPageEnabled(QWidget* page, QWidget* keep, bool enabled) {
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != keep && !qobject_cast<ProgressPanel*>(w) && !qobject_cast<QPlainTextEdit*>(w)) w->setEnabled(enabled);
    // The other tab is locked as well, so that no run can be started there while this one is going
    // on.
    for (int i = 0; i < pages_->count(); ++i)
        if (pages_->widget(i) != page) pages_->setTabEnabled(i, enabled);
    // The buttons that open other windows only do so when they are given one.
    resultsButton->setEnabled(enabled && openResults_);
    // Has to come after the loop, which enables all the buttons of the daily page, even one that
    // has no window to open.
    checkListButton->setEnabled(enabled && openCheckList_);
}

void THesapF::startOrStopDaily() {
    // Reached when the button is clicked while the run started below has not yet returned. It just
    // passes the request to the panel; the first call unlocks the page once the run has ended.
    if (running_) {
        // A stop request is logged as a start is.
        ActivityLog::write(
            session_.home(), session_.user(), 4,
            QStringLiteral("Günlük Puantaj. %1 ile %2 tarihleri arası.")
                .arg(TimeValues::formatDate(dailyFrom->date()), TimeValues::formatDate(dailyTo->date())));
        dailyStart->setText(kStart);
        dailyProgress->requestStop();
        return;
    }
    // Set before anything else, so that a click or a close handled during the run finds it.
    running_ = true;
    dailyStart->setText(kStop);
    dailyCardFrom->edit->setFocus();
    // The start button is left out of the lock, because it now serves as the stop button.
    setPageEnabled(dailyPage_, dailyStart, false);
    dailyProgress->start();
    run::Outcome outcome;
    // Filled by position, in the order of the members of Lookups.
    Lookups l{dailyGroup, dailyDepartment, dailyService, dailyState, dailyDuty, dailyCompany};
    // The window does not wait for another workstation's run: it is refused at once.
    const timesheet::DailyRequest request{dailyFrom->date(), dailyTo->date(), filterOf(dailyCardFrom, dailyCardTo, l),
                                          0};
    // A failure inside the run ends at attempt, so the lines below still unlock the page and clear
    // running_.
    form::attempt(this, [&] { outcome = timesheet::DailyRun(session_).run(request, *dailyProgress); });
    dailyProgress->finish();
    setPageEnabled(dailyPage_, dailyStart, true);
    dailyStart->setText(kStart);
    running_ = false;
    // Comes last, so the window is already back in its idle state when the message appears.
    showOutcome(this, outcome);
}

// The same sequence as the daily run but without a stop: nullptr as keep locks the start button
// along with the boxes, and a call during any run returns at once.
void THesapF::startMonthly() {
    if (running_) return;
    running_ = true;
    setPageEnabled(monthlyPage_, nullptr, false);
    monthlyProgress->start();
    run::Outcome outcome;
    Lookups l{monthlyGroup, monthlyDepartment, monthlyService, monthlyState, monthlyDuty, monthlyCompany};
    const timesheet::MonthlyRequest request{periodStart->date(), periodEnd->date(),
                                            filterOf(monthlyCardFrom, monthlyCardTo, l), 0};
    form::attempt(this, [&] { outcome = timesheet::MonthlyRun(session_).run(request, *monthlyProgress); });
    monthlyProgress->finish();
    setPageEnabled(monthlyPage_, nullptr, true);
    running_ = false;
    showOutcome(this, outcome);
}

// Ignores the close button of the window during a run, which still uses this window's progress
// panel and returns into its code.
void THesapF::closeEvent(QCloseEvent* e) {
    if (running_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Escape calls reject without a close event, so the check in closeEvent alone would not keep the
// window open during a run.
void THesapF::reject() {
    if (!running_) QDialog::reject();
}
