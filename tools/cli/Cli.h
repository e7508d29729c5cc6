#pragma once
// The command-line tool: global options, the commands and what they share.
// Each command lives in a file of its own and registers itself with
// `static const Command registration{...};`.

#include "app/core/Home.h"
#include "data/Connection.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>

class CliContext {
public:
    CliContext(Home home, QString user, QStringList args);

    const Home& home() const { return home_; }
    const QString& user() const { return user_; }
    QStringList& args() { return args_; }  // the command's own arguments

    // Takes "--name value" out of the arguments; empty when absent.
    QString takeOption(const QString& name);
    bool takeFlag(const QString& name);
    // Arguments not taken by the command are an error.
    bool noArgumentsLeft();

    // Opens the database of the settings and logs the --user in (password from
    // TIRVELA_PASSWORD, else asked on the terminal). Prints the reason and returns
    // nullptr when that fails.
    db::Connection* login();
    // Login, then the permission check of the key; prints the refusal.
    db::Connection* loginWithPermission(const QString& key);
    // The command needed a user and --user was not given: a bad argument (exit 2).
    bool missingUser() const { return missingUser_; }

    QTextStream out;
    QTextStream err;

private:
    Home home_;
    QString user_;
    QStringList args_;
    std::unique_ptr<db::Connection> db_;
    bool missingUser_ = false;
};

// Reads a line from standard input without echo when it is a terminal. The
// caller wipes it (secret::wipe) once used.
QString readSecret(const QString& prompt);
// The password of TIRVELA_PASSWORD, else asked on the terminal. The variable is
// overwritten and removed, so programs started later never see it.
QString userPassword();

struct Command {
    using Run = std::function<int(CliContext&)>;
    // paints: the command lays out pages (PDF files), which needs Qt's painting.
    Command(const char* name, const char* usage, Run run, bool paints = false);
};
