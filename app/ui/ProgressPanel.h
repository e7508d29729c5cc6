#pragma once
// The kit's panel for a long run (run::Progress): the outer count and, when asked
// for, the inner count as bars, the last note on one line and a stop button. The
// run works on the window's thread and the panel keeps the window responsive: each
// report lets the window process its pending events, at most about twenty times a
// second, and stopRequested() always does, so a click on the stop button (or on any
// other control of the window) is seen between two units of work.
//
//     ProgressPanel* panel = new ProgressPanel(this);
//     panel->start();
//     const run::Outcome o = SomeRun(session).run(request, *panel);
//     panel->finish();
//
// A window with bars or a stop button of its own named by the Parts gives them their
// objectName through the accessors, or hides the panel's button and calls
// requestStop() from its own.

#include "app/core/Run.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class ProgressPanel : public QWidget, public run::Progress {
    Q_OBJECT
public:
    struct Options {
        bool inner = false;     // a second bar for the inner count
        bool stoppable = true;  // a stop button
    };
    explicit ProgressPanel(QWidget* parent = nullptr) : ProgressPanel(Options{}, parent) {}
    ProgressPanel(Options options, QWidget* parent = nullptr);

    // Before a run: the bars at 0, the note line empty, the stop button enabled.
    void start();
    // After it: the stop button disabled; the bars and the note stay as the run left them.
    void finish();
    bool running() const { return running_; }

    QProgressBar* outerBar() const { return outer_; }
    QProgressBar* innerBar() const { return inner_; }  // null without the inner bar
    QLabel* noteLine() const { return note_; }
    QPushButton* stopButton() const { return stop_; }  // null when not stoppable

    // run::Progress
    void total(int count) override;
    void done(int count) override;
    void innerTotal(int count) override;
    void innerDone(int count) override;
    void clearNotes() override;
    void note(const QString& line) override;
    bool stopRequested() override;

public slots:
    void requestStop();

signals:
    // Every note, for a window that keeps them (a memo).
    void noted(const QString& line);
    void cleared();
    void stopAsked();

private:
    void keepResponsive(bool now);

    QProgressBar* outer_;
    QProgressBar* inner_ = nullptr;
    QLabel* note_;
    QPushButton* stop_ = nullptr;
    bool running_ = false;
    bool stopAsked_ = false;
    QElapsedTimer sinceEvents_;
};
