/*
 * Reads a transfer file chunk by chunk and hands it out line by line, so its size does not decide
 * the memory used. nextBytes() joins the pieces of a line that crosses chunks and calls fill()
 * when the buffer is used up; next() decodes the result, each line judged for UTF-8 on its own.
 */
#include "TransferFile.h"

#include "app/core/Cp1254.h"

namespace terminal {

namespace {

constexpr qint64 kChunk = 1 << 16;

}  // namespace

QString decodeLine(const QByteArray& bytes) {
    return cp1254::isUtf8(bytes) ? QString::fromUtf8(bytes) : cp1254::decode(bytes);
}

bool TransferFileReader::fill() {
    if (end_) return false;
    base_ += buf_.size();
    pos_ = 0;
    qint64 want = kChunk;
    // A negative limit_ means no limit; once it is reached, nothing more is read and the end is
    // final.
    if (limit_ >= 0) want = std::min(want, limit_ - base_);
    buf_ = want > 0 ? file_.read(want) : QByteArray();
    if (buf_.isEmpty()) end_ = true;
    return !end_;
}

std::optional<QByteArray> TransferFileReader::nextBytes() {
    QByteArray line;
    bool any = false;
    for (;;) {
        if (pos_ >= buf_.size() && !fill()) break;
        const char* b = buf_.constData();
        const qsizetype n = buf_.size();
        qsizetype i = pos_;
        while (i < n && b[i] != '\n' && b[i] != '\r') ++i;
        // Bytes past kLineLimit are dropped, but the scan goes on to the line break, so the next
        // call starts on a new line.
        if (line.size() < kLineLimit) line.append(b + pos_, std::min<qsizetype>(i - pos_, kLineLimit - line.size()));
        any = true;
        if (i == n) {
            pos_ = n;
            continue;
        }
        pos_ = i + 1;
        if (b[i] == '\r') {
            // CR LF is one line break, even when the two fall into different reads.
            if (pos_ >= buf_.size()) fill();
            if (pos_ < buf_.size() && buf_[pos_] == '\n') ++pos_;
        }
        return line;
    }
    // Tells the end of the file from a last line without a break.
    if (!any) return std::nullopt;
    return line;
}

std::optional<QString> TransferFileReader::next() {
    auto bytes = nextBytes();
    if (!bytes) return std::nullopt;
    return decodeLine(*bytes);
}

}  // namespace terminal
