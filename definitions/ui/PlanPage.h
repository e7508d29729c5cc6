#pragma once
// One page of the weekly-pattern plan windows: a lookup box per weekday, the span of
// days, "&Aktar" with its progress bar, and the grid of the plan as stored. The yearly
// plan of the groups and the person's plan shifts have two such pages each, one of
// day types and one of schedules.

#include "definitions/WorkPlans.h"

#include "app/core/Run.h"
#include "app/ui/widgets/LookupBox.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class DateEdit;
class QProgressBar;
class QPushButton;
class RecordGrid;
class TableModel;

class PlanPage : public QWidget {
    Q_OBJECT
public:
    enum Kind { DayTypes, Schedules };
    struct Options {
        Kind kind = DayTypes;
        QString usedHeader;          // the grid's second column
        bool removable = false;      // "&Sil" and "Tü&münü Sil" below the grid
        QString startName, endName;  // the date boxes' object names
        QString removeName, removeAllName;
    };
    PlanPage(Options options, QWidget* parent = nullptr);

    // The names the seven boxes offer; every box is left empty.
    void setChoices(const std::vector<CodeName>& choices);
    // The weekly pattern the boxes hold, Monday first.
    workplans::Week week() const;
    // The plan rows into the grid, on the row workplans::openingRow gives for today;
    // the delete buttons follow whether there are rows.
    void showPlan(std::vector<workplans::PlanDay> rows, const QDate& today);
    // The date of the grid's current row; none when the grid is empty.
    std::optional<QDate> currentDate() const;
    // Runs a transfer with the progress bar shown; the bar is hidden again at its end.
    run::Outcome transfer(const std::function<run::Outcome(run::Progress&)>& work);

    std::array<LookupBox*, 7> dayBoxes;  // Monday .. Sunday
    DateEdit* startEdit;
    DateEdit* endEdit;
    QPushButton* transferButton;
    QPushButton* removeButton = nullptr;
    QPushButton* removeAllButton = nullptr;
    QProgressBar* progressBar;
    RecordGrid* grid;

private:
    TableModel* model_;
    std::vector<workplans::PlanDay> rows_;
};

// Shows a transfer's outcome when it is not a plain completion.
void showTransferOutcome(QWidget* window, const run::Outcome& outcome);
