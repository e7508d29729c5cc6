#include "PersonnelListModel.h"

#include "app/core/TurkishTexts.h"
#include "app/core/Session.h"
#include "app/ui/widgets/DateEdit.h"
#include "data/DbError.h"

#include <QColor>

PersonnelListModel::PersonnelListModel(const Session& session, QObject* parent, int pageSize)
    : QAbstractTableModel(parent), session_(session), pageSize_(pageSize) {}

void PersonnelListModel::load(const personnel::ListQuery& q) {
    const int total = personnel::countListed(session_.db(), q);  // an error passes to the window
    beginResetModel();
    query_ = q;
    total_ = total;
    rows_.clear();
    endResetModel();
}

void PersonnelListModel::read(int count) {
    const int offset = int(rows_.size());
    count = std::min(count, total_ - offset);
    if (count <= 0) return;
    std::vector<personnel::ListedPerson> more;
    try {
        more = personnel::listed(session_.db(), query_, offset, count);
    } catch (const db::DbError&) {
        // Scrolling cannot report: the list ends here until the next load.
        total_ = offset;
        return;
    }
    // Fewer rows than counted: someone deleted persons meanwhile.
    if (int(more.size()) < count) total_ = offset + int(more.size());
    if (more.empty()) return;
    beginInsertRows({}, offset, offset + int(more.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    endInsertRows();
}

void PersonnelListModel::fetchUpTo(int row) {
    if (row >= int(rows_.size())) read(row + 1 - int(rows_.size()));
}

int PersonnelListModel::rowOfCard(const QString& card) {
    const std::optional<int> at = personnel::positionOf(session_.db(), query_, card);
    if (!at) return -1;
    fetchUpTo(*at);
    if (*at < int(rows_.size()) && rows_[size_t(*at)].card == card) return *at;
    // The list changed since it was counted: look among the rows read.
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].card == card) return int(i);
    return -1;
}

QString PersonnelListModel::cardAt(int row) const {
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].card : QString();
}

int PersonnelListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int PersonnelListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant PersonnelListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const personnel::ListedPerson& p = rows_[size_t(index.row())];
    if (role == Qt::ForegroundRole) return p.hasLeft ? QVariant(QColor(Qt::red)) : QVariant();
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case 0: return p.card;
    case 1: return p.firstName;
    case 2: return p.surname;
    case 3: return turkish::shortDate(p.hired);
    }
    return {};
}

QVariant PersonnelListModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
    static const QStringList headers{QStringLiteral("Kart No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                                     QStringLiteral("İş. Gir. Tar.")};
    return section >= 0 && section < headers.size() ? QVariant(headers.at(section)) : QVariant();
}

bool PersonnelListModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && int(rows_.size()) < total_;
}

void PersonnelListModel::fetchMore(const QModelIndex& parent) {
    if (!parent.isValid()) read(pageSize_);
}
