#pragma once
// "Personel Bilgi Girişi": adds a person, or changes the person selected in the
// personnel window. Created for one add or one change and destroyed when closed.
//
// With "Seri Şekilde Kayıt Gireceğim" ticked, a saved add clears the form for the
// next person, and a saved change asks nextPerson for the person after the saved one
// and loads it.

#include "personnel/Person.h"
#include "personnel/PersonStore.h"
#include "personnel/Places.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class AmountEdit;
class LookupBox;
class OptionalDate;
class DateEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Session;

class TPerEkDuzF : public QDialog {
    Q_OBJECT
public:
    // Add mode: an empty form, the dates at today.
    explicit TPerEkDuzF(Session& session, QWidget* parent = nullptr);
    // Change mode: the form holds the person with this card number.
    TPerEkDuzF(Session& session, const QString& card, QWidget* parent = nullptr);

    // Serial change: given the card just saved, moves the personnel list on and
    // returns the next person's card ("" at the end of the list).
    void setNextPerson(std::function<QString(const QString& saved)> next) { nextPerson_ = std::move(next); }

    // The card number of the last save in this dialog; "" when nothing was saved.
    const QString& lastSavedCard() const { return lastSaved_; }
    bool changing() const { return currentCard_.has_value(); }
    // Something was typed or chosen since the form was filled or last saved.
    bool edited() const;

    // Closing with unsaved changes asks first.
    void reject() override;

private:
    // What the form holds now counts as unchanged.
    void markUnchanged();
    void build();
    QWidget* generalPage();
    QWidget* wagesPage();
    QWidget* identityPage();
    QWidget* personalPage();
    QWidget* otherPage();
    QWidget* photoPage();
    QWidget* placeField(QLineEdit* field, const char* buttonName, std::function<personnel::PlaceChoice()> choice);
    void fillLookups();

    personnel::Person person() const;
    void showPerson(const personnel::Person& p);
    void loadPerson(const QString& card);
    void clearForm();
    void save();
    void deriveHourlyWage();
    void choosePhoto();
    void clearPhoto();
    QWidget* fieldOf(personnel::Field f) const;

    Session& session_;
    std::optional<QString> currentCard_;  // change mode: the number before the change
    std::function<QString(const QString&)> nextPerson_;
    QString lastSaved_;
    personnel::PhotoChange photo_;
    db::Params unchanged_;  // the form's values when last filled or saved

    QLineEdit *card_, *firstName_, *surname_, *register_;
    LookupBox *group_, *service_, *department_, *state_, *company_, *duty_;
    DateEdit* hired_;
    OptionalDate* birthDate_;  // empty until a date is typed or chosen
    AmountEdit *salary_, *hourlyWage_, *overtimeWage_, *previousSalary_, *travel_, *meal_, *extraPay_;
    QLineEdit *nationalId_, *taxNumber_, *insurance_, *province_, *district_, *birthPlace_;
    QLineEdit *volume_, *lineNo_, *pageNo_, *recordNo_, *issuePlace_, *issueReason_, *father_, *mother_;
    OptionalDate *issueDate_, *licenceDate_, *left_;
    QComboBox *gender_, *marital_, *military_, *blood_, *nationality_, *education_, *language_;
    QLineEdit *licenceClass_, *licencePlace_, *licenceNumber_, *device_, *shoeSize_, *clothingSize_;
    QLineEdit *leaveDays_, *children_, *homePhone_, *mobilePhone_, *expertise_, *bankAccount_, *leavingReason_;
    QPlainTextEdit* address_;
    QLabel* photoFrame_;
    QCheckBox* serial_;
    QPushButton *save_, *clear_, *cancel_, *choosePhoto_, *clearPhoto_;

    // The plain text boxes and the fixed lists, with the record's field each one shows.
    std::vector<std::pair<QLineEdit*, QString personnel::Person::*>> texts_;
    std::vector<std::pair<QComboBox*, QString personnel::Person::*>> lists_;
};
