// logo-export: the export for Logo of the window "Bordro Transfer Modülü (Logo
// Windows)" with the grid and line layout saved in Transfer/LogoWin.ini.

#include "Cli.h"

#include "payroll/LogoExport.h"

#include "data/PayrollColumns.h"

#include <stdexcept>

using namespace payroll;

static const Command registration{
    "logo-export",
    "--from GG.AA.YYYY --to GG.AA.YYYY [--card-from KART] [--card-to KART] --file DOSYA   Logo için bordro transferi",
    [](CliContext& c) {
        logo::Filters f;
        // A missing option gives an empty text, which parses to an invalid date, so the check
        // below covers an absent date as well as a misspelt one; 31.02.2024 is refused too.
        f.from = QDate::fromString(c.takeOption(QStringLiteral("--from")), QStringLiteral("dd.MM.yyyy"));
        f.to = QDate::fromString(c.takeOption(QStringLiteral("--to")), QStringLiteral("dd.MM.yyyy"));
        f.cardFrom = c.takeOption(QStringLiteral("--card-from"));
        f.cardTo = c.takeOption(QStringLiteral("--card-to"));
        const QString file = c.takeOption(QStringLiteral("--file"));
        if (!c.noArgumentsLeft()) return 2;
        if (!f.from.isValid() || !f.to.isValid() || file.isEmpty()) {
            c.err << "--from ve --to GG.AA.YYYY biçiminde bir tarih, --file bir dosya adı olmalı." << Qt::endl;
            return 2;
        }
        db::Connection* db = c.login();
        if (!db) return 1;
        // The rows come from the payroll columns of this database and must exist before the
        // settings are read; the same rows then go to the export.
        std::vector<logo::FigureRow> rows = logo::figureRows(db::payroll::fields(*db));
        logo::Settings s = logo::readSettings(c.home().path(logo::kSettingsFile), rows);
        // --file takes the place of whatever file name the saved settings carry.
        s.fileName = file;
        // The export wants a progress; a plain one is passed because this command adds no display
        // of its own.
        run::Progress none;
        try {
            c.out << logo::exportFile(*db, f, s, rows, none) << " kişi" << Qt::endl;
        } catch (const std::runtime_error& e) {
            c.err << QString::fromUtf8(e.what()) << Qt::endl;
            return 1;
        }
        return 0;
    }};
