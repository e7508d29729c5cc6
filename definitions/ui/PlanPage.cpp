/*
 * Builds a page where a weekly pattern and a span of days are chosen beside the grid of the stored
 * plan. The caller fills the seven boxes with setChoices, reads the pattern back with week, and
 * runs its own work through transfer. showPlan keeps the rows in rows_ and puts their texts into
 * the model in the same order, which lets currentDate turn a grid row back into a date. An outcome
 * that is not a completion goes to showTransferOutcome.
 */
#include "PlanPage.h"

#include "app/core/TurkishTexts.h"
#include "app/ui/Desktop.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/RecordGrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The three arrays run in parallel, Monday at index 0; the same index addresses dayBoxes and the
// slots of workplans::Week, so their order must not change.
const char* const kDayLabels[7] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
const char* const kDayTypeBoxes[7] = {"GPzt", "GSali", "GCar", "GPer", "GCum", "GCts", "GPaz"};
const char* const kScheduleBoxes[7] = {"APzt", "ASali", "ACar", "APer", "Acum", "ACts", "APaz"};

class BarProgress : public run::Progress {
public:
    explicit BarProgress(QProgressBar* bar) : bar_(bar) {}
    void total(int count) override { bar_->setMaximum(count); }
    void done(int count) override {
        bar_->setValue(count);
        // The work runs on the window's own thread, so the bar is repainted only if events are
        // handled here. User input is held back, so no click can start something else halfway
        // through.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QProgressBar* bar_;
};

}  // namespace

PlanPage::PlanPage(Options o, QWidget* parent) : QWidget(parent) {
    auto* boxes = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        auto* box = new LookupBox(this);
        // The object names differ between the two kinds, so a page of day types and one of
        // schedules can sit in one window and still be told apart.
        box->setObjectName(QLatin1String(o.kind == DayTypes ? kDayTypeBoxes[i] : kScheduleBoxes[i]));
        dayBoxes[size_t(i)] = box;
        boxes->addWidget(new QLabel(QString::fromUtf8(kDayLabels[i]), this), i, 0);
        boxes->addWidget(box, i, 1);
    }
    const QDate today = QDate::currentDate();
    startEdit = new DateEdit(this);
    startEdit->setObjectName(o.startName);
    startEdit->setDate(today);
    endEdit = new DateEdit(this);
    endEdit->setObjectName(o.endName);
    // Opened on 1 March, the page proposes 1 March to 8 March.
    endEdit->setDate(today.addDays(7));
    boxes->addWidget(new QLabel(QStringLiteral("Başlangıç Tarihi"), this), 7, 0);
    boxes->addWidget(startEdit, 7, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Bitiş Tarihi"), this), 8, 0);
    boxes->addWidget(endEdit, 8, 1);
    // Row 9 holds nothing and takes the spare height, which keeps rows 0 to 8 together at the top.
    boxes->setRowStretch(9, 1);

    transferButton = new QPushButton(QStringLiteral("&Aktar"), this);
    transferButton->setObjectName(QStringLiteral("transferButton"));
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->hide();

    grid = new RecordGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    model_ = new TableModel({QStringLiteral("Planlama Tarihi"), o.usedHeader}, this);
    grid->setModel(model_);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 240);
    grid->setMinimumWidth(420);

    auto* left = new QVBoxLayout;
    left->addLayout(boxes);
    auto* transferRow = new QHBoxLayout;
    transferRow->addWidget(progressBar, 1);
    transferRow->addWidget(transferButton);
    left->addLayout(transferRow);

    auto* right = new QVBoxLayout;
    right->addWidget(grid, 1);
    // Without this option both button pointers stay null, and code using them has to check, as
    // showPlan does.
    if (o.removable) {
        removeButton = new QPushButton(QStringLiteral("&Sil"), this);
        removeButton->setObjectName(o.removeName);
        removeAllButton = new QPushButton(QStringLiteral("Tü&münü Sil"), this);
        removeAllButton->setObjectName(o.removeAllName);
        auto* removeRow = new QHBoxLayout;
        removeRow->addStretch();
        removeRow->addWidget(removeButton);
        removeRow->addWidget(removeAllButton);
        right->addLayout(removeRow);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

void PlanPage::setChoices(const std::vector<CodeName>& choices) {
    for (LookupBox* box : dayBoxes) box->setItems(choices);
}

workplans::Week PlanPage::week() const {
    workplans::Week w;
    for (size_t i = 0; i < 7; ++i) w[i] = dayBoxes[i]->currentCode();
    return w;
}

void PlanPage::showPlan(std::vector<workplans::PlanDay> rows, const QDate& today) {
    // Moved first; from here on the texts must be built from rows_, since the parameter no longer
    // holds the rows.
    rows_ = std::move(rows);
    std::vector<QStringList> texts;
    texts.reserve(rows_.size());
    for (const workplans::PlanDay& d : rows_) texts.push_back({turkish::longDate(d.date), d.name});
    model_->setRows(std::move(texts));
    // An empty plan has no row to open on, so openingRow is not asked and the selection is left
    // alone.
    if (!rows_.empty()) {
        const int row = workplans::openingRow(rows_, today);
        grid->setCurrentRow(row);
        grid->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtCenter);
    }
    for (QPushButton* b : {removeButton, removeAllButton})
        if (b) b->setEnabled(!rows_.empty());
}

std::optional<QDate> PlanPage::currentDate() const {
    const int row = grid->currentRow();
    // A row outside rows_, such as -1, gives no date instead of reading past the vector.
    if (row < 0 || row >= int(rows_.size())) return std::nullopt;
    return rows_[size_t(row)].date;
}

run::Outcome PlanPage::transfer(const std::function<run::Outcome(run::Progress&)>& work) {
    // The bar still holds the value of the previous run. The progress object lives only for this
    // call, so the work must be finished with it when it returns.
    progressBar->setValue(0);
    progressBar->show();
    BarProgress progress(progressBar);
    const run::Outcome outcome = work(progress);
    progressBar->hide();
    return outcome;
}

void showTransferOutcome(QWidget* window, const run::Outcome& outcome) {
    // A completion stays silent, and so does an outcome that brings no message.
    if (outcome.completed() || outcome.message.isEmpty()) return;
    Desktop::current().message(
        window, outcome.title.isEmpty() ? QStringLiteral("Uyarı") : outcome.title, outcome.message,
        outcome.kind == run::Outcome::Stopped ? Desktop::Icon::Information : Desktop::Icon::Error);
}
