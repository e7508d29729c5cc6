#pragma once
// A Windows-style INI file: [Section] lines and key=value lines. Sections and keys
// are compared without regard to case. Writing changes only the lines it must:
// comments, blank lines, unknown keys and their order are kept. Files in
// Windows-1254 (copied from an earlier installation) are read and written back in
// that code page; new files are written as UTF-8.

#include <QString>
#include <QStringList>

#include <optional>

class IniFile {
public:
    // Reads the file; a missing file reads as empty, one that is there but cannot be
    // read throws db::DbError naming it.
    explicit IniFile(QString path);

    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    // Writes the file (creating its folder). Returns false with the reason on failure.
    bool save(QString* error = nullptr) const;
    const QString& path() const { return path_; }

private:
    int sectionLine(const QString& section) const;  // -1 when absent
    int sectionEnd(int headerLine) const;           // first line after the section
    int keyLine(const QString& section, const QString& key) const;

    QString path_;
    QStringList lines_;
    bool cp1254_ = false;
    bool crlf_ = false;
};
