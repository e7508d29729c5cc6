#pragma once
// The commands of the main window: the menu items in menu order with their
// permission keys, and the tool-bar buttons with their hints.

#include <QString>

#include <vector>

namespace MainMenu {

enum class Command {
    // "Ayarlar"
    TerminalSettings,
    Rounding,
    AutoBackup,
    PrinterSetup,
    DateTimeSettings,
    RegionalSettings,
    DatabaseServerSettings,
    // "Tanımlamar"
    WorkGroups,
    Departments,
    Services,
    Duties,
    States,
    Company,
    PayrollFields,
    Periods,
    EarningTypes,
    Holidays,
    DailySchedules,
    YearlyPlan,
    Penalties,
    SpecialCards,
    // "İşlemler"
    Import,
    EntryExit,
    Personnel,
    ExtraEarnings,
    Leaves,
    SalaryRaise,
    CarryOver,
    Timesheet,
    Users,
    // "Raporlar"
    PersonnelList,
    TimesheetResults,
    GeneralPayroll,
    PaySlip,
    EarningsReport,
    LeaveReport,
    HeadCount,
    Seniority,
    CheckList,
    // "Araçlar"
    Calculator,
    Editor,
    Backup,
    // "Transfer"
    LogoExport,
    DataTransfer,
    // "Hakında"
    About,
    Help,
    // the tool bar's "WC"
    Kestrom,
};

struct Menu {
    QString caption;
    std::vector<Command> items;
};

struct Item {
    Command command;
    QString caption;
    QString permission;  // "" when the command checks none
};

struct ToolButton {
    Command command;
    QString caption;
    QString hint;
};

const std::vector<Menu>& menus();
const Item& item(Command c);
const std::vector<ToolButton>& toolButtons();

}  // namespace MainMenu
