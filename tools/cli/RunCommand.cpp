/*
 * Runs the body of a command and reports its result, as readable text or as one JSON object.
 * runCommand() hands the body a progress that can draw a count line, turns a database error into a
 * failed outcome, then prints the summary and messages and returns the exit code. The summary is
 * read only after the body has ended, so the body may still fill it. The signal handler only
 * raises a flag whose address the progress holds, so a stop is a request to the body and does not
 * cut it off.
 */
#include "RunCommand.h"

#include "data/DbError.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <csignal>
#include <unistd.h>

namespace cli {

void Summary::add(const QString& key, const QString& caption, const QJsonValue& value) {
    entries_.push_back({key, caption, value, {}, false});
}

// The items go to the JSON output and the lines to the text, where the number printed is that of
// the lines, so both should describe the same entries.
void Summary::addList(const QString& key, const QString& caption, const QJsonArray& items, const QStringList& lines) {
    entries_.push_back({key, caption, items, lines, true});
}

void Summary::printText(QTextStream& out) const {
    for (const Entry& e : entries_) {
        if (e.list) {
            out << e.caption << ": " << e.lines.size() << "\n";
            for (const QString& line : e.lines) out << "  " << line << "\n";
        } else {
            out << e.caption << ": " << e.value.toVariant().toString() << "\n";
        }
    }
    out.flush();
}

void Summary::addTo(QJsonObject& json) const {
    for (const Entry& e : entries_) json.insert(e.key, e.value);
}

TextProgress::~TextProgress() { clearLine(); }

void TextProgress::done(int n) {
    outer_ = n;
    showCounts(true);
}

void TextProgress::innerDone(int n) {
    inner_ = n;
    showCounts(false);
}

void TextProgress::note(const QString& line) {
    clearLine();
    out_ << line << '\n';
    out_.flush();
}

void TextProgress::showCounts(bool now) {
    if (!terminal_) return;
    // An inner count within 100 ms of the last drawing is dropped: after 40 ms nothing is drawn,
    // after 120 ms the line is. Outer counts come with now set and skip this test.
    if (!now && lineShown_ && sinceShown_.isValid() && sinceShown_.elapsed() < 100) return;
    // Goes back to the first column and clears the line, so a shorter count leaves no remains of a
    // longer one.
    out_ << "\r\033[K" << captions_.outer << ' ' << outer_ << '/' << outerMax_;
    if (innerMax_ > 0) out_ << "  " << captions_.inner << ' ' << inner_ << '/' << innerMax_;
    out_.flush();
    lineShown_ = true;
    sinceShown_.start();
}

void TextProgress::clearLine() {
    if (!lineShown_) return;
    out_ << "\r\033[K";
    out_.flush();
    lineShown_ = false;
}

QString outcomeName(run::Outcome::Kind kind) {
    switch (kind) {
    case run::Outcome::Completed: return QStringLiteral("completed");
    case run::Outcome::Refused: return QStringLiteral("refused");
    case run::Outcome::Stopped: return QStringLiteral("stopped");
    case run::Outcome::Failed: return QStringLiteral("failed");
    }
    return {};
}

namespace {

std::atomic<bool> stopFlag{false};

// Only sets the atomic flag, since little else may be done inside a signal handler.
extern "C" void requestStop(int) { stopFlag = true; }

// Ctrl+C and SIGTERM raise the stop flag while it lives.
class StopSignals {
public:
    StopSignals() {
        // Cleared before the handlers are set: a stop left from an earlier run is forgotten, and a
        // signal arriving from then on is not lost.
        stopFlag = false;
        struct sigaction sa {};
        sa.sa_handler = requestStop;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGINT, &sa, &oldInt_);
        sigaction(SIGTERM, &sa, &oldTerm_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction oldInt_ {
    }, oldTerm_{};
};

}  // namespace

int runCommand(QTextStream& out, QTextStream& err, const RunOptions& options, const Summary& summary,
               const std::function<run::Outcome(run::Progress&)>& body) {
    run::Outcome outcome;
    {
        // At the end of this block the progress goes first, clearing its count line, and then the
        // signals get their former handlers back, both before the results are printed.
        std::optional<StopSignals> stopSignals;
        if (options.stoppable) stopSignals.emplace();
        // With JSON the notes move to err, so out carries just the object.
        QTextStream& notes = options.json ? err : out;
        const bool terminal = !options.json && isatty(STDOUT_FILENO);
        TextProgress progress(notes, terminal, options.stoppable ? &stopFlag : nullptr, options.captions);
        try {
            outcome = body(progress);
        } catch (const db::DbError& e) {
            outcome = run::Outcome::failed(QStringLiteral("Veri Tabanı Hatası"), e.message());
        }
    }
    // A log that could not be written is reported but does not change the exit code.
    if (!outcome.logError.isEmpty()) err << "Faaliyet kaydı yazılamadı: " << outcome.logError << Qt::endl;
    if (options.json) {
        QJsonObject json{{QStringLiteral("outcome"), outcomeName(outcome.kind)}};
        if (!outcome.message.isEmpty()) json.insert(QStringLiteral("message"), outcome.message);
        summary.addTo(json);
        out << QJsonDocument(json).toJson(QJsonDocument::Compact) << Qt::endl;
    } else {
        summary.printText(out);
    }
    if (outcome.kind == run::Outcome::Stopped)
        err << "İşlem durduruldu." << (outcome.message.isEmpty() ? QString() : QStringLiteral(" ") + outcome.message)
            << Qt::endl;
    else if (!outcome.completed())
        err << (outcome.title.isEmpty() ? QString() : outcome.title + QStringLiteral(": ")) << outcome.message
            << Qt::endl;
    return outcome.completed() ? 0 : 1;
}

}  // namespace cli
