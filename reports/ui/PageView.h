#pragma once
// The page view of the preview and the designer: one prepared page at a time, at a
// zoom in percent (100 % is the sheet's real size).

#include "reports/PreparedReport.h"

#include <QScrollArea>

namespace report {

class PageView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kMinZoom = 10;
    static constexpr int kMaxZoom = 500;

    explicit PageView(QWidget* parent = nullptr);

    // The pages shown; the view keeps a copy. The page number is kept when the new
    // report still has it.
    void setReport(const PreparedReport& report);
    const PreparedReport& report() const { return report_; }

    int page() const { return page_; }  // 0-based
    int pageCount() const { return report_.pageCount(); }
    void setPage(int page);  // limited to the pages there are
    int zoom() const { return zoom_; }
    void setZoom(int percent);  // limited to kMinZoom..kMaxZoom

    // The zoom at which a whole page, or the page's width, fits the view.
    int fitPageZoom() const;
    int fitWidthZoom() const;
    // The page's size in pixels at the current zoom.
    QSize pageSizePixels() const;

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    class Sheet;
    double pixelsPerUnit(int zoom) const;
    void relayout();

    PreparedReport report_;
    Sheet* sheet_;
    int page_ = 0;
    int zoom_ = 100;
};

}  // namespace report
