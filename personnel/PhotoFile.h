#pragma once
// The photo file chosen in the entry dialog: a BMP picture of at most 512 KB.

#include <QByteArray>
#include <QString>

#include <optional>

namespace personnel {

constexpr qint64 kPhotoLimit = 524288;  // bytes; exactly this much is accepted

struct PhotoRefusal {
    QString title;
    QString text;
};

struct PhotoFile {
    QByteArray bytes;                     // the file as it is, when accepted
    std::optional<PhotoRefusal> refusal;  // why it was refused
};

extern const QString kPhotoTooLarge;
extern const QString kPhotoNotBitmap;

// Reads the file: refused when it is larger than kPhotoLimit (without reading it),
// cannot be read, or is not a BMP picture (signature, header and sizes).
PhotoFile readPhoto(const QString& path);
// The BMP test alone, for bytes already in memory.
bool looksLikeBitmap(const QByteArray& bytes);

}  // namespace personnel
