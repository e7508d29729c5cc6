#pragma once
// A desktop for window tests: records every message and question, answers
// questions and dialogs from queues, and starts no program.

#include "app/ui/Desktop.h"

#include <QFont>

#include <deque>
#include <vector>

class ScriptedDesktop : public Desktop {
public:
    struct Shown {
        QString title, text;
        Icon icon;
        bool question;
        Default preferred = Default::Yes;  // of a question: the answer Enter gives
    };

    ScriptedDesktop() { Desktop::install(this); }
    ~ScriptedDesktop() override { Desktop::install(nullptr); }

    std::vector<Shown> shown;       // messages and questions, in order
    std::deque<bool> answers;       // for question(); No when empty
    std::deque<QString> fileNames;  // for the file and folder dialogs; cancel when empty
    std::deque<std::optional<QString>> texts;
    std::deque<std::optional<QString>> newPasswords;  // for newPassword(); cancel when empty
    std::vector<QStringList> started;                 // command line split + arguments, per start
    std::vector<QString> opened;                      // openWithDefault
    bool hasPrinter = false;                          // printerAvailable, printerSetup and printDialog answer this

    // The last message's text, or "" when nothing was shown.
    QString lastText() const { return shown.empty() ? QString() : shown.back().text; }
    QString lastTitle() const { return shown.empty() ? QString() : shown.back().title; }
    void clear() { shown.clear(); }

    void message(QWidget*, const QString& title, const QString& text, Icon icon) override {
        shown.push_back({title, text, icon, false, Default::Yes});
    }
    bool question(QWidget*, const QString& title, const QString& text, Icon icon, Default preferred) override {
        shown.push_back({title, text, icon, true, preferred});
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return next(fileNames); }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return next(fileNames); }
    QString directory(QWidget*, const QString&, const QString&) override { return next(fileNames); }
    // GCC 12 takes the copied QString for uninitialized (a false positive through Qt's array pointer).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
    std::optional<QString> text(QWidget*, const QString&, const QString&, bool) override {
        if (texts.empty()) return std::nullopt;
        auto t = texts.front();
        texts.pop_front();
        return t;
    }
    std::optional<QString> newPassword(QWidget*, const QString&, const QString&, int) override {
        if (newPasswords.empty()) return std::nullopt;
        auto p = newPasswords.front();
        newPasswords.pop_front();
        return p;
    }
#pragma GCC diagnostic pop
    std::optional<QFont> font(QWidget*, const QFont& initial) override { return initial; }
    std::optional<QColor> color(QWidget*, const QColor& initial) override { return initial; }
    bool printerAvailable() override { return hasPrinter; }
    bool printerSetup(QWidget*, QPrinter&) override { return hasPrinter; }
    bool printDialog(QWidget*, QPrinter&) override { return hasPrinter; }
    bool startProgram(const QString& commandLine, const QStringList& arguments) override;
    bool openWithDefault(const QString& f) override {
        opened.push_back(f);
        return true;
    }

private:
    static QString next(std::deque<QString>& q) {
        if (q.empty()) return {};
        QString s = q.front();
        q.pop_front();
        return s;
    }
};
