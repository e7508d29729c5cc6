#pragma once
// The personnel window's list on the lazy grid model: counted with one COUNT query
// for the status bar, read by keyset a page at a time as the grid scrolls down.
// Persons who have left are drawn in red.

#include "app/ui/widgets/LazyGridModel.h"
#include "personnel/ListCondition.h"
#include "personnel/PersonnelList.h"

class Session;

class PersonnelListModel : public LazyGridModel<personnel::ListedPerson> {
public:
    explicit PersonnelListModel(const Session& session, QObject* parent = nullptr, int pageSize = 200);

    // Counts the persons of the query (a database error passes to the caller) and
    // reads the first page (a read error goes to the error handler).
    void load(const personnel::ListQuery& q);
    const personnel::ListQuery& query() const { return query_; }
    // The number the COUNT query gave.
    int listedCount() const { return total_; }

    // The row of the card number, reading up to it; -1 when it is not listed.
    int rowOfCard(const QString& card);
    QString cardAt(int row) const;

private:
    const Session& session_;
    personnel::ListQuery query_;
    int total_ = 0;
};
