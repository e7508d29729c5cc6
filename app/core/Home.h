#pragma once
// The program folder ("home"): every Data\..., Temp\..., Report\..., Transfer\...
// and Yardim\... path is relative to it.

#include <QString>

class Home {
public:
    explicit Home(QString root);
    // --home DIR, else TIRVELA_HOME, else the folder given as fallback
    // (the executable's folder, or its parent for the tools in a subfolder).
    static Home resolve(const QString& option, const QString& fallback);

    const QString& root() const { return root_; }
    // A path below the program folder; backslashes from settings files become "/".
    QString path(const QString& relative) const;
    QString settingsFile() const { return path(QStringLiteral("Data/Settings.ini")); }
    QString optionsFile() const { return path(QStringLiteral("Data/Options.ini")); }
    QString tempDir() const { return path(QStringLiteral("Temp")); }
    QString defaultDatabase() const { return path(QStringLiteral("Data/Database.gdb")); }

private:
    QString root_;
};
