// Settings files: case-insensitive, edits that keep everything else, code pages.

#include "app/core/Cp1254.h"
#include "app/core/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads without text mode, so line ends stay as they are on disk and the tests can tell CRLF from
// LF.
QByteArray readAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// Three kinds of edit: a changed key keeps its line and its spelling, AuotoBackup, though it was
// set as auotobackup; a new key goes to the end of its section; a new section follows at the end
// after a blank line. Added lines take the file's CRLF.
TEST(IniFile, EditKeepsCommentsOrderAndUnknownKeys) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    writeAll(path,
             "; made by hand\r\n[Database]\r\nPath=C:\\Data\\Database.gdb\r\nUnknown=1\r\n\r\n[Options]\r\n"
             "AuotoBackup=1\r\n; keep me\r\nOther=x\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.value("database", "PATH").value_or(""), "C:\\Data\\Database.gdb");
    ini.setValue("OPTIONS", "auotobackup", "0");
    ini.setValue("Options", "Key", "1");
    ini.setValue("Backup", "LoadDateTime", "18.12.2026 10:00");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readAll(path),
              QByteArray("; made by hand\r\n[Database]\r\nPath=C:\\Data\\Database.gdb\r\nUnknown=1\r\n\r\n"
                         "[Options]\r\nAuotoBackup=0\r\n; keep me\r\nOther=x\r\nKey=1\r\n\r\n"
                         "[Backup]\r\nLoadDateTime=18.12.2026 10:00\r\n"));
}

TEST(IniFile, MissingFileIsEmptyAndNewFilesAreUtf8) {
    QTemporaryDir dir;
    // The folder Data does not exist yet, so save() has to create it.
    const QString path = dir.filePath("Data/New.ini");
    IniFile ini(path);
    EXPECT_FALSE(ini.value("A", "B"));
    ini.setValue("Firma", "Ad", "Çağrı Şirketi");
    ASSERT_TRUE(ini.save());
    // A new file has LF line ends and no byte order mark.
    EXPECT_EQ(readAll(path), QByteArray("[Firma]\nAd=Çağrı Şirketi\n"));
    // A second object reads the value from disk, not from the first one's memory.
    EXPECT_EQ(IniFile(path).value("firma", "ad").value_or(""), QStringLiteral("Çağrı Şirketi"));
}

TEST(IniFile, Windows1254FilesAreReadAndStayInTheirCodePage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("LogoWin.ini");
    const QString turkish = QStringLiteral("ğüşıöçİĞÜŞÖÇ");
    // The text begins with the bytes F0 FC, which are not valid UTF-8.
    writeAll(path, "[Firma]\r\nAd=" + cp1254::encode(turkish) + "\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.value("Firma", "Ad").value_or(""), turkish);
    ini.setValue("Firma", "Il", QStringLiteral("İzmir"));
    ASSERT_TRUE(ini.save());
    // The added key is written in the file's own code page, where İ is one byte; a UTF-8 line here
    // would leave two encodings in one file.
    EXPECT_EQ(readAll(path), "[Firma]\r\nAd=" + cp1254::encode(turkish) +
                                 "\r\nIl=" + cp1254::encode(QStringLiteral("İzmir")) + "\r\n");
}

TEST(Cp1254, TurkishLettersRoundTrip) {
    const QString all = QStringLiteral("ğüşıöçİĞÜŞÖÇ€ abc");
    EXPECT_EQ(cp1254::decode(cp1254::encode(all)), all);
    // İ and ş are among the letters where Windows-1254 differs from Latin-1, which has Ý and þ at
    // these bytes.
    EXPECT_EQ(cp1254::encode(QStringLiteral("İ")), QByteArray("\xDD"));
    EXPECT_EQ(cp1254::encode(QStringLiteral("ş")), QByteArray("\xFE"));
    EXPECT_FALSE(cp1254::canEncode(QStringLiteral("日本")));
    // A character outside the code page becomes a question mark and is lost, so canEncode() has to
    // be asked before encoding where that matters.
    EXPECT_EQ(cp1254::encode(QStringLiteral("a日")), QByteArray("a?"));
}

}  // namespace
