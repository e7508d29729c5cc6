#pragma once
// What every window and command of a run shares: the program folder, the open
// database and the user who logged in.

#include "Home.h"
#include "data/Connection.h"

#include <QString>

#include <memory>

class Session {
public:
    explicit Session(Home home) : home_(std::move(home)) {}

    const Home& home() const { return home_; }
    bool connected() const { return db_ != nullptr; }
    db::Connection& db() const;
    void setConnection(std::unique_ptr<db::Connection> c) { db_ = std::move(c); }
    void disconnect() { db_.reset(); }

    // The current user: the login name, at most 15 characters.
    const QString& user() const { return user_; }
    void setUser(const QString& name) { user_ = name.left(15); }

    // The permission check without any message (see Users::allowed).
    bool allowed(const QString& key) const;
    // Appends to the current user's activity log; false with the reason on failure.
    bool log(int code, const QString& message, QString* error = nullptr) const;

private:
    Home home_;
    std::unique_ptr<db::Connection> db_;
    QString user_;
};
