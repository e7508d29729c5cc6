#pragma once
// "Ek Kesinti  ve Kazanç Girişleri": the same extra earning or deduction for many
// persons at once. "Toplu Giriş" gives the chosen persons one amount or a percentage of
// each salary, each person's row committed by itself; "Seçili Kişi Girişi" takes an
// amount per person typed into a grid, all rows of one entry committed together.

#include "definitions/ExtraAmounts.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <functional>
#include <vector>

class AmountEdit;
class DateEdit;
class LookupBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QVBoxLayout;
class Session;

// The grid of "Seçili Kişi Girişi": the persons with an amount typed per person; only
// "Miktar" can be edited.
class AmountGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Card, FirstName, Surname, Hired, Salary, Amount };
    using QAbstractTableModel::QAbstractTableModel;

    // The persons anew, their amounts empty.
    void setPersons(std::vector<extraamounts::Person> persons);
    QString card(int row) const { return rows_[size_t(row)].card; }
    QString amount(int row) const { return amounts_[size_t(row)]; }
    void setAmount(int row, const QString& text);
    void clearAmounts();
    // Every row's card number and amount as typed.
    std::vector<extraamounts::Typed> typed() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    std::vector<extraamounts::Person> rows_;
    std::vector<QString> amounts_;
};

class TAvansGirisF : public QDialog {
    Q_OBJECT
public:
    explicit TAvansGirisF(Session& session, QWidget* parent = nullptr);

    // The person selection of "Toplu Giriş": the panel shown above the entry boxes, the
    // card numbers it has chosen (in list order), and how its person list is reloaded
    // after an entry. The window starts with the shared person-selection panel.
    void setPersonPanel(QWidget* panel, std::function<QStringList()> chosenCards, std::function<void()> reload);

    QTabWidget* tabs;

    // "Toplu Giriş"
    DateEdit* batchDateEdit;      // "İşlem Tarihi"
    DateEdit* batchIssuedEdit;    // "Veriliş Tarihi"
    LookupBox* batchTypeBox;      // "Türü"
    AmountEdit* batchAmountEdit;  // "Verilecek Miktar"
    QCheckBox* percentBox;        // "Oran Olarak Ver"
    QLineEdit* percentEdit;       // "Verilecek Oran"
    QPushButton* batchAddButton;  // "&Ekle"
    QProgressBar* batchProgress;

    // "Seçili Kişi Girişi"
    QComboBox* stateBox;  // "Çalışma Durumu"
    QComboBox* orderBox;  // "Sıralama Şekli"
    QTableView* personGrid;
    AmountGridModel* personModel;
    DateEdit* typedDateEdit;
    DateEdit* typedIssuedEdit;
    LookupBox* typedTypeBox;
    QPushButton* typedAddButton;  // "&Ekle"
    QPushButton* clearButton;     // "Temi&zle"
    QProgressBar* typedProgress;

    // The grid of "Seçili Kişi Girişi" anew, its amounts empty.
    void loadPersons();
    void clearAmounts();

private:
    QWidget* batchPage();
    QWidget* typedPage();
    void addBatch();
    void addTyped();

    Session& session_;
    QVBoxLayout* panelSlot_ = nullptr;
    QWidget* panel_ = nullptr;
    std::function<QStringList()> chosenCards_;
    std::function<void()> reloadPersons_;
};
