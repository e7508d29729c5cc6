/*
 * Shows one person's planned days on two tabs, day types and work schedules, and lets the user
 * fill or delete them. Each tab is a PlanPage with its own dates, week and list, while this dialog
 * does the database work for the card in card_. The actions follow one pattern: ask, write, then
 * read that page's plan again and show it, even when the write failed. The constructor fills the
 * name boxes before the user can act, since the delete questions take the name from them.
 */
#include "TPerPlanF.h"

#include "PlanPage.h"

#include "definitions/DayTypes.h"
#include "definitions/ExtraAmounts.h"
#include "definitions/Schedules.h"
#include "definitions/WorkPlans.h"

#include "app/core/Session.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The user can select and copy the text but not change it. personName() relies on this, as it
// reads the name back from such boxes.
QLineEdit* readOnly(QWidget* parent, const QString& name, int width) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setMinimumWidth(width);
    return e;
}
}  // namespace

TPerPlanF::TPerPlanF(Session& session, const QString& card, QWidget* parent)
    : QDialog(parent), session_(session), card_(card) {
    setObjectName(QStringLiteral("TPerPlanF"));
    setWindowTitle(QStringLiteral("Süreli Personel Kaydırma"));
    cardEdit = readOnly(this, QStringLiteral("cardEdit"), 70);
    nameEdit = readOnly(this, QStringLiteral("nameEdit"), 150);
    surnameEdit = readOnly(this, QStringLiteral("surnameEdit"), 150);

    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    dayTypePage = new PlanPage(
        {PlanPage::DayTypes, QStringLiteral("Kullanılan Tatil Tablosu"), true, QStringLiteral("DateTimePicker1"),
         QStringLiteral("DateTimePicker2"), QStringLiteral("tSil"), QStringLiteral("ttSil")},
        pages);
    dayTypePage->setObjectName(QStringLiteral("dayTypePage"));
    schedulePage = new PlanPage(
        {PlanPage::Schedules, QStringLiteral("Kullanılan Mesai Tablosu Adı"), true, QStringLiteral("DateTimePicker3"),
         QStringLiteral("DateTimePicker4"), QStringLiteral("pSil"), QStringLiteral("ptSil")},
        pages);
    schedulePage->setObjectName(QStringLiteral("schedulePage"));
    pages->addTab(dayTypePage, QStringLiteral("Tatiller"));
    pages->addTab(schedulePage, QStringLiteral("Çalışm Planı"));

    auto* person = new QHBoxLayout;
    person->addWidget(new QLabel(QStringLiteral("Kart No"), this));
    person->addWidget(cardEdit);
    person->addWidget(new QLabel(QStringLiteral("Adı"), this));
    person->addWidget(nameEdit);
    person->addWidget(new QLabel(QStringLiteral("Soyadı"), this));
    person->addWidget(surnameEdit);
    person->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(form::closeButton(this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(person);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);
    installEnterMovesOn(this);
    resize(900, 520);

    // Set before the database is read, so the card number shows even when the person can't be
    // found or the read fails.
    cardEdit->setText(card_);
    form::attempt(this, [&] {
        // Without a person for the card the names stay empty, and the rest of the lambda still
        // runs.
        if (const auto p = extraamounts::person(session_.db(), card_)) {
            nameEdit->setText(p->firstName);
            surnameEdit->setText(p->surname);
        }
        // Both lists are read before either page gets its choices, so a failure in the second read
        // leaves both pages without them.
        std::vector<CodeName> dayTypes, schedulesList;
        for (const daytypes::DayType& d : daytypes::list(session_.db())) dayTypes.push_back({d.code, d.name});
        for (const schedules::Schedule& s : schedules::list(session_.db())) schedulesList.push_back({s.code, s.name});
        dayTypePage->setChoices(dayTypes);
        schedulePage->setChoices(schedulesList);
    });
    connect(dayTypePage->transferButton, &QPushButton::clicked, this, &TPerPlanF::transferDayTypes);
    connect(schedulePage->transferButton, &QPushButton::clicked, this, &TPerPlanF::transferSchedules);
    connect(dayTypePage->removeButton, &QPushButton::clicked, this, &TPerPlanF::removeDayType);
    connect(dayTypePage->removeAllButton, &QPushButton::clicked, this, &TPerPlanF::removeDayTypes);
    connect(schedulePage->removeButton, &QPushButton::clicked, this, &TPerPlanF::removeSchedule);
    connect(schedulePage->removeAllButton, &QPushButton::clicked, this, &TPerPlanF::removeSchedules);
    // The first fill of both lists; later each action refreshes its own page only.
    refreshDayTypes();
    refreshSchedules();
}

// With both boxes empty the result is a single space, not an empty text.
QString TPerPlanF::personName() const { return nameEdit->text() + QLatin1Char(' ') + surnameEdit->text(); }

void TPerPlanF::refreshDayTypes() {
    std::vector<workplans::PlanDay> rows;
    // If the read fails, rows stays empty and the page is given an empty plan in place of the rows
    // it showed before.
    form::attempt(this, [&] { rows = workplans::personDayTypes(session_.db(), card_); });
    // rows is moved into the call and must not be used after it.
    dayTypePage->showPlan(std::move(rows), QDate::currentDate());
}

void TPerPlanF::refreshSchedules() {
    std::vector<workplans::PlanDay> rows;
    form::attempt(this, [&] { rows = workplans::personSchedules(session_.db(), card_); });
    schedulePage->showPlan(std::move(rows), QDate::currentDate());
}

void TPerPlanF::transferDayTypes() {
    if (!form::confirm(this, workplans::kDayTypeQuestion)) return;
    PlanPage* p = dayTypePage;
    // The page supplies the progress object and runs the work. Its dates and week are read inside
    // the lambda, so they are those on screen when the write starts. The lambda captures locals by
    // reference and is valid only during this call.
    const run::Outcome outcome = p->transfer([&](run::Progress& progress) {
        return workplans::transferPersonDayTypes(session_.db(), card_, p->startEdit->date(), p->endEdit->date(),
                                                 p->week(), progress);
    });
    showTransferOutcome(this, outcome);
    // Runs whatever the outcome was, so the list shows what the database now holds.
    refreshDayTypes();
}

// Does for schedules what transferDayTypes() does for day types, with the dates and week of the
// schedule page. Values set on the other tab have no effect here.
void TPerPlanF::transferSchedules() {
    if (!form::confirm(this, workplans::kScheduleQuestion)) return;
    PlanPage* p = schedulePage;
    const run::Outcome outcome = p->transfer([&](run::Progress& progress) {
        return workplans::transferPersonSchedules(session_.db(), card_, p->startEdit->date(), p->endEdit->date(),
                                                  p->week(), progress);
    });
    showTransferOutcome(this, outcome);
    refreshSchedules();
}

void TPerPlanF::removeDayType() {
    const auto date = dayTypePage->currentDate();
    // The date is tested first: without a current row no question is asked, and the dereference
    // below is never reached with an empty value.
    if (!date || !form::confirm(this, workplans::removePersonDayTypeQuestion(personName()))) return;
    form::attempt(this, [&] { workplans::removePersonDayType(session_.db(), card_, *date); });
    refreshDayTypes();
}

void TPerPlanF::removeDayTypes() {
    if (!form::confirm(this, workplans::removePersonDayTypesQuestion(personName()))) return;
    // Deletes by card alone. The current row and the dates set on the page play no part.
    form::attempt(this, [&] { workplans::removePersonDayTypes(session_.db(), card_); });
    refreshDayTypes();
}

void TPerPlanF::removeSchedule() {
    // Taken from the schedule page, so a row picked on the day-type tab doesn't count.
    const auto date = schedulePage->currentDate();
    if (!date || !form::confirm(this, workplans::removePersonScheduleQuestion(personName()))) return;
    form::attempt(this, [&] { workplans::removePersonSchedule(session_.db(), card_, *date); });
    refreshSchedules();
}

void TPerPlanF::removeSchedules() {
    // Asked even when the list is empty, as nothing here looks at the rows. Declining returns
    // before the write and the refresh.
    if (!form::confirm(this, workplans::removePersonSchedulesQuestion(personName()))) return;
    form::attempt(this, [&] { workplans::removePersonSchedules(session_.db(), card_); });
    refreshSchedules();
}
