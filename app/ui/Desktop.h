#pragma once
// The one seam between the windows and the desktop: message boxes, questions,
// common dialogs and outside programs. The Qt implementation shows real dialogs;
// tests install a scripted one that records what was shown and gives the answers.
// No window calls QMessageBox, QFileDialog or QProcess::startDetached directly.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
class QPrinter;
class QMessageBox;

class Desktop {
public:
    enum class Icon { Information, Warning, Error, Question };
    // The answer Enter gives to a question: "Hayır" for the questions before a delete.
    enum class Default { Yes, No };

    virtual ~Desktop() = default;

    // The desktop in force: the Qt one unless a test installed another.
    static Desktop& current();
    // Installs d (not owned) until reset with nullptr.
    static void install(Desktop* d);

    virtual void message(QWidget* parent, const QString& title, const QString& text, Icon icon) = 0;
    // Yes/No question; true for Yes.
    virtual bool question(QWidget* parent, const QString& title, const QString& text, Icon icon = Icon::Question,
                          Default preferred = Default::Yes) = 0;
    // Empty when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString directory(QWidget* parent, const QString& caption, const QString& dir) = 0;
    // A text asked for in a small dialog; nullopt when cancelled. password hides it.
    virtual std::optional<QString> text(QWidget* parent, const QString& title, const QString& label,
                                        bool password = false) = 0;
    // A new password typed twice in one dialog, accepted only when both agree and are
    // not empty; nullopt when cancelled.
    virtual std::optional<QString> newPassword(QWidget* parent, const QString& title, const QString& label,
                                               int maxLength) = 0;
    virtual std::optional<QFont> font(QWidget* parent, const QFont& initial) = 0;
    virtual std::optional<QColor> color(QWidget* parent, const QColor& initial) = 0;
    // The system has at least one printer.
    virtual bool printerAvailable() = 0;
    // The printer set-up dialog; false when cancelled or when there is no printer.
    virtual bool printerSetup(QWidget* parent, QPrinter& printer) = 0;
    // The print dialog before printing; false when cancelled.
    virtual bool printDialog(QWidget* parent, QPrinter& printer) = 0;
    // Starts a program without waiting for it. commandLine is split like a shell
    // would (quotes kept together); arguments are added as they are. False when it
    // could not be started.
    virtual bool startProgram(const QString& commandLine, const QStringList& arguments = {}) = 0;
    // Opens a file or address with the desktop's default program.
    virtual bool openWithDefault(const QString& fileOrUrl) = 0;
};

// The real desktop of Qt.
class QtDesktop : public Desktop {
public:
    void message(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
    bool question(QWidget* parent, const QString& title, const QString& text, Icon icon, Default preferred) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
    QString directory(QWidget* parent, const QString& caption, const QString& dir) override;
    std::optional<QString> text(QWidget* parent, const QString& title, const QString& label, bool password) override;
    std::optional<QString> newPassword(QWidget* parent, const QString& title, const QString& label,
                                       int maxLength) override;
    std::optional<QFont> font(QWidget* parent, const QFont& initial) override;
    std::optional<QColor> color(QWidget* parent, const QColor& initial) override;
    bool printerAvailable() override;
    bool printerSetup(QWidget* parent, QPrinter& printer) override;
    bool printDialog(QWidget* parent, QPrinter& printer) override;
    bool startProgram(const QString& commandLine, const QStringList& arguments) override;
    bool openWithDefault(const QString& fileOrUrl) override;
};

// Shortcuts for the usual boxes of the program.
namespace desk {
// The box the Qt desktop shows: Turkish buttons ("Tamam" alone, or "Evet" and
// "Hayır"), the preferred answer as default and Escape as "Hayır". Owned by the caller.
QMessageBox* messageBox(QWidget* parent, const QString& title, const QString& text, Desktop::Icon icon, bool yesNo,
                        Desktop::Default preferred = Desktop::Default::Yes);
// Moves a window that is about to show so that it stands in the middle of its
// parent window (of the screen when it has none), wholly on that screen.
void centreOn(QWidget* w);
// The same each time w shows (its size and frame are known only then).
void centreWhenShown(QWidget* w);

inline void error(QWidget* p, const QString& title, const QString& text) {
    Desktop::current().message(p, title, text, Desktop::Icon::Error);
}
inline void warning(QWidget* p, const QString& title, const QString& text) {
    Desktop::current().message(p, title, text, Desktop::Icon::Warning);
}
inline void info(QWidget* p, const QString& title, const QString& text) {
    Desktop::current().message(p, title, text, Desktop::Icon::Information);
}
inline bool ask(QWidget* p, const QString& title, const QString& text) {
    return Desktop::current().question(p, title, text);
}
// A question whose default answer is "Hayır": every question before deleting.
inline bool askDefaultNo(QWidget* p, const QString& title, const QString& text) {
    return Desktop::current().question(p, title, text, Desktop::Icon::Question, Desktop::Default::No);
}
}  // namespace desk
