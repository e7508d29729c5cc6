/*
 * Shows one page of a prepared report on a sheet inside a scroll area. The setters limit the page
 * and the zoom, bring the sheet up to date and then emit changed(). The sheet reads report, page
 * and zoom from the view whenever it paints, so it has no state of its own to keep in step.
 */
#include "PageView.h"

#include "reports/PageRenderer.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace report {

namespace {
// Grey room around the sheet, in pixels.
constexpr int kRoom = 12;
}  // namespace

class PageView::Sheet : public QWidget {
public:
    explicit Sheet(PageView* view) : QWidget(view), view_(view) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QSize size = view_->pageSizePixels();
        const QRect sheet(kRoom, kRoom, size.width(), size.height());
        p.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 60));
        p.fillRect(sheet, Qt::white);
        // A report without pages leaves a blank sheet; the index below needs at least one page.
        if (view_->pageCount() == 0) return;
        p.translate(sheet.topLeft());
        p.setClipRect(QRect(QPoint(0, 0), size));
        paintPage(p, view_->report_.pages[size_t(view_->page_)], view_->pixelsPerUnit(view_->zoom_));
    }

private:
    PageView* view_;
};

PageView::PageView(QWidget* parent) : QScrollArea(parent), sheet_(new Sheet(this)) {
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWidget(sheet_);
    setFocusPolicy(Qt::StrongFocus);
    relayout();
}

void PageView::setReport(const PreparedReport& report) {
    report_ = report;
    // The inner max keeps the upper limit at 0 when there are no pages. From index 4, a new report
    // of 3 pages leads to index 2.
    page_ = std::clamp(page_, 0, std::max(0, pageCount() - 1));
    relayout();
    emit changed();
}

void PageView::setPage(int page) {
    const int p = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (p == page_) return;
    page_ = p;
    verticalScrollBar()->setValue(0);
    sheet_->update();
    emit changed();
}

void PageView::setZoom(int percent) {
    const int z = std::clamp(percent, kMinZoom, kMaxZoom);
    if (z == zoom_) return;
    zoom_ = z;
    relayout();
    emit changed();
}

double PageView::pixelsPerUnit(int zoom) const { return zoom / 100.0 * logicalDpiX() / kUnitsPerInch; }

QSize PageView::pageSizePixels() const {
    const QSizeF units = report_.page.sizeUnits();
    const double s = pixelsPerUnit(zoom_);
    return QSize(qRound(units.width() * s), qRound(units.height() * s));
}

int PageView::fitPageZoom() const {
    const QSizeF units = report_.page.sizeUnits();
    const QSize room = maximumViewportSize() - QSize(2 * kRoom + 4, 2 * kRoom + 4);
    // Pixels per unit at 1 %. A page of 800 by 1100 pixels at 100 % takes 8 by 11 per percent, so
    // room for 600 by 550 allows 75 and 50, and 50 is chosen. Cutting off the fraction keeps the
    // page inside the room.
    const double perZoom = pixelsPerUnit(1);
    return std::clamp(
        int(std::min(room.width() / (units.width() * perZoom), room.height() / (units.height() * perZoom))), kMinZoom,
        kMaxZoom);
}

int PageView::fitWidthZoom() const {
    const QSizeF units = report_.page.sizeUnits();
    // Room for the vertical scroll bar that a page taller than the view brings.
    const int width = maximumViewportSize().width() - 2 * kRoom - 4 - verticalScrollBar()->sizeHint().width();
    return std::clamp(int(width / (units.width() * pixelsPerUnit(1))), kMinZoom, kMaxZoom);
}

void PageView::relayout() {
    sheet_->resize(pageSizePixels() + QSize(2 * kRoom + 4, 2 * kRoom + 4));
    // Needed besides the resize, which repaints nothing when a new report has the same page size.
    sheet_->update();
}

void PageView::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_PageDown: setPage(page_ + 1); return;
    case Qt::Key_PageUp: setPage(page_ - 1); return;
    case Qt::Key_Home:
        // Only with Ctrl; plain Home goes on to the scroll area.
        if (e->modifiers() & Qt::ControlModifier) {
            setPage(0);
            return;
        }
        break;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier) {
            setPage(pageCount() - 1);
            return;
        }
        break;
    default: break;
    }
    QScrollArea::keyPressEvent(e);
}

}  // namespace report
