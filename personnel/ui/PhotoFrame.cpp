/*
 * Builds a bordered label of fixed size for a picture and fills it from encoded image bytes, or
 * empties it when there is nothing to draw.
 */
#include "PhotoFrame.h"

#include "Named.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {
const QSize kPhotoSize(150, 180);
}

QLabel* makePhotoFrame(QWidget* parent) {
    auto* frame = named(new QLabel(parent), "photoFrame");
    frame->setFixedSize(kPhotoSize);
    frame->setFrameShape(QFrame::Box);
    frame->setAlignment(Qt::AlignCenter);
    return frame;
}

void showPhoto(QLabel* frame, const QByteArray& bytes) {
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes)) {
        frame->clear();
        return;
    }
    // The 4 pixels leave room for the border: a 300x400 picture in the 146x176 area becomes
    // 132x176.
    frame->setPixmap(
        QPixmap::fromImage(image).scaled(frame->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
