#pragma once
// One personnel record (a KIMLIK row) as the entry dialog edits it. The photo RESIM
// and the numeric card number PS are written with it but not held here: PS always
// follows the card number, and the photo is read only when it is shown.

#include "data/Value.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Connection;
class Row;
}  // namespace db

namespace personnel {

struct Person {
    QString card;                   // PKNO: digits only, at most 5
    QString firstName;              // AD
    QString surname;                // SOYAD
    std::optional<int> group;       // GRUP
    std::optional<int> service;     // SERVIS
    std::optional<int> company;     // SIRKET (a FIRMA code)
    std::optional<int> department;  // BOLUM
    std::optional<int> state;       // DURUM
    std::optional<int> duty;        // GOREV
    QDate hired;                    // IGTARIH
    std::optional<QDate> left;      // ICTARIH: none while the person works
    QString leavingReason;          // ICIKSEBEB

    // Amounts; 0 is stored as NULL for all but extraPay, and NULL reads as 0.
    double salary = 0;           // MAAS
    double hourlyWage = 0;       // NSUCRET
    double overtimeWage = 0;     // MSUCRET
    double previousSalary = 0;   // EMAAS
    double travelAllowance = 0;  // GYUCRET
    double mealAllowance = 0;    // GYEMUCRET
    double extraPay = 0;         // EKUCRET
    QString registerNumber;      // SICILNO

    // Identity card
    QString nationalId;              // UKNO
    QString taxNumber;               // VKNO
    QString insuranceNumber;         // SSKNO
    QString province;                // IL
    QString district;                // ILCE
    QString birthPlace;              // DYER
    QDate birthDate;                 // DTARIH
    QString volume;                  // CILTNO
    QString line;                    // KSIRANO
    QString page;                    // SAYFANO
    QString record;                  // KAYITNO
    QString issuePlace;              // VYER
    std::optional<QDate> issueDate;  // NCVTAR
    QString issueReason;             // NCVNED
    QString fatherName;              // BABAAD
    QString motherName;              // ANAAD

    // Personal: the texts of the fixed lists, "" when nothing is chosen
    QString gender;           // CINSIYET
    QString maritalStatus;    // MEDHAL
    QString militaryService;  // ASDURUM
    QString bloodGroup;       // KGB
    QString nationality;      // UYRUK
    QString education;        // EGTDURUM
    QString language;         // YDIL

    // Driving licence
    QString licenceClass;              // ESINIF
    QString licencePlace;              // EVILILCE
    QString licenceNumber;             // EBELGENO
    std::optional<QDate> licenceDate;  // EVTAR

    // Other
    QString device;                    // EKC
    QString shoeSize;                  // AYNO
    QString clothingSize;              // ELBNO
    std::optional<int> leaveDaysUsed;  // KULIZIN
    std::optional<int> children;       // CCKSAY
    QString homePhone;                 // EVTEL
    QString mobilePhone;               // GSM
    QString expertise;                 // UALAN
    QString bankAccount;               // BHNO
    QString address;                   // ADRES
};

// The card number as stored: blanks removed.
QString storedCard(const QString& typed);
// The numeric value of a card number (PS); none unless it is 1 to 5 digits.
std::optional<int> cardValue(const QString& card);

// The KIMLIK columns of a person (all but PS and RESIM), and the values to store in
// them in the same order: card number, shoe and clothing sizes without blanks,
// amounts of 0 as NULL (all but EKUCRET).
const QStringList& columnNames();
db::Params columnValues(const Person& p);

// The person with this card number, none when there is no such row.
std::optional<Person> load(db::Connection& db, const QString& card);
Person fromRow(const db::Row& row);

}  // namespace personnel
