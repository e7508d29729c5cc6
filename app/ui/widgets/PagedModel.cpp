/*
 * A read-only table model that knows its row count at once but loads rows page by page when they
 * are asked for. data() goes through rowValues() to page(), which answers from the cache or calls
 * the loader. reload() counts again and empties the cache.
 */
#include "PagedModel.h"

#include "data/DbError.h"

namespace {
// Pages kept in memory before the oldest reads are dropped.
constexpr int kKeptPages = 64;
}  // namespace

PagedModel::PagedModel(QStringList headers, int pageSize, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)), pageSize_(pageSize) {}

void PagedModel::setSource(Counter count, Loader load) {
    count_ = std::move(count);
    load_ = std::move(load);
    reload();
}

void PagedModel::reload() {
    // Counting comes before the reset begins, so an exception leaves rows and cache unchanged and
    // no reset half done.
    const int n = count_ ? count_() : 0;  // a database error passes to the caller
    beginResetModel();
    pages_.clear();
    rows_ = n;
    endResetModel();
}

// The returned reference holds only until a later call empties the cache; rowValues() copies the
// row out at once.
const std::vector<QStringList>& PagedModel::page(int number) const {
    auto it = pages_.find(number);
    if (it != pages_.end()) return *it;
    // The whole cache goes when 64 pages are held, and the page now wanted becomes the first of
    // the new one.
    if (pages_.size() >= kKeptPages) pages_.clear();
    std::vector<QStringList> rows;
    try {
        // The loader takes the first row's offset and a count: page 2 with 200 rows a page asks
        // for 200 rows from 400.
        rows = load_(number * pageSize_, pageSize_);
    } catch (const db::DbError&) {
        // Painting cannot report; the rows stay blank and are read again next time.
        static const std::vector<QStringList> none;
        return none;
    }
    return *pages_.insert(number, std::move(rows));
}

QStringList PagedModel::rowValues(int row) const {
    if (row < 0 || row >= rows_) return {};
    // With 200 rows a page, row 450 is on page 2 at position 50.
    const auto& p = page(row / pageSize_);
    const size_t i = size_t(row % pageSize_);
    // A page can be shorter than the count promised, after a failed read for instance; its missing
    // rows come out empty.
    return i < p.size() ? p[i] : QStringList();
}

int PagedModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int PagedModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(headers_.size()); }

QVariant PagedModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const QStringList row = rowValues(index.row());
    // A row with fewer values than there are headers shows empty cells at its end.
    return index.column() < row.size() ? row.at(index.column()) : QString();
}

QVariant PagedModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole || o != Qt::Horizontal || section >= headers_.size()) return {};
    return headers_.at(section);
}
