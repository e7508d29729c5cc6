#pragma once
// "Personel Bilgileri": the personnel list with its sorts, search, filter and head
// counts, the summary of the selected person, and adding, changing and deleting.
// The window lives for the whole run; it reloads its list each time it is shown.
// The filter's condition stays in force until the program ends.

#include "personnel/ListCondition.h"
#include "reports/DataSet.h"

#include <QDialog>

#include <functional>
#include <optional>

class PersonTabs;
class PersonnelListModel;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class Session;

// The part of a summary box's text that it shows in width pixels: the start, elided
// at the end.
QString summaryText(const QLineEdit* box, int width);

class TPersonelF : public QDialog {
    Q_OBJECT
public:
    explicit TPersonelF(Session& session, QWidget* parent = nullptr);

    // The card number of the selected person; "" when the list is empty.
    QString currentCard() const;
    // Reloads the list (without a search) and selects the person with this card
    // number, or the first row when that person is not listed.
    void reload(const QString& card = {});

    const personnel::ListFilter& filter() const { return filter_; }
    PersonnelListModel* listModel() const { return model_; }
    QTableView* list() const { return list_; }
    // The tabs about the selected person.
    PersonTabs* personTabs() const { return personTabs_; }

    // The menu "İşlemler" and the buttons.
    QAction* filterAction() const { return filterAction_; }
    QAction* shiftAction() const { return shiftAction_; }
    // "Süreli Personel Kaydırma" opens this for the selected person, after the check
    // of the right "YPLAN"; the item is enabled from then on.
    void setShiftWindow(std::function<void(const QString& card)> open);
    // The menu "Raporlar", in its order: "Ayrıntılı Kişisel Bordro", "... Yazdır (Toplu)",
    // "Personel Bilgi Formu", "... (Boş)", "Kişisel Giriş Çıkış Raporu", "Kişisel İzin
    // Kartı", "Kişisel Ek Kazanç ve Kesinti Kartı".
    QAction* reportAction(int i) const { return reportActions_[i]; }
    QPushButton* newButton() const { return new_; }
    QPushButton* changeButton() const { return change_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* firstButton() const { return first_; }
    QPushButton* lastButton() const { return last_; }
    QLineEdit* searchEdit() const { return searchEdit_; }
    // The four panels of the status bar.
    QString statusText(int panel) const;

    void openFilter();
    void addPerson();
    void changePerson();
    void deletePerson();

    // The personal reports of the menu "Raporlar" (each asks for RAPOR first).
    enum class PersonalReport { Slip, Info, BlankInfo, Passes, Leaves, Extras };
    void showReport(PersonalReport r);
    // "Ayrıntılı Kişisel Bordro Yazdır (Toplu)": the slip of every listed person in the
    // list's order, straight to the printer; then back to the person selected before.
    void printAllSlips();
    // The data sets of a personal report for the selected person.
    report::DataSets reportData(PersonalReport r, const QString& card);
    // Where the collective print sends each person's slip; the printer by default.
    using SlipPrinter = std::function<bool(const report::DataSets&)>;
    void setSlipPrinter(SlipPrinter p) { slipPrinter_ = std::move(p); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* listPart();
    QWidget* summaryPart();
    void load(const personnel::ListQuery& q, const QString& card, int fallbackRow);
    void search();
    void selectRow(int row);
    void showSummary();
    void updateButtons();
    personnel::Order order() const;
    QString nextAfter(const QString& saved);
    bool mayChange();

    Session& session_;
    personnel::ListFilter filter_;
    PersonnelListModel* model_;

    QAction *filterAction_, *shiftAction_;
    QAction* reportActions_[7];
    SlipPrinter slipPrinter_;
    QRadioButton *sortCard_, *sortFirstName_, *sortSurname_, *sortHired_;
    QRadioButton *searchFirstName_, *searchSurname_, *searchCard_;
    QLineEdit* searchEdit_;
    QTableView* list_;
    QPushButton *first_, *last_, *new_, *change_, *delete_;
    QLineEdit *card_, *firstName_, *surname_, *salary_, *hired_, *left_, *register_;
    QLineEdit *group_, *department_, *state_, *service_, *duty_, *company_;
    QLabel* photoFrame_;
    PersonTabs* personTabs_;
    QLabel* panels_[4];
};
