/*
 * Loads a chosen picture file and accepts it only if its size and its BMP headers hold up.
 * readPhoto() goes from the cheap test to the costly one: size on disk, opening, bounded read,
 * then looksLikeBitmap() on the bytes. The first failure ends it with a refusal and no bytes. Only
 * the headers are examined, not the pixel data.
 */
#include "PhotoFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace personnel {

namespace {

const QString kFileError = QStringLiteral("Dosya Hatası");

// BMP numbers are little-endian whatever the machine. These readers do not check the length, so
// the caller must know that the bytes are there.
quint32 u32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
qint32 s32(const QByteArray& b, int at) { return qFromLittleEndian<qint32>(b.constData() + at); }

}  // namespace

const QString kPhotoTooLarge = QStringLiteral(
    "Seçmiş olduğunuz dosyanın boyutu çok büyük. Bu yüzden işlem iptal edildi. "
    "Lütfen 512 KB 'dan büyük dosyaları seçmeyin..!");
const QString kPhotoNotBitmap =
    QStringLiteral("Seçmiş olduğunuz dosya okunabilir bir bit işlem resmi (BMP) değil. Bu yüzden işlem iptal edildi.");

bool looksLikeBitmap(const QByteArray& b) {
    // File header (14 bytes), then the picture header whose size tells its kind.
    if (b.size() < 26 || !b.startsWith("BM")) return false;
    const quint32 dataOffset = u32(b, 10);
    const quint32 headerSize = u32(b, 14);
    // The pixels must start inside the file and behind both headers: with a 40-byte picture
    // header, not before byte 54.
    if (dataOffset >= quint32(b.size()) || 14 + headerSize > dataOffset) return false;
    qint64 width, height;
    quint16 planes, bits;
    // This header stores 16-bit sizes, and its last field ends at byte 26, the minimum length
    // tested above.
    if (headerSize == 12) {  // the old OS/2 header
        width = u16(b, 18);
        height = u16(b, 20);
        planes = u16(b, 22);
        bits = u16(b, 24);
    } else if (headerSize >= 40 && headerSize <= 124 && b.size() >= 30) {
        // The sizes are signed 32-bit here, and the bit depth ends at byte 30, hence the extra
        // length test.
        width = s32(b, 18);
        height = s32(b, 22);
        planes = u16(b, 26);
        bits = u16(b, 28);
    } else {
        return false;
    }
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    // A negative height is valid and means that the rows are stored top down, so only zero is
    // refused.
    return width > 0 && height != 0 && planes == 1 && knownDepth;
}

PhotoFile readPhoto(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && info.size() > kPhotoLimit) return {{}, PhotoRefusal{kFileError, kPhotoTooLarge}};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {{}, PhotoRefusal{kFileError, QStringLiteral("%1 dosyası açılamadı: %2").arg(path, f.errorString())}};
    // The size may have grown since it was looked at: read one byte past the limit.
    QByteArray bytes = f.read(kPhotoLimit + 1);
    // 524288 bytes pass; the extra byte, if it was read, shows that the file is larger.
    if (bytes.size() > kPhotoLimit) return {{}, PhotoRefusal{kFileError, kPhotoTooLarge}};
    if (!looksLikeBitmap(bytes)) return {{}, PhotoRefusal{kFileError, kPhotoNotBitmap}};
    return {std::move(bytes), std::nullopt};
}

}  // namespace personnel
