// init-db: creates the database named in the settings, with the user ADMIN.

#include "Cli.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Secret.h"
#include "app/core/Settings.h"
#include "app/core/Users.h"

static const Command registration{
    "init-db", "--admin-password-stdin [--replace]   yeni veri tabanı oluşturur (ADMIN şifresi 8-128 karakter)",
    [](CliContext& c) {
        const bool fromStdin = c.takeFlag(QStringLiteral("--admin-password-stdin"));
        const bool replace = c.takeFlag(QStringLiteral("--replace"));
        if (!c.noArgumentsLeft()) return 2;
        if (!fromStdin) {
            c.err << "ADMIN şifresi standart girişten okunur: --admin-password-stdin" << Qt::endl;
            return 2;
        }
        // The prompt appears only on a terminal; from a pipe the first line is taken silently, so
        // the flag serves both.
        QString password = readSecret(QStringLiteral("ADMIN şifresi: "));
        const secret::Wiped wiped(password);
        // Counted in UTF-16 units of the QString, not in the bytes read: eight times "ş" has size
        // 8 although it came in as 16 bytes of UTF-8. An empty input is refused here too, before
        // anything is created.
        if (password.size() < Users::kPasswordMinimum || password.size() > Users::kPasswordLength) {
            c.err << "ADMIN şifresi en az " << Users::kPasswordMinimum << ", en çok " << Users::kPasswordLength
                  << " karakter olmalı." << Qt::endl;
            return 2;
        }
        DatabaseAccess::create(c.home(), password, replace);
        c.out << "Veri tabanı oluşturuldu: " << Settings(c.home()).databasePath() << Qt::endl;
        return 0;
    }};
