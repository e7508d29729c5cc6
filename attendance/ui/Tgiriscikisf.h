#pragma once
// "Giriş ve Çıkışlar": the entry/exit pairs filtered by dates, card numbers, name,
// codes, times and missing halves, in one of four orders, read a page at a time as
// the grid scrolls; deleting one pair, every pair or the listed pairs, and the
// export of the list. The window lives for the whole run; its filters keep their
// values between showings, and the list is read anew on every showing.

#include "app/ui/widgets/LazyGridModel.h"
#include "attendance/PassList.h"

#include <QDialog>

#include <functional>

class CardNumberField;
class ClockEdit;
class DateEdit;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class RecordGrid;
class Session;

class Tgiriscikisf : public QDialog {
    Q_OBJECT
public:
    explicit Tgiriscikisf(Session& session, QWidget* parent = nullptr);

    // The filters and order as the boxes hold them.
    passlist::Filter filter() const;
    // Reads the list and both counts again and moves to the first row.
    void refresh();

    void deleteSelected();  // "Sil"
    void deleteAll();       // "Tümünü Sil"
    void deleteListed();    // "Listedeki Kayıtları Sil"
    void exportList();      // "Transfer (Microsoft Excel)"
    // Shows the passes of one person on one day (the other filters as they were).
    void showDay(const QString& card, const QDate& day);
    void printList();       // "Rapor"
    void addPairs();        // "Yeni Ekle"
    void changeSelected();  // "Değiştir"

    using Model = LazyGridModel<passlist::Pair>;
    Model* model() const { return model_; }
    QString statusText(int panel) const;
    // The report template of a sort order, in the program folder's Report/.
    static QString reportTemplate(passlist::Order order);

    // Tab "Giriş Çıkış Paremetreleri".
    DateEdit *fromDate, *toDate;
    CardNumberField *firstCard, *lastCard;
    QLineEdit* nameEdit;
    ClockEdit *entryTime, *exitTime;
    QCheckBox *entryAfter, *entryBefore, *exitAfter, *exitBefore;  // "Sonra", "Önce"
    QComboBox* missingBox;                                         // "Kart Basma"
    // Tab "Filitreleme": "Tümü" and the names of each code table.
    QComboBox *companyBox, *groupBox, *departmentBox, *serviceBox, *stateBox, *dutyBox;
    QComboBox* orderBox;      // tab "Sıralama"
    QPushButton* showButton;  // "Göster"
    RecordGrid* grid;
    QProgressBar* progress;
    QAction *deleteAction, *deleteAllAction, *deleteListedAction, *addAction, *changeAction, *reportAction,
        *exportAction;
    QMenu* popup;  // the grid's pop-up menu: every command but the export
    QAction* popupDeleteAllAction;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* parametersPage();
    QWidget* codesPage();
    QWidget* orderPage();
    void fillCodes();
    void log(const QString& message);
    bool allowed(const QString& key);
    // Every listed pair in the list's order, read a page at a time.
    void eachListed(const std::function<void(const passlist::Pair&)>& take);

    Session& session_;
    Model* model_;
    QLabel* panels_[2];
};
