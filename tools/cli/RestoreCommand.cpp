// restore: a database rebuilt from a backup file, as the restore tool does it. An
// existing database is replaced only with --replace, only after a complete
// restore, and never while another program has it open.

#include "Cli.h"

#include "tools/restore/RestoreTool.h"

#include <QDir>
#include <QFileInfo>

static const Command registration{
    "restore", "--from DOSYA --to VERİTABANI [--replace] [--page-size 1024|2048|4096|8192] [--quiet]   yedekten yükler",
    [](CliContext& c) {
        const QString from = c.takeOption(QStringLiteral("--from"));
        const QString to = c.takeOption(QStringLiteral("--to"));
        const QString pageSizeText = c.takeOption(QStringLiteral("--page-size"));
        const bool replace = c.takeFlag(QStringLiteral("--replace"));
        const bool quiet = c.takeFlag(QStringLiteral("--quiet"));
        if (!c.noArgumentsLeft()) return 2;
        if (from.isEmpty() || to.isEmpty()) {
            c.err << "Yedek dosyası ve hedef gerekli: --from DOSYA --to VERİTABANI" << Qt::endl;
            return 2;
        }
        // Compared as text with the list of permitted sizes, so "4096" passes but "04096" or "4k"
        // does not, and toInt() further down gets a plain number.
        const QString pageSize = pageSizeText.isEmpty() ? restoreTool::kDefaultPageSize : pageSizeText;
        if (!restoreTool::pageSizes().contains(pageSize)) {
            c.err << "--page-size için geçersiz değer \"" << pageSizeText
                  << "\": " << restoreTool::pageSizes().join(QStringLiteral(", ")) << " olabilir" << Qt::endl;
            return 2;
        }
        // A relative name is resolved against the current directory of the process, an absolute
        // one is left as it is: started in /data, "yeni" becomes /data/yeni. The check, the
        // restore and the messages then all speak of the same full path.
        const auto absolute = [](const QString& f) {
            return QFileInfo(f).isRelative() ? QDir::current().absoluteFilePath(f) : f;
        };
        // An existing target ends the command before the backup is read; with --replace the matter
        // is left to the restore, which gets the flag as well.
        if (!replace && QFileInfo::exists(absolute(to))) {
            c.err << "Veri tabanı dosyası zaten var: " << absolute(to) << " (yerine yüklemek için --replace)"
                  << Qt::endl;
            return 1;
        }
        // --quiet drops only these progress lines; the closing message still goes to standard
        // output.
        restoreTool::run(c.home(), absolute(from), absolute(to), pageSize.toInt(), replace, [&](const QString& line) {
            if (!quiet) c.err << line.trimmed() << Qt::endl;
        });
        c.out << "Geri yükleme tamamlandı: " << absolute(to) << Qt::endl;
        return 0;
    }};
