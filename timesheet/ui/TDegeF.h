#pragma once
// "Puantaj Bilgileri": the daily timesheet rows by person, dates, result kind and the
// persons' codes, in one of four orders, read a page at a time as the grid scrolls.
// The payroll fields' columns and the overtime conditions are those of the moment the
// window is made. The list is printed through the template of its order and kind and
// exported to a spreadsheet file; the window changes no data.

#include "timesheet/ResultsList.h"

#include "app/ui/widgets/LazyGridModel.h"

#include <QDialog>

#include <functional>
#include <memory>

class CardNumberField;
class DateEdit;
class LookupBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RecordGrid;
class Session;

class TDegeF : public QDialog {
    Q_OBJECT
public:
    explicit TDegeF(Session& session, QWidget* parent = nullptr);

    // What "&Kontrol Listesi" opens for the window's dates; without it the button is
    // disabled.
    void setCheckListWindow(std::function<void(QWidget* parent, const QDate& from, const QDate& to)> open);

    timesheet::results::Filter filter() const;
    timesheet::results::Order order() const;
    // Reads the list anew from its first row.
    void rebuild();
    void printList();   // "&Rapor", F2
    void exportList();  // "&Aktar"
    // The template "&Rapor" loads for the chosen order and kind.
    QString reportTemplate() const;

    using Model = LazyGridModel<timesheet::results::ResultRow>;
    Model* model() const { return model_; }
    const timesheet::results::ResultsList& list() const { return *list_; }

    QTabWidget* tabs;
    // Page "Seçenekler".
    CardNumberField* Kartno;
    QLineEdit *Adi, *Soyadi;
    DateEdit *Bastarih, *Bittarih;
    QComboBox* Durum;
    // Page "Filitreler".
    LookupBox *Grup, *Bolum, *Firma, *Servis, *Gorev, *DurumF;
    // Page "Sıralama".
    QComboBox* cbSiralama;
    RecordGrid* grid;
    QPushButton *closeButton, *reportButton, *exportButton, *checkListButton;

private:
    void fillLookups();
    bool allowed(const QString& key);

    Session& session_;
    std::unique_ptr<timesheet::results::ResultsList> list_;
    Model* model_;
    std::function<void(QWidget*, const QDate&, const QDate&)> openCheckList_;
    bool ready_ = false;  // the boxes are filled; changes rebuild the list from here on
};
