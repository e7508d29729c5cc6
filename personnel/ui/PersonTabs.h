#pragma once
// The tabs of the personnel window about the selected person: "Giriş ve Çıkışları",
// "İzinler", "Ek Kazanç Ve Kesintiler", "Bilgi" and "Ödemeler". Each lists that
// person's rows of one table for a period or a date range and hands adding and
// changing to the dialog that owns the table; deleting is done here. Every change of
// person reloads every tab and sets each period to the one of the person's group that
// holds today.

#include "app/ui/widgets/LazyGridModel.h"
#include "personnel/PersonFile.h"

#include <QTabWidget>

#include <functional>
#include <optional>

class DateEdit;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class Session;

class PersonTabs : public QTabWidget {
    Q_OBJECT
public:
    struct Person {
        QString card, firstName, surname;
    };
    // The dialogs of other windows that the tabs open; a command whose dialog is not
    // given stays disabled.
    struct Dialogs {
        // The pass entry dialog with this person chosen and the person selection disabled.
        std::function<void(QWidget* parent, const Person&)> addPasses;
        // The pass correction dialog filled with the pair.
        std::function<void(QWidget* parent, const Person&, const personfile::Pass&)> changePass;
        // The entry dialog of an extra amount: a new one, and the one given.
        std::function<void(QWidget* parent, const Person&)> addExtra;
        std::function<void(QWidget* parent, const Person&, const personfile::Extra&)> changeExtra;
    };

    enum Tab { Passes, Leaves, Extras, Timesheet, Payments };

    // One tab's period choice: "Dönem Adı", and for the first four the range with
    // "Seçili Tarihi Göster".
    struct PeriodBar {
        QComboBox* period = nullptr;
        DateEdit* from = nullptr;
        DateEdit* to = nullptr;
        QPushButton* show = nullptr;
        personfile::Range range() const;
    };
    // The commands of the first three tabs.
    struct Commands {
        QPushButton *add = nullptr, *change = nullptr, *remove = nullptr, *removeAll = nullptr;
    };

    explicit PersonTabs(Session& session, QWidget* parent = nullptr);

    void setDialogs(Dialogs d);
    // Shows the person (none: an empty list): the period defaults, then every tab.
    void setPerson(const std::optional<Person>& person, const QDate& today = QDate::currentDate());
    const std::optional<Person>& person() const { return person_; }
    // The "Bilgi" columns from the current payroll fields (each time the window shows).
    void buildTimesheetColumns();
    void reloadAll();
    void reload(Tab t);
    // Chooses a period by name in a tab and reloads it.
    void choosePeriod(Tab t, const QString& name);

    PeriodBar bar[5];
    Commands commands[3];
    QComboBox* dayFilter;        // "Bilgi": "Tümü" ...
    QPushButton* paymentButton;  // "Maaş ve Mesai Ödemesi"

    using PassModel = LazyGridModel<personfile::Pass>;
    using LeaveModel = LazyGridModel<personfile::Leave>;
    using ExtraModel = LazyGridModel<personfile::Extra>;
    using DayModel = LazyGridModel<personfile::Day>;
    PassModel* passModel;
    LeaveModel* leaveModel;
    ExtraModel* extraModel;
    DayModel* dayModel;
    QTableView* grid[4];
    QTableWidget* paymentGrid;  // "Bordro Alanları", "Gün", "Saat", "Ücret"
    // " Toplamlar ": the captions and their values.
    QLabel* totalValue(const QString& caption) const;

    // The commands, also reachable from tests.
    void changePass();
    void removePass();
    void removeAllPasses();
    void addPasses();
    void changeLeave();
    void removeLeave();
    void removeAllLeaves();
    void addLeave();
    void changeExtra();
    void removeExtra();
    void removeAllExtras();
    void addExtra();
    void pay();

private:
    QWidget* page(Tab t, QWidget* grid, QWidget* extra = nullptr);
    QWidget* paymentsPage();
    QTableView* makeGrid(QAbstractItemModel* model);
    void updateCommands();
    void showPayments();
    bool allowed(const QString& key);
    void log(const QString& text);
    int currentRow(Tab t) const;
    void keepRow(Tab t, int row);

    Session& session_;
    Dialogs dialogs_;
    std::optional<Person> person_;
    std::vector<db::payroll::Field> fields_;
    std::vector<std::pair<QString, QLabel*>> totals_;
};
