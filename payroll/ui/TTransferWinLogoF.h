#pragma once
// "Bordro Transfer Modülü (Logo Windows)": the filters, the file, the hour format and
// the figure grid of the export for Logo, kept in Transfer/LogoWin.ini.

#include "payroll/LogoExport.h"

#include <QDialog>

class CardNumberField;
class DateEdit;
class LookupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class Session;

class TTransferWinLogoF : public QDialog {
    Q_OBJECT
public:
    explicit TTransferWinLogoF(Session& session, QWidget* parent = nullptr);

    payroll::logo::Filters filters() const;
    // The grid's rows with the ticks and codes as they stand.
    std::vector<payroll::logo::FigureRow> rows() const;
    payroll::logo::Settings settings() const;

    CardNumberField *cardFrom, *cardTo;
    DateEdit *fromDate, *toDate;
    LookupBox *groupBox, *departmentBox, *serviceBox, *dutyBox, *stateBox, *companyBox;
    QLineEdit* fileEdit;
    QToolButton* fileButton;
    QRadioButton *clockFormat, *decimalFormat;
    QLineEdit* formatEdit;  // "Ondalık Sayı Formatı"
    QTableWidget* grid;     // "Bordro Alanları", "Gn", "St", "Kod"
    QProgressBar* progress;
    QPushButton *exportButton, *saveButton, *closeButton;

public slots:
    void exportButtonClick();
    void saveButtonClick();
    void fileButtonClick();

private:
    void gridClick(int row, int column);

    Session& session_;
    std::vector<payroll::logo::FigureRow> rows_;
    payroll::logo::LineLayout layout_;
};
