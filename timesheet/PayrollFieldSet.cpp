/*
 * Maps payroll field codes to positions through a table, and keeps one integer per code on top of
 * it. Codes outside the field set go to a side list that is searched linearly.
 */
#include "PayrollFieldSet.h"

#include <algorithm>

namespace timesheet {

PayrollFieldSet::PayrollFieldSet(std::vector<db::payroll::Field> fields) : fields_(std::move(fields)) {
    int highest = 0;
    for (const auto& f : fields_) {
        highest = std::max(highest, f.code);
        const QString kind = f.kind.trimmed().toUpper();
        kinds_.push_back(kind.isEmpty() ? '\0' : char(kind.at(0).toLatin1()));
    }
    // Codes 1 and 3 give the table -1, 0, -1, 1. Negative codes get no entry, and of two fields
    // with the same code the later position wins.
    indexByCode_.assign(size_t(highest) + 1, -1);
    for (int i = 0; i < int(fields_.size()); ++i)
        if (fields_[size_t(i)].code >= 0) indexByCode_[size_t(fields_[size_t(i)].code)] = i;
}

int PayrollFieldSet::indexOf(int code) const {
    return code >= 0 && code < int(indexByCode_.size()) ? indexByCode_[size_t(code)] : -1;
}

char PayrollFieldSet::kindOf(int code) const {
    const int i = indexOf(code);
    return i < 0 ? '\0' : kinds_[size_t(i)];
}

CodeValues::CodeValues(const PayrollFieldSet& fields) : fields_(&fields), values_(size_t(fields.size()), 0) {}

// Even reading an unknown code here adds an entry for it; value() returns 0 without doing so.
int& CodeValues::operator[](int code) {
    const int i = fields_->indexOf(code);
    if (i >= 0) return values_[size_t(i)];
    for (auto& [c, v] : others_)
        if (c == code) return v;
    others_.emplace_back(code, 0);
    return others_.back().second;
}

int CodeValues::value(int code) const {
    const int i = fields_->indexOf(code);
    if (i >= 0) return values_[size_t(i)];
    for (const auto& [c, v] : others_)
        if (c == code) return v;
    return 0;
}

void CodeValues::clear() {
    std::fill(values_.begin(), values_.end(), 0);
    others_.clear();
}

}  // namespace timesheet
