#pragma once
// The payroll fields of a run (BORDRO in KOD order) and values kept per field code.

#include "data/PayrollColumns.h"

#include <deque>
#include <utility>
#include <vector>

namespace timesheet {

class PayrollFieldSet {
public:
    explicit PayrollFieldSet(std::vector<db::payroll::Field> fields);

    const std::vector<db::payroll::Field>& fields() const { return fields_; }
    int size() const { return int(fields_.size()); }
    // Position of the field with this code in KOD order; -1 when no field has it.
    int indexOf(int code) const;
    // BKOD of the field at this position: 'N' normal work, 'M' overtime, 'B' information.
    char kindAt(int index) const { return kinds_[size_t(index)]; }
    // Kind of the field with this code; 0 when the code names no field.
    char kindOf(int code) const;

private:
    std::vector<db::payroll::Field> fields_;
    std::vector<char> kinds_;
    std::vector<int> indexByCode_;  // -1 for codes without a field
};

// One integer per payroll field code, as the computations keep minutes and days.
// A code that names no payroll field (0 from an empty setting, or a removed field)
// is still kept, so that minutes moved into it can be moved out again, but it is
// never written: what lands there vanishes from the written rows.
class CodeValues {
public:
    explicit CodeValues(const PayrollFieldSet& fields);

    int& operator[](int code);
    int value(int code) const;
    // The value of the field at this position of the field set.
    int atIndex(int index) const { return values_[size_t(index)]; }
    void clear();

private:
    const PayrollFieldSet* fields_;
    std::vector<int> values_;
    std::deque<std::pair<int, int>> others_;  // references stay valid as codes are added
};

}  // namespace timesheet
