#pragma once
// What every long run (an import, a daily or monthly computation, a plan transfer, a
// batch entry) shares with the one who started it. A run works on a Session (the
// database, the program folder and the user); it reports through a Progress and
// ends with an Outcome. Windows show the progress in the kit's progress panel; the
// command line prints it.

#include <QString>

namespace run {

// Two levels of progress: the outer (persons, lines) and the inner (the days of the
// current person). Every call has a default that does nothing.
class Progress {
public:
    virtual ~Progress() = default;

    virtual void total(int count) {}
    virtual void done(int count) {}
    virtual void innerTotal(int count) {}
    virtual void innerDone(int count) {}
    virtual void clearNotes() {}
    // One line for the run's memo (or the terminal).
    virtual void note(const QString& line) {}
    // Asked between units of work (a person, a batch of lines). A window processes
    // its pending events here and answers whether its stop button was pressed; the
    // command line answers whether Ctrl+C or SIGTERM arrived.
    virtual bool stopRequested() { return false; }
};

struct Outcome {
    enum Kind {
        Completed,  // the run's changes are stored
        Refused,    // the input was refused with the message; nothing changed
        Stopped,    // stopped on request; what is stored is as the run describes
        Failed,     // an error (the database's own message); what is stored is as the run describes
    };
    Kind kind = Completed;
    QString title;  // of the message box
    QString message;
    QString logError;  // why the activity log could not be written; empty when it was

    bool completed() const { return kind == Completed; }
    static Outcome refused(const QString& title, const QString& message) { return {Refused, title, message, {}}; }
    static Outcome failed(const QString& title, const QString& message) { return {Failed, title, message, {}}; }
    static Outcome stopped(const QString& message = {}) { return {Stopped, {}, message, {}}; }
};

}  // namespace run
