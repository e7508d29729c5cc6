// import: the terminal file import of the window "Terminalden Gelen Bilgileri Aktar".

#include "Cli.h"

#include "app/core/Settings.h"
#include "terminal/TransferImport.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>

#include <pthread.h>

using namespace terminal;

namespace {

std::atomic<bool> stopRequested{false};
std::atomic<bool> runStarted{false};

// From the start of the command to the end of the process, Ctrl+C and SIGTERM only
// ask the run to stop between two lines. They are blocked in every thread (the
// database library's threads, started at the login, inherit that) and taken by a
// thread of their own, so they never interrupt a call of the database library nor
// reach the handlers it sets up, which would shut the connection down under the run
// or under its detach. Before the run has begun (at the password prompt, say) they end
// the command at once, as they would anywhere else.
void catchStopSignals() {
    stopRequested = false;
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
        int sig = 0;
        while (sigwait(&set, &sig) == 0) {
            if (!runStarted) std::_Exit(128 + sig);
            stopRequested = true;
        }
    }).detach();
}

class TerminalProgress : public run::Progress {
public:
    explicit TerminalProgress(QTextStream& err) : err_(err) {}
    void total(int count) override { err_ << "Aktarılıyor: " << count << " satır" << Qt::endl; }
    void note(const QString& line) override { err_ << line << Qt::endl; }
    bool stopRequested() override { return ::stopRequested.load(std::memory_order_relaxed); }

private:
    QTextStream& err_;
};

// Prints the rejected lines as they come.
class PrintRejected : public ImportListener {
public:
    explicit PrintRejected(QTextStream& out) : out_(out) {}
    void rejected(const RejectedLine& r, const ImportCounts&) override {
        out_ << "Hatali Kayit: " << r.line << " | " << r.why.reason << " | " << r.why.value << "\n";
    }

private:
    QTextStream& out_;
};

// Whole minutes 0-99, as the window's two-digit box takes them.
std::optional<int> toleranceMinutes(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\s*\\d{1,2}\\s*$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    return text.trimmed().toInt();
}

}  // namespace

static const Command registration{
    "import",
    "--profile AD [--file DOSYA] [--tolerance 0-99] [--force]   terminal aktarım dosyasını aktarır"
    " (--force: hiçbir satırı aktarılamayan dosyayı da boşaltır)",
    [](CliContext& c) {
        const QString name = c.takeOption(QStringLiteral("--profile"));
        QString file = c.takeOption(QStringLiteral("--file"));
        const QString toleranceText = c.takeOption(QStringLiteral("--tolerance"));
        const bool force = c.takeFlag(QStringLiteral("--force"));
        if (!c.noArgumentsLeft()) return 2;
        if (name.isEmpty()) {
            c.err << "Saat tipi gerekli: --profile AD" << Qt::endl;
            return 2;
        }
        std::optional<int> tolerance;
        if (!toleranceText.isEmpty()) {
            tolerance = toleranceMinutes(toleranceText);
            if (!tolerance) {
                c.err << "Geçersiz tolerans: " << toleranceText << " (0-99 dakika olmalı)" << Qt::endl;
                return 2;
            }
        } else {
            const Settings settings(c.home());
            QString stored = settings.tolerance();
            if (stored.trimmed().isEmpty()) stored = QStringLiteral("05");  // an empty box means the default
            tolerance = toleranceMinutes(stored);
            if (!tolerance) {
                c.err << "Geçersiz tolerans: " << settings.file() << " [Transfer] Tolerans=" << stored
                      << " (0-99 dakika olmalı; --tolerance ile de verilebilir)" << Qt::endl;
                return 1;
            }
        }
        catchStopSignals();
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
        const int minutes = *tolerance;
        ImportOptions options;
        options.tolerance = [minutes] { return minutes; };
        if (force) options.confirmEmptying = [] { return true; };
        TerminalProgress progress(c.err);
        PrintRejected printer(c.out);
        runStarted = true;
        const ImportRun run = runTransferImport(c.home(), *db, c.user(), *profile, file, options, &printer, progress);
        for (int i = 0; i < kCounterCount; ++i)
            c.out << counterCaptions()[size_t(i)] << ": " << run.counts.values[size_t(i)] << "\n";
        c.out << Qt::flush;
        const run::Outcome& o = run.outcome;
        if (!o.logError.isEmpty()) c.err << o.logError << Qt::endl;
        switch (o.kind) {
        case run::Outcome::Completed: return 0;
        case run::Outcome::Stopped: c.err << o.message << Qt::endl; return 1;
        case run::Outcome::Refused:
            c.err << o.title << ": " << o.message;
            if (run.status == ImportRun::Completed) c.err << " Boşaltmak için --force verin.";
            c.err << Qt::endl;
            return 1;
        case run::Outcome::Failed:
            if (run.status == ImportRun::DatabaseError)
                c.err << "Aktarma bir veri tabanı hatasıyla durdu: " << o.message << Qt::endl;
            else c.err << o.title << ": " << o.message << Qt::endl;
            return 1;
        }
        return 1;
    }};
