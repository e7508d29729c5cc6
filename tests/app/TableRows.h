#pragma once
// Every row of every table of a database, as one text: two databases with the same
// text hold the same data. Also the settings that send the services of a test home
// to the test server when the tests run through one.

#include "support/TestHome.h"

#include "app/core/Settings.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

inline QString allRows(db::Connection& c) {
    QString out;
    for (const db::Row& table :
         c.select(QStringLiteral("select trim(RDB$RELATION_NAME) as N from RDB$RELATIONS "
                                 "where RDB$SYSTEM_FLAG = 0 and RDB$VIEW_BLR is null order by 1"))) {
        const QString name = table.text("N");
        QStringList rows;
        for (const db::Row& r : c.select(QStringLiteral("select * from %1").arg(name))) {
            QStringList values;
            for (int i = 0; i < r.size(); ++i) values << (r.at(i).isNull() ? QStringLiteral("∅") : r.at(i).toString());
            rows << values.join(QLatin1Char('|'));
        }
        std::sort(rows.begin(), rows.end());
        out +=
            QStringLiteral("# %1 (%2)\n").arg(name).arg(rows.size()) + rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    return out;
}

// A test through a server: the services of the home's settings are the server's.
inline void servicesOfTheTestServer(const TestHome& t) {
    const QString server = qEnvironmentVariable("TIRVELA_TEST_SERVER");
    if (server.isEmpty()) return;
    const auto m = QRegularExpression(QStringLiteral("^inet://([^:/]+)(?::(\\d+))?")).match(server);
    const Settings s(t.home());
    s.setInteger("Database", "ServerStatus", 1);
    s.setText("Database", "Server", m.captured(2).isEmpty() ? m.captured(1) : m.captured(1) + '/' + m.captured(2));
    s.setText("Database", "Folder", t.home().defaultDatabase());
}

// Opens a database file as the test's own database is opened (directly, or through the server).
inline std::unique_ptr<db::Connection> openFile(const QString& file) {
    const QString server = qEnvironmentVariable("TIRVELA_TEST_SERVER");
    return db::Connection::open({server.isEmpty() ? file : server + QLatin1Char('/') + file, QStringLiteral("SYSDBA"),
                                 qEnvironmentVariable("ISC_PASSWORD")});
}
