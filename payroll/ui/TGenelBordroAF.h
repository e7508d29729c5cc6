#pragma once
// "Genel Maaş Bordrosu Ayarları": the filters, the column choice and the page of the
// general payroll, kept in Data/Options.ini; "Ö&nizleme" and "&Yazdır" build the
// report TRGenelBordroF in code, "A&ktar" writes the workbook and opens it.

#include "payroll/GeneralPayroll.h"

#include "reports/DataSet.h"
#include "reports/Report.h"

#include <QColor>
#include <QDialog>
#include <QFont>

#include <functional>

class CardNumberField;
class DateEdit;
class LookupBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class Session;

class TGenelBordroAF : public QDialog {
    Q_OBJECT
public:
    explicit TGenelBordroAF(Session& session, QWidget* parent = nullptr);

    // How a built report is shown: the preview window unless replaced (tests record
    // the reports here).
    std::function<void(const report::Report&, const report::DataSets&)> showPreview;

    const payroll::GeneralPayroll& payroll() const { return payroll_; }
    payroll::PayrollSettings settingsFromControls() const;
    payroll::Filters filters() const;

    QTabWidget* tabs;
    // "Filitreler"
    CardNumberField* cardFrom;  // "Kart No Başlangıç"
    CardNumberField* cardTo;    // "Kart No Bitiş"
    DateEdit* fromDate;         // "Başlangıç Tarihi"
    DateEdit* toDate;           // "Bitiş Tarihi"
    LookupBox *groupBox, *serviceBox, *departmentBox, *companyBox, *stateBox, *dutyBox;
    QComboBox* orderBox;          // "Sıralama Şekli"
    QCheckBox* departmentReport;  // "Bölümler Arası Maliyet Raporu Göster"
    // "Rapor Seçenekleri"
    QComboBox* reportType;     // "Rapor Tipi"
    QListWidget* fixedList;    // "Sabit Alanlar"
    QListWidget* extraList;    // "Ekstra Ücretler"
    QListWidget* paymentList;  // "Ödemeler"
    QTableWidget* grid;        // "Bordro Alanları": name, "Gn", "St", "Üct"
    // "Kağıt Ayarları"
    QLineEdit* widthEdits[10];  // "Kart No" ... "Tarih"
    QLineEdit *lineHeightEdit, *fontSizeEdit, *rightMarginEdit, *leftMarginEdit;
    QCheckBox *rowLines, *colLines;
    QComboBox* paperBox;  // "Kağıtt Tipi"
    QRadioButton *landscape, *portrait;
    QLineEdit* captionEdit;  // "Rapor Başlığı"
    QPushButton *fontButton, *colorButton;
    QPushButton *previewButton, *printButton, *transferButton, *saveButton, *closeButton;

public slots:
    void previewButtonClick();
    void printButtonClick();
    void transferButtonClick();
    void saveButtonClick();

private:
    void load();
    void apply(const payroll::PayrollSettings& s);
    void gridClick(int row, int column);
    void fontButtonClick();
    void colorButtonClick();
    // The chosen report with its rows; false when the database refused.
    bool build(report::Report& r, report::DataSets& data);

    Session& session_;
    payroll::GeneralPayroll payroll_;
    QString fontName_;
    int fontSize_ = 0, fontColor_ = -1, captionColor_ = -1;
    bool building_ = false;
};
