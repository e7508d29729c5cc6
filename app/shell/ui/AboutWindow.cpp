/*
 * Builds the about dialog once, in its constructor: a picture drawn in code on the left, the
 * product's text lines with two links beside it, and a close button below. The widgets belong to
 * the dialog and are deleted with it; the links handle their own look and clicks.
 */
#include "AboutWindow.h"

#include "HoverLink.h"
#include "app/core/ProductTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The product's picture: a clock face, for time and attendance.
QPixmap picture() {
    QPixmap p(96, 96);
    // A new pixmap has undefined content, so it is cleared before drawing; the corners outside the
    // circle stay transparent.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 5));
    g.setBrush(QColor(0xe8, 0xf0, 0xfa));
    // Radius 40 plus half of the 5-wide pen reaches 42.5 from the centre at 48, which leaves 5.5
    // pixels free on each side.
    g.drawEllipse(QPointF(48, 48), 40, 40);
    g.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 5, Qt::SolidLine, Qt::RoundCap));
    // The long hand goes 26 pixels straight up; the short one, about 21.5 long, points right and
    // slightly down.
    g.drawLine(QPointF(48, 48), QPointF(48, 22));
    g.drawLine(QPointF(48, 48), QPointF(68, 56));
    return p;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Hakkında"));
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("picture"));
    image->setPixmap(picture());
    image->setAlignment(Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    // Object names count from 1, so the first text is label1; it serves as the heading, bold and a
    // fifth larger.
    for (int i = 0; i < product::kAboutTexts.size(); ++i) {
        auto* l = new QLabel(product::kAboutTexts[i], this);
        l->setObjectName(QStringLiteral("label%1").arg(i + 1));
        if (i == 0) {
            QFont f = l->font();
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 1.2);
            l->setFont(f);
        }
        texts->addWidget(l);
    }
    // Links: red and bold; blue, bold and underlined under the mouse.
    const HoverLink::Look normal{Qt::red, true, false}, hover{Qt::blue, true, true};
    auto* web = new HoverLink(product::kAboutWeb, product::kAboutWeb, normal, hover, this);
    web->setObjectName(QStringLiteral("webLink"));
    // The label shows the bare address, while the one it opens carries the mailto: scheme that
    // leads the desktop to the mail program.
    auto* mail =
        new HoverLink(product::kAboutMail, QStringLiteral("mailto:") + product::kAboutMail, normal, hover, this);
    mail->setObjectName(QStringLiteral("mailLink"));
    texts->addWidget(web);
    texts->addWidget(mail);

    auto* close = new QPushButton(QStringLiteral("Kapat"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(image);
    top->addSpacing(12);
    // The stretch factor gives any extra width to the texts, so the picture keeps its place at the
    // left.
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}
