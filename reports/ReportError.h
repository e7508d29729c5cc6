#pragma once
// A report that cannot be read or built: the reason, and for a template the file
// and the line the reason belongs to.

#include <QString>

#include <stdexcept>

namespace report {

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& reason, const QString& file = {}, int line = 0)
        : std::runtime_error(compose(reason, file, line).toStdString()), reason_(reason), file_(file), line_(line) {}

    const QString& reason() const { return reason_; }
    const QString& file() const { return file_; }
    int line() const { return line_; }
    // The whole message: "<file>, satır <line>: <reason>", without the parts not known.
    QString text() const { return compose(reason_, file_, line_); }

    static QString compose(const QString& reason, const QString& file, int line) {
        QString where = file;
        if (line > 0)
            where += (where.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("satır %1").arg(line);
        return where.isEmpty() ? reason : where + QStringLiteral(": ") + reason;
    }

private:
    QString reason_;
    QString file_;
    int line_;
};

}  // namespace report
