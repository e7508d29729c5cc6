#pragma once
// The person-selection panel shared by the windows that work on many persons at once
// (manual punches, leaves, extra earnings, payroll): six code filters, the grid of
// the persons they match in card order (read a page at a time), the two chosen lists
// (card numbers, and first name with surname, kept in step), the buttons ">", ">>",
// "<", "<<" with the double clicks that do the same, and a progress bar the window
// shows while it works through the chosen persons.

#include "app/ui/widgets/LazyGridModel.h"
#include "personnel/PersonnelList.h"

#include <QSet>
#include <QWidget>

class LookupBox;
class QGroupBox;
class QListWidget;
class QProgressBar;
class QPushButton;
class RecordGrid;
class Session;

class PersonSelectionPanel : public QWidget {
    Q_OBJECT
public:
    explicit PersonSelectionPanel(Session& session, QWidget* parent = nullptr);

    // Fills the filters (none chosen) and lists every person.
    void reload();
    // Lists the persons of the chosen filters.
    void list();
    // Active persons, leavers or everyone (the default); lists again.
    void setWorking(personnel::Working w);

    // The chosen card numbers, in the order chosen.
    QStringList chosenCards() const;
    // Adds a person to the chosen lists unless its card number is there already.
    void choose(const QString& card, const QString& firstName, const QString& surname);
    void chooseCurrent();   // ">"
    void chooseAll();       // ">>"
    void removeSelected();  // "<"
    void removeAll();       // "<<"

    QGroupBox* filters;  // "Seçenekler"; a window may give it its own title
    LookupBox *groupBox, *departmentBox, *serviceBox, *stateBox, *dutyBox, *companyBox;
    RecordGrid* grid;
    QListWidget *cardList, *nameList;
    QPushButton *addOneButton, *addAllButton, *removeOneButton, *removeAllButton;
    QProgressBar* progress;  // hidden until a window shows it

    using Model = LazyGridModel<personnel::ListedPerson>;
    Model* model() const { return model_; }

private:
    Session& session_;
    Model* model_;
    personnel::Working working_ = personnel::Working::All;
    QSet<QString> chosen_;  // the card numbers of the chosen lists
};
