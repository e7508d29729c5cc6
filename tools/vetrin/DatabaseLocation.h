#pragma once
// Database/Path taken apart into what the database-path window edits: a local
// file, or a server and the database's path on that server.

#include <QString>

struct DatabaseLocation {
    bool remote = false;
    QString server;  // "host" or "host/port"
    QString path;    // the local file, or the path as the server sees it

    // Reads "file", "host:path", "host/port:path" and "inet://host[:port]/path".
    static DatabaseLocation parse(const QString& connectionString);
    // "file" or "host:path" (a port as "host/port:path").
    QString connectionString() const;
};
