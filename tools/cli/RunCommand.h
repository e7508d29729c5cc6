#pragma once
// The command line's side of a long run (app/core/Run.h): progress on the terminal,
// Ctrl+C and SIGTERM as the stop request, the outcome's message, the run's summary
// as text or JSON, and the exit code. A command reads and checks its own arguments,
// logs in, then hands its run over:
//
//     cli::Summary summary;
//     return cli::runCommand(c.out, c.err, {json}, summary, [&](run::Progress& p) {
//         const run::Outcome o = SomeRun(...).run(request, p);
//         summary.add("persons", "Hesaplanan personel", count);
//         return o;
//     });
//
// Printed: the run's notes as lines (on standard error with --json, so that standard
// output holds one JSON object alone); on a terminal the counts as one line rewritten
// in place; then the summary; a refusal or failure as "title: message" on standard
// error. Exit code 0 when the run completed, 1 otherwise (refused, stopped, failed).

#include "app/core/Run.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QTextStream>

#include <atomic>
#include <functional>
#include <vector>

namespace cli {

// What a run tells at its end: named values in the order added. As text each value
// is "Caption: value" and a list is its count followed by one indented line per
// item; as JSON the key holds the value (a list: an array of its items).
class Summary {
public:
    void add(const QString& key, const QString& caption, const QJsonValue& value);
    // items: the JSON of each item; lines: the same items as text.
    void addList(const QString& key, const QString& caption, const QJsonArray& items, const QStringList& lines);

    void printText(QTextStream& out) const;
    void addTo(QJsonObject& json) const;

private:
    struct Entry {
        QString key, caption;
        QJsonValue value;
        QStringList lines;
        bool list = false;
    };
    std::vector<Entry> entries_;
};

// The progress of a run as text: every note is a line; on a terminal the outer and
// inner counts share one line rewritten in place (at most ten times a second).
struct CountCaptions {
    QString outer = QStringLiteral("Personel");
    QString inner = QStringLiteral("Gün");
};

class TextProgress : public run::Progress {
public:
    TextProgress(QTextStream& out, bool terminal, const std::atomic<bool>* stop = nullptr, CountCaptions captions = {})
        : out_(out), terminal_(terminal), stop_(stop), captions_(std::move(captions)) {}
    ~TextProgress() override;

    void total(int n) override { outerMax_ = n; }
    void done(int n) override;
    void innerTotal(int n) override { innerMax_ = n; }
    void innerDone(int n) override;
    void note(const QString& line) override;
    bool stopRequested() override { return stop_ && stop_->load(); }

private:
    void showCounts(bool now);
    void clearLine();

    QTextStream& out_;
    bool terminal_;
    const std::atomic<bool>* stop_;
    CountCaptions captions_;
    int outerMax_ = 0, outer_ = 0, innerMax_ = 0, inner_ = 0;
    bool lineShown_ = false;
    QElapsedTimer sinceShown_;
};

struct RunOptions {
    bool json = false;      // the summary as one JSON object on standard output
    bool stoppable = true;  // Ctrl+C and SIGTERM ask the run to stop
    CountCaptions captions = {};
};

// The outcome as a word of the JSON summary: completed, refused, stopped, failed.
QString outcomeName(run::Outcome::Kind kind);

// Runs body (see above) and returns the exit code.
int runCommand(QTextStream& out, QTextStream& err, const RunOptions& options, const Summary& summary,
               const std::function<run::Outcome(run::Progress&)>& body);

}  // namespace cli
