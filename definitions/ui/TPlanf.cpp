/*
 * Lets the user pick a main group and a sub-group, shows the stored plan for that choice on two
 * pages, and makes plan rows for a span of days from the week pattern typed on a page. The group
 * read by chooseGroup is kept in group_, and both refreshes, both transfers and subGroup work from
 * it. Changing the main group refreshes both pages, while changing the sub-group touches the
 * schedules alone. Each transfer asks first, runs inside its page with progress, reports the
 * outcome and then reads the plan again.
 */
#include "TPlanf.h"

#include "PlanPage.h"

#include "definitions/DayTypes.h"
#include "definitions/Schedules.h"
#include "definitions/WorkPlans.h"

#include "app/core/Session.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TPlanf::TPlanf(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TPlanf"));
    setWindowTitle(QStringLiteral("Yıllık Çalışma Planı"));
    AnaGrupAdi = new QComboBox(this);
    AnaGrupAdi->setObjectName(QStringLiteral("AnaGrupAdi"));
    AnaGrupAdi->setMinimumContentsLength(24);
    AltGrupAdi = new QComboBox(this);
    AltGrupAdi->setObjectName(QStringLiteral("AltGrupAdi"));
    AltGrupAdi->setMinimumContentsLength(24);

    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    dayTypePage = new PlanPage({PlanPage::DayTypes,
                                QStringLiteral("Kullanılan Tatil Tablosu"),
                                false,
                                QStringLiteral("dayTypeStartEdit"),
                                QStringLiteral("dayTypeEndEdit"),
                                {},
                                {}},
                               pages);
    dayTypePage->setObjectName(QStringLiteral("dayTypePage"));
    schedulePage = new PlanPage({PlanPage::Schedules,
                                 QStringLiteral("Kullanılan Mesai Tablosu Adı"),
                                 false,
                                 QStringLiteral("scheduleStartEdit"),
                                 QStringLiteral("scheduleEndEdit"),
                                 {},
                                 {}},
                                pages);
    schedulePage->setObjectName(QStringLiteral("schedulePage"));
    pages->addTab(dayTypePage, QStringLiteral("Tatil Tanımlamaları"));
    pages->addTab(schedulePage, QStringLiteral("Çalışm Planı"));

    auto* groups = new QFormLayout;
    groups->addRow(QStringLiteral("Ana Grup"), AnaGrupAdi);
    groups->addRow(QStringLiteral("Alt Grup"), AltGrupAdi);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(form::closeButton(this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);
    installEnterMovesOn(this);
    resize(900, 520);

    // Both kinds of record are cut down to code and name, the form a page takes as choices. The
    // steps run in order inside one attempt, so a failure part way leaves the later lists unfilled
    // while the dialog still opens.
    form::attempt(this, [&] {
        std::vector<CodeName> dayTypes, schedulesList;
        for (const daytypes::DayType& d : daytypes::list(session_.db())) dayTypes.push_back({d.code, d.name});
        for (const schedules::Schedule& s : schedules::list(session_.db())) schedulesList.push_back({s.code, s.name});
        dayTypePage->setChoices(dayTypes);
        schedulePage->setChoices(schedulesList);
        for (const workgroups::Group& g : workgroups::list(session_.db())) AnaGrupAdi->addItem(g.name, g.code);
    });
    // Connected only after the list is filled: adding the first item to an empty combo box selects
    // it, which would already run chooseGroup with the rest of the groups still to come.
    connect(AnaGrupAdi, &QComboBox::currentIndexChanged, this, &TPlanf::chooseGroup);
    // The day type plan is read by group code only, so a new sub-group needs no refresh of that
    // page.
    connect(AltGrupAdi, &QComboBox::currentIndexChanged, this, &TPlanf::refreshSchedules);
    connect(dayTypePage->transferButton, &QPushButton::clicked, this, &TPlanf::transferDayTypes);
    connect(schedulePage->transferButton, &QPushButton::clicked, this, &TPlanf::transferSchedules);
    if (AnaGrupAdi->count() > 0) AnaGrupAdi->setCurrentIndex(0);
    // Called directly because setting index 0 sends no signal when it is already the current one,
    // and because an empty group list must still disable the transfer buttons.
    chooseGroup();
}

// The group is read anew by its name; its sub-group list is refilled, the first chosen.
void TPlanf::chooseGroup() {
    // Emptied before the read, so that a failed read leaves no group rather than the one chosen
    // before.
    group_.reset();
    if (AnaGrupAdi->currentIndex() >= 0)
        form::attempt(this, [&] { group_ = workgroups::byName(session_.db(), AnaGrupAdi->currentText()); });
    {
        // Clearing and refilling would each change the current index and run refreshSchedules on a
        // half-filled list. The block ends with this scope, and the one refresh needed follows
        // below.
        const QSignalBlocker quiet(AltGrupAdi);
        AltGrupAdi->clear();
        if (group_) AltGrupAdi->addItems(workplans::subGroupNames(*group_));
        if (AltGrupAdi->count() > 0) AltGrupAdi->setCurrentIndex(0);
    }
    // Without a group there is nothing a transfer could be for.
    dayTypePage->transferButton->setEnabled(group_.has_value());
    schedulePage->transferButton->setEnabled(group_.has_value());
    refreshDayTypes();
    refreshSchedules();
}

// The position in the list is not the stored number; workplans translates it using the group.
// Without a group the answer is 0.
int TPlanf::subGroup() const { return group_ ? workplans::subGroupNumber(*group_, AltGrupAdi->currentIndex()) : 0; }

// With no group, or when the read fails, rows stays empty and the page is given an empty plan
// instead of keeping the rows of the previous choice.
void TPlanf::refreshDayTypes() {
    std::vector<workplans::PlanDay> rows;
    if (group_) form::attempt(this, [&] { rows = workplans::dayTypePlan(session_.db(), group_->code); });
    dayTypePage->showPlan(std::move(rows), QDate::currentDate());
}

void TPlanf::refreshSchedules() {
    std::vector<workplans::PlanDay> rows;
    if (group_) form::attempt(this, [&] { rows = workplans::schedulePlan(session_.db(), group_->code, subGroup()); });
    schedulePage->showPlan(std::move(rows), QDate::currentDate());
}

void TPlanf::transferDayTypes() {
    if (!group_ || !form::confirm(this, workplans::kDayTypeQuestion, workplans::kGroupQuestionTitle)) return;
    PlanPage* p = dayTypePage;
    // Copied out so that the work uses the group the question was asked about. The dates and the
    // week are read from the page when the callback runs.
    const int group = group_->code;
    const run::Outcome outcome = p->transfer([&](run::Progress& progress) {
        return workplans::transferDayTypes(session_.db(), group, p->startEdit->date(), p->endEdit->date(), p->week(),
                                           progress);
    });
    showTransferOutcome(this, outcome);
    refreshDayTypes();
}

void TPlanf::transferSchedules() {
    if (!group_ || !form::confirm(this, workplans::kScheduleQuestion, workplans::kGroupQuestionTitle)) return;
    PlanPage* p = schedulePage;
    const int group = group_->code, sub = subGroup();
    const run::Outcome outcome = p->transfer([&](run::Progress& progress) {
        return workplans::transferSchedules(session_.db(), group, sub, p->startEdit->date(), p->endEdit->date(),
                                            p->week(), progress);
    });
    showTransferOutcome(this, outcome);
    // Read again whatever the outcome, so the grid shows what is stored now, even after a transfer
    // that did not finish.
    refreshSchedules();
}
