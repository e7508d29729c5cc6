#pragma once
// "Personel Listesi": the personnel file with its code names, filtered, sorted and
// grouped, read a page at a time as the grid scrolls. Every change of a filter lists
// again; "Göster" adds its month until the next change.

#include "personnel/StaffList.h"

#include "app/ui/widgets/LazyGridModel.h"

#include <QDialog>

class LookupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RecordGrid;
class Session;

class TPerListF : public QDialog {
    Q_OBJECT
public:
    explicit TPerListF(Session& session, QWidget* parent = nullptr);

    // The list as the boxes describe it (with the month of the last "Göster" until
    // another box changes).
    stafflist::Filter filter() const;
    // Shows the columns as their keys say.
    void applyVisibility();
    std::vector<bool> visibleColumns() const;

    using Model = LazyGridModel<stafflist::Person>;
    Model* model() const { return model_; }

    // Tab "Seçenekler".
    QLineEdit *firstNameEdit, *surnameEdit, *cardEdit, *registerEdit;
    QComboBox *genderBox, *bloodBox, *ageBox, *educationBox, *militaryBox, *maritalBox, *languageBox, *licenceBox;
    QRadioButton *byCard, *byName, *byHireDate, *byRegister;
    QComboBox *hireMonth, *hireYear, *exitMonth, *exitYear;
    QPushButton *hireShowButton, *exitShowButton;
    // Tab "Filitreler".
    LookupBox *groupLookup, *departmentLookup, *companyLookup, *serviceLookup, *stateLookup, *dutyLookup;
    QComboBox* groupingBox;
    RecordGrid* grid;
    QLabel* countLabel;
    QPushButton *reportButton, *settingsButton;

public slots:
    // Lists again without a month.
    void relist();

private:
    void list();
    void showMonth(bool exit);
    void openReport();
    void openSettings();

    Session& session_;
    Model* model_;
    std::optional<stafflist::Month> month_;
};
