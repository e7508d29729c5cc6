// import: the terminal file import of the window "Terminalden Gelen Bilgileri Aktar".

#include "Cli.h"

#include "app/core/Settings.h"
#include "terminal/TransferImport.h"

#include <QFileInfo>

using namespace terminal;

static const Command registration{
    "import", "--profile AD [--file DOSYA] [--tolerance DAKİKA]   terminal aktarım dosyasını aktarır",
    [](CliContext& c) {
        const QString name = c.takeOption(QStringLiteral("--profile"));
        QString file = c.takeOption(QStringLiteral("--file"));
        const QString toleranceText = c.takeOption(QStringLiteral("--tolerance"));
        if (!c.noArgumentsLeft()) return 2;
        if (name.isEmpty()) {
            c.err << "Saat tipi gerekli: --profile AD" << Qt::endl;
            return 2;
        }
        bool ok = true;
        const int tolerance = (toleranceText.isEmpty() ? Settings(c.home()).tolerance() : toleranceText).trimmed().toInt(&ok);
        if (!ok || tolerance < 0) {
            c.err << "Geçersiz tolerans: " << toleranceText << Qt::endl;
            return 2;
        }
        db::Connection* db = c.loginWithPermission(QStringLiteral("SGBA"));
        if (!db) return 1;
        const auto profile = loadProfile(*db, name);
        if (!profile) {
            c.err << importText::kProfileTitle << ": " << name << " isimli saat tipi yok." << Qt::endl;
            return 1;
        }
        if (file.isEmpty()) file = c.home().path(profile->transferFile);
        if (profile->transferFile.isEmpty() && file.isEmpty()) {
            c.err << importText::kFileTitle << ": saat tipinin aktarım dosyası boş." << Qt::endl;
            return 1;
        }
        if (!QFileInfo(file).isFile()) {
            c.err << importText::kFileTitle << ": " << importText::fileMissing(file) << Qt::endl;
            return 1;
        }
        const ImportRun run = runTransferImport(c.home(), *db, c.user(), *profile, file, [tolerance] { return tolerance; },
                                                nullptr, [&](const QString& n) { c.err << n << Qt::endl; });
        if (run.status == ImportRun::FileNotOpened) {
            c.err << importText::kOpenTitle << ": " << importText::fileNotOpened(file) << Qt::endl;
            return 1;
        }
        for (int i = 0; i < kCounterCount; ++i)
            c.out << counterCaptions()[size_t(i)] << ": " << run.counts.values[size_t(i)] << "\n";
        for (const RejectedLine& r : run.rejected)
            c.out << "Hatali Kayit: " << r.line << " | " << r.why.reason << " | " << r.why.value << "\n";
        c.out << Qt::flush;
        if (run.status == ImportRun::DatabaseError) {
            c.err << "Aktarma bir veri tabanı hatasıyla durdu: " << run.error << Qt::endl;
            return 1;
        }
        return 0;
    }};
