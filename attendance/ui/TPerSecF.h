#pragma once
// "Personel Seçimi": picks one person from the personnel list. The caller shows it
// modally and reads result() afterwards; only "&Seç" (or a double click) gives one.

#include "app/ui/widgets/LazyGridModel.h"
#include "attendance/PersonList.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class RecordGrid;
class Session;

class TPerSecF : public QDialog {
    Q_OBJECT
public:
    explicit TPerSecF(Session& session, QWidget* parent = nullptr);

    // Shows the chooser modally; the chosen card number, none when it was closed
    // without a choice.
    static std::optional<QString> choose(Session& session, QWidget* parent);

    const std::optional<QString>& result() const { return result_; }

    RecordGrid* grid;
    QLineEdit* nameEdit;         // "Adı"
    QRadioButton* byCardNumber;  // " Sıralama Şekli ": "Kart No"
    QRadioButton* byFirstName;   // "Adı"
    QRadioButton* bySurname;     // "Soyadı"
    QRadioButton* byHireDate;    // "İşe Giriş Tarihi"
    QToolButton* firstButton;
    QToolButton* lastButton;
    QPushButton* chooseButton;  // "&Seç"
    QPushButton* cancelButton;  // "İp&tal"

private:
    void list();
    void pick();

    Session& session_;
    using PersonModel = LazyGridModel<personlist::Person>;
    PersonModel* model_;
    QButtonGroup* orders_;
    std::optional<QString> result_;
};
