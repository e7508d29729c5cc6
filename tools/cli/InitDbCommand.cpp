// init-db: creates the database named in the settings, with the user ADMIN.

#include "Cli.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Settings.h"
#include "data/Schema.h"

static const Command registration{
    "init-db", "--admin-password-stdin [--replace]   yeni veri tabanı oluşturur", [](CliContext& c) {
        const bool fromStdin = c.takeFlag(QStringLiteral("--admin-password-stdin"));
        const bool replace = c.takeFlag(QStringLiteral("--replace"));
        if (!c.noArgumentsLeft()) return 2;
        if (!fromStdin) {
            c.err << "ADMIN şifresi standart girişten okunur: --admin-password-stdin" << Qt::endl;
            return 2;
        }
        const QString password = readSecret(QStringLiteral("ADMIN şifresi: "));
        if (password.isEmpty()) {
            c.err << "ADMIN şifresi boş olamaz." << Qt::endl;
            return 2;
        }
        DatabaseAccess::create(c.home(), password, replace);
        c.out << "Veri tabanı oluşturuldu: " << Settings(c.home()).databasePath() << Qt::endl;
        return 0;
    }};
