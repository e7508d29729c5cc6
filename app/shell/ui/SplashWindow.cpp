/*
 * Paints the start-up picture once, two centred white texts on a blue 460 by 180 pixmap, and hands
 * it to QSplashScreen; the application object must exist before the window is made, as pixmaps
 * need it.
 */
#include "SplashWindow.h"

#include "app/core/ProductTexts.h"

#include <QPainter>

namespace {

QPixmap face() {
    QPixmap p(460, 180);
    p.fill(QColor(0x1f, 0x4e, 0x8c));
    QPainter g(&p);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPointSize(15);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(20, 30, 420, 60), Qt::AlignCenter | Qt::TextWordWrap, product::kTitle);
    f.setPointSize(11);
    f.setBold(false);
    g.setFont(f);
    g.drawText(QRect(20, 110, 420, 40), Qt::AlignCenter, QStringLiteral("Yükleniyor Lütfen Bekleyiniz..."));
    return p;
}

}  // namespace

SplashWindow::SplashWindow() : QSplashScreen(face()) { setObjectName(QStringLiteral("splash")); }
