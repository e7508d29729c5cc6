#pragma once
// "Kontrol Listesi": what a clerk should look at before the payroll. The days tab
// lists one line per person, day and finding with the figures behind it and jumps to
// the person's passes of that day; the set-up tab lists the faults of the set-up with
// what to change where. The limits are shown and kept in the settings; the list is
// printed through its template and exported to a spreadsheet file.

#include "timesheet/ConfigurationCheck.h"
#include "timesheet/DayFindings.h"

#include <QDialog>

#include <functional>

class CardNumberField;
class DateEdit;
class LookupBox;
class QCheckBox;
class QPushButton;
class QSpinBox;
class QTabWidget;
class RecordGrid;
class Session;
class TableModel;

class TKontrolF : public QDialog {
    Q_OBJECT
public:
    explicit TKontrolF(Session& session, QWidget* parent = nullptr);

    // Opens the entry/exit browser on the person and day of a finding (and the pair,
    // when the finding is about one). Without it the button stays disabled.
    using PassesOpener = std::function<void(QWidget* parent, const findings::Finding& finding)>;
    void setPassesOpener(PassesOpener open);

    findings::Selection selection() const;
    findings::Limits limits() const;
    const std::vector<findings::Finding>& dayFindings() const { return days_; }
    const std::vector<findings::SetupFinding>& setupFindings() const { return setup_; }

    DateEdit* fromEdit;
    DateEdit* toEdit;
    LookupBox* groupLookup;
    LookupBox* departmentLookup;
    CardNumberField* cardFromField;
    CardNumberField* cardToField;
    QCheckBox* absencesBox;
    QPushButton* listButton;
    QSpinBox* longPairEdit;
    QSpinBox* shortPairEdit;
    QSpinBox* marginEdit;
    QSpinBox* lateEdit;
    QPushButton* saveLimitsButton;
    QTabWidget* tabs;
    RecordGrid* daysGrid;
    RecordGrid* setupGrid;
    QPushButton* passesButton;
    QPushButton* reportButton;
    QPushButton* exportButton;

public slots:
    void list();

private:
    void saveLimits();
    void openPasses();
    void report();
    void exportList();
    void updateButtons();

    Session& session_;
    TableModel* daysModel_;
    TableModel* setupModel_;
    PassesOpener openPasses_;
    std::vector<findings::Finding> days_;
    std::vector<findings::SetupFinding> setup_;
};
