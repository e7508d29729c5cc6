/*
 * Holds the program folder as a clean absolute path and resolves relative names against it, so
 * later changes of the working directory do not matter.
 */
#include "Home.h"

#include <QDir>

Home::Home(QString root) : root_(QDir::cleanPath(QDir(root).absolutePath())) {}

Home Home::resolve(const QString& option, const QString& fallback) {
    if (!option.isEmpty()) return Home(option);
    const QString env = qEnvironmentVariable("TIRVELA_HOME");
    if (!env.isEmpty()) return Home(env);
    return Home(fallback);
}

QString Home::path(const QString& relative) const {
    QString r = relative;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An absolute path from the settings is kept as it is, outside the root.
    if (QDir::isAbsolutePath(r)) return r;
    return QDir::cleanPath(root_ + QLatin1Char('/') + r);
}
