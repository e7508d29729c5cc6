#pragma once
// The persons a timesheet run works on: a card-number range and code filters over
// KIMLIK, as a WHERE clause with bound parameters.
//
// Card numbers are compared as texts (PKNO), as the computation windows do: a start
// card alone selects that card and every greater text.

#include "data/Value.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace timesheet {

struct PersonFilter {
    QString cardFrom;               // trimmed here; empty: no lower bound
    QString cardTo;                 // empty: no upper bound
    std::optional<int> group;       // GRUP
    std::optional<int> department;  // BOLUM
    std::optional<int> state;       // DURUM
    std::optional<int> service;     // SERVIS
    std::optional<int> duty;        // GOREV
    std::optional<int> company;     // SIRKET (the FIRMA code)

    // False when both cards are given and the start card is the greater text.
    bool cardOrderValid() const;
};

class PersonSelection {
public:
    // alias: the KIMLIK table's alias in the statement ("K" gives "K.PKNO"), or empty.
    explicit PersonSelection(const PersonFilter& filter, const QString& alias = {});

    // " WHERE ..." or empty when nothing narrows the selection.
    const QString& whereClause() const { return where_; }
    // The conditions alone, joined with " AND " (for a statement with its own WHERE).
    const QString& conditions() const { return conditions_; }
    const db::Params& params() const { return params_; }
    // The conditions for the body of an EXECUTE BLOCK (of a selection made without an
    // alias), with named parameters :S0, :S1 ...; declarations gets each parameter's
    // declaration ("S0 TYPE OF COLUMN KIMLIK.PKNO = ?"), bound with params().
    QString blockConditions(QStringList& declarations) const;

private:
    std::vector<QString> columns_;  // the KIMLIK column of each parameter
    QString conditions_;
    QString where_;
    db::Params params_;
};

}  // namespace timesheet
