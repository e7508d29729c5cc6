#pragma once
// The "Firma" tab of "Çalışma Sistemleri": one company at a time, chosen by name from
// an editable list; the default company is loaded first.

#include "definitions/Companies.h"

#include "app/ui/widgets/DefinitionWindow.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;
class Session;
class TextBox;

class CompanyPage : public QWidget {
    Q_OBJECT
public:
    explicit CompanyPage(Session& session, QWidget* parent = nullptr);

    // Showing the tab: the names, the default company, browsing.
    void load();
    // The name box in use: the list while browsing, a plain box while entering.
    QString nameText() const;

    QComboBox* nameList;
    QLineEdit* nameEdit;
    TextBox* addressEdit;
    TextBox* phone1Edit;
    TextBox* phone2Edit;
    TextBox* faxEdit;
    TextBox* provinceEdit;
    TextBox* districtEdit;
    TextBox* socialSecurityEdit;
    QCheckBox* defaultBox;
    DefinitionActions* actions;

signals:
    // The list of companies was loaded: the default company may have changed.
    void companiesChanged();

private:
    void showCompany(const companies::Company& c);
    companies::Company typed() const;

    DefinitionWindow<companies::Company>* cycle_;
    QStackedWidget* nameStack_;
};
