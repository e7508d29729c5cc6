// backup: the database of the settings into a backup file, as the backup tool
// takes it; for nightly jobs. Backup/LoadDateTime records the time.

#include "Cli.h"

#include "tools/backup/BackupTool.h"

#include <QDir>
#include <QFileInfo>

static const Command registration{
    "backup", "--to DOSYA [--quiet]   veri tabanını yedekler (bitene kadar bekler)", [](CliContext& c) {
        const QString file = c.takeOption(QStringLiteral("--to"));
        const bool quiet = c.takeFlag(QStringLiteral("--quiet"));
        if (!c.noArgumentsLeft()) return 2;
        if (file.isEmpty()) {
            c.err << "Yedek dosyası gerekli: --to DOSYA" << Qt::endl;
            return 2;
        }
        const QString target = QFileInfo(file).isRelative() ? QDir::current().absoluteFilePath(file) : file;
        backupTool::run(c.home(), target, [&](const QString& line) {
            if (!quiet) c.err << line.trimmed() << Qt::endl;
        });
        QString error;
        if (!backupTool::writeLoadDateTime(c.home(), QDateTime::currentDateTime(), &error))
            c.err << "Son yedekleme zamanı yazılamadı: " << error << Qt::endl;
        c.out << "Yedekleme tamamlandı: " << target << Qt::endl;
        return 0;
    }};
