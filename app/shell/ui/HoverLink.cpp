/*
 * A label that keeps two looks and switches between them as the mouse enters and leaves. The
 * address it opens is held apart from the text it shows.
 */
#include "HoverLink.h"

#include "app/ui/Desktop.h"

#include <QMouseEvent>

HoverLink::HoverLink(const QString& text, QString address, Look normal, Look hover, QWidget* parent)
    : QLabel(text, parent), address_(std::move(address)), normal_(normal), hover_(hover) {
    setCursor(Qt::PointingHandCursor);
    apply(normal_);
}

void HoverLink::enterEvent(QEnterEvent* e) {
    apply(hover_);
    QLabel::enterEvent(e);
}

void HoverLink::leaveEvent(QEvent* e) {
    apply(normal_);
    QLabel::leaveEvent(e);
}

// The release must happen over the label: pressing the link and dragging off it before letting go
// opens nothing.
void HoverLink::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Desktop::current().openWithDefault(address_);
    QLabel::mouseReleaseEvent(e);
}

void HoverLink::apply(const Look& look) {
    QFont f = font();
    f.setBold(look.bold);
    f.setUnderline(look.underline);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, look.color);
    setPalette(p);
}
