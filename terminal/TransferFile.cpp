#include "TransferFile.h"

#include "app/core/Cp1254.h"

namespace terminal {

QString decodeLine(const QByteArray& bytes) {
    return cp1254::isUtf8(bytes) ? QString::fromUtf8(bytes) : cp1254::decode(bytes);
}

std::optional<QString> TransferFileReader::next() {
    if (file_.atEnd()) return std::nullopt;
    QByteArray line = file_.readLine(kLineLimit);
    if (!line.endsWith('\n')) {
        // Skip the rest of an over-long line.
        char buf[4096];
        qint64 n;
        while ((n = file_.readLine(buf, sizeof buf)) > 0)
            if (buf[n - 1] == '\n') break;
    }
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    return decodeLine(line);
}

}  // namespace terminal
