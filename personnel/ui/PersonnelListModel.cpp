/*
 * Feeds a lazily paged grid of personnel with four columns, the rows of people who have left being
 * coloured red. Loading a query counts its matches, then installs a source that fetches rows in
 * batches, each continuing after a given record. Looking up a card relies on the query kept by the
 * last load.
 */
#include "PersonnelListModel.h"

#include "app/core/Session.h"
#include "app/core/TurkishTexts.h"

namespace {

using personnel::ListedPerson;
using Column = GridColumn<ListedPerson>;

QColor leftInRed(const ListedPerson& p) { return p.hasLeft ? QColor(Qt::red) : QColor(); }

std::vector<Column> listColumns() {
    // The card column's second function reads the last sortKey element as an integer, so sortKey
    // must not be empty.
    return {
        {QStringLiteral("Kart No"), [](const ListedPerson& p) { return p.card; },
         [](const ListedPerson& p) { return p.sortKey.back().toInt(); }, Qt::AlignLeft | Qt::AlignVCenter, leftInRed},
        {QStringLiteral("Adı"),
         [](const ListedPerson& p) { return p.firstName; },
         {},
         Qt::AlignLeft | Qt::AlignVCenter,
         leftInRed},
        {QStringLiteral("Soyadı"),
         [](const ListedPerson& p) { return p.surname; },
         {},
         Qt::AlignLeft | Qt::AlignVCenter,
         leftInRed},
        {QStringLiteral("İş. Gir. Tar."), [](const ListedPerson& p) { return turkish::shortDate(p.hired); },
         [](const ListedPerson& p) { return p.hired; }, Qt::AlignLeft | Qt::AlignVCenter, leftInRed},
    };
}

}  // namespace

PersonnelListModel::PersonnelListModel(const Session& session, QObject* parent, int pageSize)
    : LazyGridModel(listColumns(), pageSize, parent), session_(session) {}

void PersonnelListModel::load(const personnel::ListQuery& q) {
    total_ = personnel::countListed(session_.db(), q);
    query_ = q;
    // The source outlives this call, so it holds the session object by reference, which must
    // outlive it, and its own copy of the query.
    const Session& session = session_;
    setSource([&session, q](const ListedPerson* after, int count) {
        return personnel::listed(session.db(), q, after, count);
    });
}

int PersonnelListModel::rowOfCard(const QString& card) {
    // The position comes from the database now, while loaded rows may be older: if someone was
    // since inserted ahead, it can say 8 for a card still at row 7, hence the check below.
    const std::optional<int> at = personnel::positionOf(session_.db(), query_, card);
    if (!at) return -1;
    fetchUpTo(*at);
    if (cardAt(*at) == card) return *at;
    // The list changed since it was counted: look among the rows.
    return find([&card](const ListedPerson& p) { return p.card == card; });
}

QString PersonnelListModel::cardAt(int row) const {
    const ListedPerson* p = recordAt(row);
    return p ? p->card : QString();
}
