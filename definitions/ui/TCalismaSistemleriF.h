#pragma once
// "Çalışma Sistemleri": departments, services, states, duties, companies and payroll
// fields on six tabs. The main window opens it on the tab its command names. A tab
// whose right the user lacks (CS for the first five, BORDRO for "Bordro") is off.

#include <QDialog>

class CodeTablePage;
class CompanyPage;
class PayrollFieldPage;
class QTabWidget;
class Session;

class TCalismaSistemleriF : public QDialog {
    Q_OBJECT
public:
    enum Tab { Bolumler, Servisler, Durum, Gorevler, Firma, Bordro };

    TCalismaSistemleriF(Session& session, Tab first, QWidget* parent = nullptr);

    // Brings the tab to the front and loads it.
    void showTab(Tab tab);

    QTabWidget* tabs;
    CodeTablePage* departments;
    CodeTablePage* services;
    CodeTablePage* states;
    CodeTablePage* duties;
    CompanyPage* companies;
    PayrollFieldPage* payrollFields;

signals:
    // The company tab loaded its list: the status bar's company may have changed.
    void companiesChanged();

private:
    void load(int tab);

    Session& session_;
};
