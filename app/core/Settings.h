#pragma once
// Data\Settings.ini, shared by the main program and the two tools. Every read opens
// the file anew; a missing key reads as its default; booleans are written 1 and 0.

#include "Home.h"

#include <QString>

class Settings {
public:
    explicit Settings(Home home) : home_(std::move(home)) {}
    // Another settings file of the same kind (Data\Options.ini, Transfer\LogoWin.ini).
    Settings(Home home, QString file) : home_(std::move(home)), file_(std::move(file)) {}

    QString file() const { return file_.isEmpty() ? home_.settingsFile() : home_.path(file_); }

    QString text(const QString& section, const QString& key, const QString& fallback = {}) const;
    int integer(const QString& section, const QString& key, int fallback = 0) const;
    // "1", "-1", "true", "yes" read as true; "0", "false", "no" as false; anything else the fallback.
    bool boolean(const QString& section, const QString& key, bool fallback = false) const;
    // Writers return false and set *error when the file cannot be written.
    bool setText(const QString& section, const QString& key, const QString& value, QString* error = nullptr) const;
    bool setInteger(const QString& section, const QString& key, int value, QString* error = nullptr) const;
    bool setBoolean(const QString& section, const QString& key, bool value, QString* error = nullptr) const;

    // The keys of Data\Settings.ini with their defaults.
    QString databasePath() const;                     // Database/Path
    QString databaseFolder() const;                   // Database/Folder
    QString databaseUser() const;                     // Database/User
    int serverStatus() const;                         // Database/ServerStatus: 0 local, other remote
    QString server() const;                           // Database/Server
    int protocol() const;                             // Database/Protocol: 0 TCP/IP, 1 named pipe, 2 SPX
    bool autoBackup() const;                          // Options/AuotoBackup
    bool importKey() const;                           // Options/Key
    QString loadedDate() const;                       // Transfer/LoadedDate
    QString tolerance() const;                        // Transfer/Tolerans
    bool orderStatus() const;                         // Order/Status
    int orderValue(const QString& key) const;         // Order/YearStart ... SecondCount
    bool copyStatus() const;                          // FileCopy/CopyStatus
    QString copyFileName() const;                     // FileCopy/CopyFileName
    bool msAccessStatus() const;                      // MSAccess/Status
    QString msAccessValue(const QString& key) const;  // MSAccess/BackupFolder, TransferFileName, DatabaseName
    QString editor() const;                           // Tools/Editor
    QString calculator() const;                       // Tools/Calculator
    QString mailProgram() const;                      // Tools/MailProgram: empty = email/Postavin in the program folder
    QString supportMail() const;                      // Tools/SupportMail: the address reports are mailed to
    QString manualCharacter() const;                  // ManuelIO/MenulCharecter
    QString backupLoadDateTime() const;               // Backup/LoadDateTime

    const Home& home() const { return home_; }

private:
    Home home_;
    QString file_;
};
