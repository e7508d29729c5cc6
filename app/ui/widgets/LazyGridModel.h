#pragma once
// The one grid model of the program: columns described once (header, display text,
// sort value, alignment, colour) over typed records, read a page at a time on Qt's
// fetch-more shape. A source gives the records after the last one read (a keyset
// page, see data/KeysetPage.h), so a page deep in a long list costs what the first
// one costs. Records given all at once make the in-memory grid.
//
// One failure rule: a read error is shown once, through the error handler (the
// window wires it to the desktop with reportErrorsTo), and the grid keeps the rows it
// has; it reads no further until the next reload.

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <vector>

class QWidget;

// The part of the model that does not depend on the record type.
class LazyGridBase : public QAbstractTableModel {
    Q_OBJECT
public:
    // The role that gives a column's sort value.
    static constexpr int SortRole = Qt::UserRole;
    using ErrorHandler = std::function<void(const QString& message)>;

    explicit LazyGridBase(int pageSize, QObject* parent = nullptr);

    void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }
    // Shows read errors in a database-error box over window.
    void reportErrorsTo(QWidget* window);

    int pageSize() const { return pageSize_; }
    // Every row of the list has been read.
    bool complete() const { return complete_; }
    // The last read failed; nothing more is read until the next reload.
    bool failed() const { return failed_; }

    // Reads until row is among the rows read or the list ends (in one read, however
    // deep the row); true when it is.
    bool fetchUpTo(int row);
    // Reads to the end of the list.
    void fetchAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

protected:
    // Reads at most count records that follow those read and appends them; returns
    // the number the source gave. May throw db::DbError.
    virtual int readPage(int count) = 0;
    virtual int recordCount() const = 0;
    // Starts again from an empty list: called inside a model reset.
    void restart(bool complete);
    // Reads the first page (after restart): false when it failed.
    bool readFirst();
    void fail(const QString& message);
    // Ends a reset; what views connected to it ask to fetch meanwhile is not read
    // (the first page follows the reset).
    void endReset();

private:
    bool readNext(int count);

    int pageSize_;
    bool complete_ = true;
    bool failed_ = false;
    bool reading_ = false;  // also while a reset ends
    ErrorHandler onError_;
};

template <class Record> struct GridColumn {
    using Text = std::function<QString(const Record&)>;
    using Value = std::function<QVariant(const Record&)>;
    using Colour = std::function<QColor(const Record&)>;

    GridColumn(QString header, Text display, Value sortValue = {},
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, Colour colour = {})
        : header(std::move(header)),
          display(std::move(display)),
          sortValue(std::move(sortValue)),
          alignment(alignment),
          colour(std::move(colour)) {}

    QString header;
    Text display;
    // What the column sorts by; the display text when not given.
    Value sortValue;
    Qt::Alignment alignment;
    // The text colour; none (an invalid colour) for the grid's own.
    Colour colour;
    // The cells' background (none: the grid's own) and a bold font.
    QColor background;
    bool bold = false;
};

template <class Record> class LazyGridModel : public LazyGridBase {
public:
    using Column = GridColumn<Record>;
    // At most count records that follow last in the list's order (from the start
    // when last is null).
    using Source = std::function<std::vector<Record>(const Record* last, int count)>;

    explicit LazyGridModel(std::vector<Column> columns, int pageSize = 200, QObject* parent = nullptr)
        : LazyGridBase(pageSize, parent), columns_(std::move(columns)) {}

    // Columns chosen at run time; the rows read stay.
    void setColumns(std::vector<Column> columns) {
        beginResetModel();
        columns_ = std::move(columns);
        endResetModel();
    }
    const std::vector<Column>& columns() const { return columns_; }

    // A new list: the rows read are forgotten and the first page is read. False
    // when that read failed (the error was shown).
    bool setSource(Source source) {
        source_ = std::move(source);
        return reload();
    }
    // The same list read again from the start.
    bool reload() {
        beginResetModel();
        records_.clear();
        restart(!source_);
        endReset();
        return readFirst();
    }
    // The in-memory grid: every record at once.
    void setRecords(std::vector<Record> records) {
        beginResetModel();
        source_ = nullptr;
        records_ = std::move(records);
        restart(true);
        endReset();
    }

    const std::vector<Record>& records() const { return records_; }
    const Record* recordAt(int row) const {
        return row >= 0 && row < int(records_.size()) ? &records_[size_t(row)] : nullptr;
    }
    // The first row read whose record satisfies pred, reading on to the end of the
    // list when needed; -1 when none does.
    template <class Pred> int find(Pred pred) {
        for (size_t i = 0;; ++i) {
            if (i == records_.size() && !fetchUpTo(int(i))) return -1;
            if (pred(records_[i])) return int(i);
        }
    }

    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const Record* r = index.isValid() ? recordAt(index.row()) : nullptr;
        if (!r || index.column() >= int(columns_.size())) return {};
        const Column& c = columns_[size_t(index.column())];
        switch (role) {
        case Qt::DisplayRole: return c.display ? c.display(*r) : QString();
        case SortRole: return c.sortValue ? c.sortValue(*r) : QVariant(c.display ? c.display(*r) : QString());
        case Qt::TextAlignmentRole: return int(c.alignment);
        case Qt::ForegroundRole: {
            const QColor colour = c.colour ? c.colour(*r) : QColor();
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        case Qt::BackgroundRole: return c.background.isValid() ? QVariant(c.background) : QVariant();
        case Qt::FontRole: {
            if (!c.bold) return {};
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= int(columns_.size()))
            return QAbstractTableModel::headerData(section, o, role);
        return columns_[size_t(section)].header;
    }
    // Sorts the rows in memory by the column's sort value; a list still being read
    // is ordered by its source instead and is left as it is.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override {
        if (!complete() || column < 0 || column >= int(columns_.size())) return;
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList before = persistentIndexList();
        std::vector<size_t> positions(records_.size());
        for (size_t i = 0; i < positions.size(); ++i) positions[i] = i;
        const auto key = [&](size_t i) { return data(index(int(i), column), SortRole); };
        std::stable_sort(positions.begin(), positions.end(), [&](size_t a, size_t b) {
            const auto c = QVariant::compare(key(a), key(b));
            return order == Qt::AscendingOrder ? c == QPartialOrdering::Less : c == QPartialOrdering::Greater;
        });
        std::vector<Record> sorted;
        std::vector<int> newRow(records_.size());
        sorted.reserve(records_.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            newRow[positions[i]] = int(i);
            sorted.push_back(std::move(records_[positions[i]]));
        }
        records_ = std::move(sorted);
        QModelIndexList after;
        for (const QModelIndex& i : before) after << index(newRow[size_t(i.row())], i.column());
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

protected:
    int readPage(int count) override {
        std::vector<Record> more = source_(records_.empty() ? nullptr : &records_.back(), count);
        const int n = int(more.size());
        if (n == 0) return 0;
        const int first = int(records_.size());
        beginInsertRows({}, first, first + n - 1);
        records_.insert(records_.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        endInsertRows();
        return n;
    }
    int recordCount() const override { return int(records_.size()); }

private:
    std::vector<Column> columns_;
    Source source_;
    std::vector<Record> records_;
};

// The columns of rows of texts, one per header: LazyGridModel<QStringList> with these
// and setRecords() is the in-memory grid of the short code-table lists.
inline std::vector<GridColumn<QStringList>> textColumns(const QStringList& headers) {
    std::vector<GridColumn<QStringList>> out;
    for (int i = 0; i < headers.size(); ++i)
        out.emplace_back(headers.at(i), [i](const QStringList& row) { return i < row.size() ? row.at(i) : QString(); });
    return out;
}
