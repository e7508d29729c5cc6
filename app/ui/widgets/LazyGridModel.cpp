/*
 * Paged reading for a table model, independent of the record type. Views, fetchUpTo and fetchAll
 * all read through readNext, which does nothing once the list is complete, a read has failed or
 * another read is under way. restart() clears the first two states for a new list.
 */
#include "LazyGridModel.h"

#include "app/ui/Desktop.h"
#include "app/ui/widgets/Form.h"
#include "data/DbError.h"

#include <QPointer>
#include <QWidget>

// At least 1: with a page size of 0, an empty read would not count as short and the list would
// never become complete.
LazyGridBase::LazyGridBase(int pageSize, QObject* parent)
    : QAbstractTableModel(parent), pageSize_(std::max(1, pageSize)) {}

void LazyGridBase::reportErrorsTo(QWidget* window) {
    // The handler may outlive the window; the pointer then turns null and the message is dropped.
    QPointer<QWidget> w(window);
    setErrorHandler([w](const QString& message) {
        if (w) desk::error(w, form::databaseErrorTitle(), message);
    });
}

void LazyGridBase::restart(bool complete) {
    complete_ = complete;
    failed_ = false;
}

void LazyGridBase::fail(const QString& message) {
    // Set before the handler runs, so a view repainted behind a message box cannot start another
    // read.
    failed_ = true;
    if (onError_) onError_(message);
}

void LazyGridBase::endReset() {
    reading_ = true;
    endResetModel();
    reading_ = false;
}

bool LazyGridBase::readNext(int count) {
    if (complete_ || failed_ || reading_) return false;
    reading_ = true;
    int n = 0;
    try {
        n = readPage(count);
    } catch (const db::DbError& e) {
        reading_ = false;
        fail(e.message());
        return false;
    }
    reading_ = false;
    // A short page is the end of the list.
    if (n < count) complete_ = true;
    return n > 0;
}

// An empty list reads no rows yet is a success, so failed_ decides.
bool LazyGridBase::readFirst() { return readNext(pageSize_) || !failed_; }

bool LazyGridBase::fetchUpTo(int row) {
    // With pages of 200 and 200 rows read, row 999 asks for max(200, 800) = 800 records at once;
    // row 250 asks for a full 200.
    while (row >= recordCount())
        if (!readNext(std::max(pageSize_, row + 1 - recordCount()))) return false;
    return row >= 0;
}

void LazyGridBase::fetchAll() {
    while (readNext(pageSize_)) {}
}

int LazyGridBase::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : recordCount(); }

bool LazyGridBase::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !complete_ && !failed_; }

void LazyGridBase::fetchMore(const QModelIndex& parent) {
    if (!parent.isValid()) readNext(pageSize_);
}
