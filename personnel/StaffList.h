#pragma once
// "Personel Listesi": the whole personnel file with its code names, filtered, sorted
// and grouped, read a page at a time; the columns the user shows (section
// PerListScreen of Data/Options.ini) and the printed list laid out by the user
// (section PerList).
//
// A person is listed only when both the group and the department codes match a row.
// The code names are AD1 (group), AD2 (department), AD3 (duty), AD4 (state), AD5
// (service) and AD6 (company); AD stays the person's first name.

#include "data/KeysetPage.h"
#include "data/Value.h"
#include "reports/DataSet.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class Home;
namespace db {
class Connection;
}

namespace stafflist {

struct Column {
    const char* column;  // the query's column
    QString title;       // the grid's title
    QString key;         // its visibility key in PerListScreen
    QString caption;     // its check box in "Görüntü Ayarları"
};
// The 52 columns of the grid, in order.
const std::vector<Column>& columns();

enum class Sort { Card, FirstName, HireDate, RegisterNumber };
enum class Grouping { None, Department, Group, Service, Duty, State, Company };

struct Month {
    int month = 1, year = 2000;
    bool exit = false;  // ICTARIH (and not empty) rather than IGTARIH
};

struct Filter {
    QString firstName, surname;  // beginning with, case ignored the Turkish way
    enum Gender { AnyGender, Male, Female } gender = AnyGender;
    QString bloodGroup;                                    // KGB; empty: any
    std::optional<int> card;                               // PS
    int age = 0;                                           // at least this old (DTARIH <= today - age * 365); 0: any
    QString education, military, maritalStatus, language;  // empty: any
    enum Licence { AnyLicence, WithLicence, WithoutLicence } licence = AnyLicence;
    QString registerNumber;  // SICILNO equal; empty: any
    Sort sort = Sort::Card;
    std::optional<Month> month;  // "Göster": dropped by the window on the next change
    std::optional<int> group, department, service, state, duty, company;
    Grouping grouping = Grouping::None;
    QDate today = QDate::currentDate();
};

// The grouping's column (AD2 for departments ...) and its header ("Bölüm : "); none
// for Grouping::None.
const char* groupingColumn(Grouping g);
QString groupingCaption(Grouping g);

struct Person {
    std::vector<db::Value> values;  // in the order of columns()
    bool hasLeft = false;
    db::Params key;  // where the next page starts
};

int count(db::Connection& db, const Filter& f);
// At most limit persons after `after` in the list (the first page when null).
std::vector<Person> page(db::Connection& db, const Filter& f, const Person* after, int limit);
// Every listed person with every column (the printed list and the export).
report::DataSet all(db::Connection& db, const Filter& f);

// The visibility of the 52 columns (a missing key is visible; keys compared without
// regard to case).
std::vector<bool> visibility(const Home& home);
bool saveVisibility(const Home& home, const std::vector<bool>& visible, QString* error = nullptr);

}  // namespace stafflist
