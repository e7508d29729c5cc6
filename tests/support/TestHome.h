#pragma once
// A temporary program folder with a fresh database for one test.
//
// By default the database is a copy of the build's template, opened by the embedded
// engine. With TIRVELA_TEST_SERVER set (e.g. "inet://127.0.0.1:3055"), the copy is
// opened through that Firebird server instead; ISC_PASSWORD holds its password.

#include "app/core/Home.h"
#include "data/Connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class TestHome {
public:
    // withDatabase false: an empty program folder (Data/, Temp/ ... only).
    explicit TestHome(bool withDatabase = true);

    const Home& home() const { return home_; }
    QString path(const QString& relative) const { return home_.path(relative); }
    // The connection string written to Data/Settings.ini.
    QString connectionString() const { return connection_; }
    // The test's open connection (opened on first use).
    db::Connection& db();
    // Another connection to the same database, as a second workstation would have.
    std::unique_ptr<db::Connection> connect() const;
    static bool serverMode();
    // The password of the template's ADMIN user.
    static QString adminPassword() { return QStringLiteral("testtest"); }

private:
    QTemporaryDir dir_;
    Home home_;
    QString connection_;
    std::unique_ptr<db::Connection> db_;
};

// GoogleTest fixture over TestHome.
class DatabaseTest : public ::testing::Test {
protected:
    TestHome t;
    db::Connection& db() { return t.db(); }
};

// Runs tirvela-cli with the arguments and the given standard input; returns the exit
// code and fills *output with what it printed (standard output and error).
int runCli(const QStringList& args, const QByteArray& input = {}, QString* output = nullptr,
           const QStringList& extraEnvironment = {});
