#include "ProgramWindows.h"

#include "app/core/Session.h"
#include "app/ui/Help.h"
#include "app/shell/ui/TAnaf.h"
#include "definitions/ui/TCalismaGruplariF.h"
#include "definitions/ui/TCalismaSistemleriF.h"
#include "definitions/ui/TMKartF.h"
#include "definitions/ui/TYuvarlaF.h"
#include "definitions/ui/Tsaatayarf.h"
#include "terminal/ui/Taktarf.h"
#include "timesheet/ui/THesapF.h"

namespace {

using Command = TAnaf::Command;

// Opens a window of type W for one modal showing; it is freed when it closes.
template <class W> TAnaf::Opener modal(Session& session) {
    return [&session](QWidget* parent) {
        W w(session, parent);
        w.exec();
    };
}

}  // namespace

ProgramWindows::ProgramWindows(TAnaf& anaf, Session& session) : personnel_(session, &anaf) {
    anaf.setCommand(Command::Personnel, [this](QWidget*) { personnel_.exec(); });

    const std::pair<Command, TCalismaSistemleriF::Tab> systemTabs[] = {
        {Command::Departments, TCalismaSistemleriF::Bolumler}, {Command::Services, TCalismaSistemleriF::Servisler},
        {Command::Duties, TCalismaSistemleriF::Gorevler},      {Command::States, TCalismaSistemleriF::Durum},
        {Command::Company, TCalismaSistemleriF::Firma},        {Command::PayrollFields, TCalismaSistemleriF::Bordro},
    };
    for (const auto& [command, tab] : systemTabs)
        anaf.setCommand(command, [&session, &anaf, tab = tab](QWidget* parent) {
            TCalismaSistemleriF w(session, tab, parent);
            QObject::connect(&w, &TCalismaSistemleriF::companiesChanged, &anaf, &TAnaf::refreshCompanyPanel);
            w.exec();
        });

    anaf.setCommand(Command::WorkGroups, modal<TCalismaGruplariF>(session));
    anaf.setCommand(Command::TerminalSettings, modal<Tsaatayarf>(session));
    anaf.setCommand(Command::Rounding, modal<TYuvarlaF>(session));
    anaf.setCommand(Command::SpecialCards, modal<TMKartF>(session));
    anaf.setCommand(Command::Timesheet, modal<THesapF>(session));

    anaf.setCommand(Command::Import, [&session](QWidget* parent) {
        Taktarf w(session, parent);
        w.setProfilesWindow([&session, &w] {
            Tsaatayarf profiles(session, &w);
            profiles.exec();
        });
        w.setHelp([&session, &w](const QString& topic) { help::show(&w, session.home(), topic); });
        w.exec();
    });
}
