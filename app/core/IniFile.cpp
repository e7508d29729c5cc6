/*
 * Keeps the file as a list of text lines and looks sections and keys up by scanning it on each
 * call, so comments and order survive a save. The constructor remembers the code page and line
 * ends it met, and save() uses them again. setValue() changes the lines in memory only; nothing
 * reaches the disk until save() is called.
 */
#include "IniFile.h"

#include "Cp1254.h"

#include "data/DbError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool isSectionHeader(const QString& line, QString* name = nullptr) {
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']'))) return false;
    // Spaces inside the brackets are dropped too: "[ Database ]" has the name "Database".
    if (name) *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

bool isComment(const QString& t) { return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')); }

// key=value; returns false for comments, blank lines and lines without "=".
bool splitKey(const QString& line, QString* key, QString* value) {
    const QString t = line.trimmed();
    if (t.isEmpty() || isComment(t)) return false;
    const int eq = t.indexOf(QLatin1Char('='));
    // A line that starts with "=" has no key and is skipped. Only the first "=" divides, so
    // "a=b=c" gives the value "b=c".
    if (eq <= 0) return false;
    if (key) *key = t.left(eq).trimmed();
    if (value) *value = t.mid(eq + 1).trimmed();
    return true;
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {
    QFile f(path_);
    if (!f.exists()) return;
    // Taking a file that is there but cannot be read as empty would run on defaults
    // (another database) and write a settings file of one key over it.
    if (QFileInfo(path_).isDir() || !f.open(QIODevice::ReadOnly))
        throw db::DbError(
            QStringLiteral("Ayar dosyası okunamıyor: %1 (%2)").arg(QDir::toNativeSeparators(path_), f.errorString()));
    QByteArray bytes = f.readAll();
    // The UTF-8 byte order mark would otherwise become part of the first line and hide its section
    // header.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    // One CRLF anywhere makes save() write CRLF on every line.
    crlf_ = bytes.contains("\r\n");
    QString text;
    if (cp1254::isUtf8(bytes)) {
        text = QString::fromUtf8(bytes);
    } else {
        cp1254_ = true;
        text = cp1254::decode(bytes);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines_ = text.split(QLatin1Char('\n'));
    // The final line end leaves an empty last piece; without this each load and save would add a
    // blank line.
    if (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
}

// The first section of that name wins; keys in a later one with the same name are not found.
int IniFile::sectionLine(const QString& section) const {
    QString name;
    for (int i = 0; i < lines_.size(); ++i)
        if (isSectionHeader(lines_[i], &name) && same(name, section)) return i;
    return -1;
}

int IniFile::sectionEnd(int header) const {
    int i = header + 1;
    while (i < lines_.size() && !isSectionHeader(lines_[i])) ++i;
    return i;
}

int IniFile::keyLine(const QString& section, const QString& key) const {
    const int h = sectionLine(section);
    if (h < 0) return -1;
    QString k;
    for (int i = h + 1, end = sectionEnd(h); i < end; ++i)
        if (splitKey(lines_[i], &k, nullptr) && same(k, key)) return i;
    return -1;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const int i = keyLine(section, key);
    if (i < 0) return std::nullopt;
    QString v;
    splitKey(lines_[i], nullptr, &v);
    return v;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    // Uses the same search as value(), so with duplicate keys the line changed is the one that is
    // read.
    const int i = keyLine(section, key);
    if (i >= 0) {
        QString k;
        splitKey(lines_[i], &k, nullptr);  // keep the key as it was spelt
        lines_[i] = k + QLatin1Char('=') + value;
        return;
    }
    int h = sectionLine(section);
    if (h < 0) {
        // Sets a new section apart with one blank line, unless the file is empty or already ends
        // in one.
        if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) lines_ << QString();
        lines_ << QLatin1Char('[') + section + QLatin1Char(']');
        h = int(lines_.size()) - 1;
    }
    // After the section's last key, before trailing blank lines.
    int at = sectionEnd(h);
    while (at > h + 1 && lines_[at - 1].trimmed().isEmpty()) --at;
    // With the header at 4, keys at 5 and 6, a blank at 7 and the next header at 8, the new key
    // goes in at 7 and the blank moves down.
    lines_.insert(at, key + QLatin1Char('=') + value);
}

bool IniFile::save(QString* error) const {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QString text = lines_.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (crlf_) text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // A file that came in Windows-1254 stays in it while every character fits.
    const QByteArray bytes = cp1254_ && cp1254::canEncode(text) ? cp1254::encode(text) : text.toUtf8();
    // Writes to a temporary file that replaces the old one at commit(), so a failed save leaves
    // the previous settings whole.
    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}
