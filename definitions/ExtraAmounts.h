#pragma once
// Extra earnings and deductions (AVANS): one dated, typed amount per row, entered for
// one person, for many persons at once (a fixed amount or a percentage of each salary),
// or as an amount typed per person in a grid. The amounts are typed without sign and
// stored negated for a deduction type (AVTUR.ISARET "-"). Amounts are money: every
// stored amount is a whole number of kuruş, so that sums never drift.

#include "app/core/Refusal.h"
#include "app/core/Run.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace extraamounts {

// A person as the entry windows show them.
struct Person {
    QString card;       // PKNO
    QString firstName;  // AD
    QString surname;    // SOYAD
    QDate hired;        // IGTARIH
    double salary = 0;  // MAAS; NULL reads as 0
};
std::optional<Person> person(db::Connection& db, const QString& card);

// "Çalışma Durumu" and "Sıralama Şekli" of the grid of "Seçili Kişi Girişi".
enum class State { All, Active, Left };    // Active: no leaving date (ICTARIH)
enum class Order { Card, Name, Surname };  // PKNO; AD, SOYAD, PKNO; SOYAD, AD, PKNO
std::vector<Person> persons(db::Connection& db, State state, Order order);

// Money to the kuruş, halves away from zero.
double roundToKurus(double amount);
// percent % of salary, to the kuruş.
double percentOf(double percent, double salary);
// An amount typed with "," or "." as the decimal separator and no thousands marks;
// none for a text that is no such number (two separators, letters, a sign).
std::optional<double> parseAmount(const QString& text);

// One entry as the boxes hold it: the amount without sign.
struct Entry {
    QDate date;               // TARIH, "İşlem Tarihi"
    QDate issued;             // VTARIH, "Veriliş Tarihi"
    std::optional<int> type;  // TURKOD
    double amount = 0;
};

// A stored entry, its amount signed.
struct Stored {
    int code = 0;  // KOD, given by the database
    QString card;
    QDate date, issued;
    int type = 0;
    double amount = 0;
};
std::optional<Stored> byCode(db::Connection& db, int code);
// The person's entries dated from .. to (both included), by type, then date.
std::vector<Stored> ofPerson(db::Connection& db, const QString& card, const QDate& from, const QDate& to);

enum Field { Amount = 1, Type, Percent, Persons };

// The entry dialog: an amount and a type are required; the amount is stored signed by
// the type. change addresses the row by its KOD.
Check add(db::Connection& db, const QString& card, const Entry& e);
Check change(db::Connection& db, int code, const Entry& e);
void remove(db::Connection& db, int code);

// "Toplu Giriş": one row per chosen person (blank card numbers skipped), each committed
// by itself. In percentage mode a person whose salary is not above 0 gets none.
struct Batch {
    Entry entry;             // entry.amount: the amount mode's amount
    bool byPercent = false;  // "Oran Olarak Ver"
    QString percent;         // "Verilecek Oran" as typed
    QStringList cards;       // the chosen persons, in list order
};
struct BatchResult {
    run::Outcome outcome;
    int written = 0;  // rows stored, also when a later person failed
    int field = 0;    // what a refusal is about (Field)
};
BatchResult addBatch(db::Connection& db, const Batch& batch, run::Progress& progress);

// "Seçili Kişi Girişi": the rows whose amount is not blank, all in one transaction: a
// text that is no amount refuses the whole entry and names the person.
struct Typed {
    QString card;
    QString amount;  // "Miktar" as typed
};
BatchResult addTyped(db::Connection& db, const Entry& entry, const std::vector<Typed>& rows, run::Progress& progress);

// The message of a completed batch.
QString doneMessage(const QString& typeName);
extern const QString kDoneTitle;

}  // namespace extraamounts
