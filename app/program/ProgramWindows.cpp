/*
 * Ties the main window's commands to the windows that carry them out. Most commands build a window
 * on the stack, show it modally and drop it; the personnel and entry/exit windows are built once
 * and reused. Windows that open one another do so through handlers set here, which keeps the check
 * list, results, import and person dialogs free of direct links. The constructor does all the
 * wiring; afterwards only the stored handlers run.
 */
#include "ProgramWindows.h"

#include "app/core/Session.h"
#include "app/shell/ui/TAnaf.h"
#include "app/ui/Help.h"
#include "app/ui/widgets/DateEdit.h"
#include "attendance/ui/PersonSelectionPanel.h"
#include "attendance/ui/Tgcduzeltf.h"
#include "attendance/ui/Tgceklef.h"
#include "attendance/ui/Tgiriscikisf.h"
#include "definitions/ui/TAvTurF.h"
#include "definitions/ui/TAvansDuzeltF.h"
#include "definitions/ui/TAvansGirisF.h"
#include "definitions/ui/TCalismaGruplariF.h"
#include "definitions/ui/TCalismaSistemleriF.h"
#include "definitions/ui/TDevcezaF.h"
#include "definitions/ui/TDonemF.h"
#include "definitions/ui/TIzinEkleF.h"
#include "definitions/ui/TMKartF.h"
#include "definitions/ui/TPerIzinF.h"
#include "definitions/ui/TPerPlanF.h"
#include "definitions/ui/TPlanf.h"
#include "definitions/ui/TYuvarlaF.h"
#include "definitions/ui/Tpuanbilgif.h"
#include "definitions/ui/Tsaatayarf.h"
#include "definitions/ui/Ttatilf.h"
#include "payroll/ui/TAvansRAF.h"
#include "payroll/ui/TDonemDevirF.h"
#include "payroll/ui/TGenelBordroAF.h"
#include "payroll/ui/TMaasArtirF.h"
#include "payroll/ui/TPusulaAF.h"
#include "payroll/ui/TTransferWinLogoF.h"
#include "personnel/ui/PersonTabs.h"
#include "personnel/ui/TPerKidemF.h"
#include "personnel/ui/TPerListF.h"
#include "personnel/ui/TPerSayF.h"
#include "personnel/ui/TPersonelF.h"
#include "terminal/ui/Taktarf.h"
#include "timesheet/ui/TDegeF.h"
#include "timesheet/ui/THesapF.h"
#include "timesheet/ui/TKontrolF.h"

namespace {

using Command = TAnaf::Command;

// Opens a window of type W for one modal showing; it is freed when it closes.
template <class W> TAnaf::Opener modal(Session& session) {
    // session is a reference parameter, so the lambda refers to the caller's object and not to
    // this call; that Session must outlive every opener made here.
    return [&session](QWidget* parent) {
        W w(session, parent);
        w.exec();
    };
}

}  // namespace

// personnel_ is a member that is given anaf as parent, and handlers stored in anaf capture this.
// This object therefore has to be destroyed before anaf, and no command may run after that.
ProgramWindows::ProgramWindows(TAnaf& anaf, Session& session) : personnel_(session, &anaf) {
    anaf.setCommand(Command::Personnel, [this](QWidget*) { personnel_.exec(); });
    // One window for the whole run, with anaf as parent; the check list uses the same one. The
    // lambdas copy the pointer, which outlasts this constructor.
    auto* passes = new Tgiriscikisf(session, &anaf);
    anaf.setCommand(Command::EntryExit, [passes](QWidget*) { passes->exec(); });

    const std::pair<Command, TCalismaSistemleriF::Tab> systemTabs[] = {
        {Command::Departments, TCalismaSistemleriF::Bolumler}, {Command::Services, TCalismaSistemleriF::Servisler},
        {Command::Duties, TCalismaSistemleriF::Gorevler},      {Command::States, TCalismaSistemleriF::Durum},
        {Command::Company, TCalismaSistemleriF::Firma},        {Command::PayrollFields, TCalismaSistemleriF::Bordro},
    };
    // tab is copied into each lambda by an init capture: the array is gone when the command runs,
    // and C++17 lambdas cannot capture a structured binding directly.
    for (const auto& [command, tab] : systemTabs)
        anaf.setCommand(command, [&session, &anaf, tab = tab](QWidget* parent) {
            TCalismaSistemleriF w(session, tab, parent);
            // Connected before exec(), since the signal can come while the window is open; the
            // connection ends with w.
            QObject::connect(&w, &TCalismaSistemleriF::companiesChanged, &anaf, &TAnaf::refreshCompanyPanel);
            w.exec();
        });

    anaf.setCommand(Command::WorkGroups, modal<TCalismaGruplariF>(session));
    anaf.setCommand(Command::TerminalSettings, modal<Tsaatayarf>(session));
    anaf.setCommand(Command::Rounding, modal<TYuvarlaF>(session));
    anaf.setCommand(Command::SpecialCards, modal<TMKartF>(session));
    anaf.setCommand(Command::Leaves, modal<TIzinEkleF>(session));
    anaf.setCommand(Command::LeaveReport, modal<TPerIzinF>(session));
    anaf.setCommand(Command::Seniority, modal<TPerKidemF>(session));
    anaf.setCommand(Command::PersonnelList, modal<TPerListF>(session));
    anaf.setCommand(Command::HeadCount, modal<TPerSayF>(session));
    // The days to look at, for a range; from the main menu for the current month.
    auto checkList = [&session, passes](QWidget* parent, std::optional<std::pair<QDate, QDate>> range) {
        TKontrolF w(session, parent);
        // A finding leads to its card and day in the shared entry/exit window.
        w.setPassesOpener([passes](QWidget*, const findings::Finding& f) { passes->showDay(f.card, f.day); });
        // With a range, the list is filled before the window shows; without one, the window keeps
        // its own dates and nothing is listed here.
        if (range) {
            w.fromEdit->setDate(range->first);
            w.toEdit->setDate(range->second);
            w.list();
        }
        w.exec();
    };
    // checkList is captured by copy, here and below: it is a local variable, and a reference to it
    // would dangle once the constructor returns.
    anaf.setCommand(Command::CheckList, [checkList](QWidget* parent) { checkList(parent, std::nullopt); });
    anaf.setCommand(Command::GeneralPayroll, modal<TGenelBordroAF>(session));
    anaf.setCommand(Command::SalaryRaise, modal<TMaasArtirF>(session));
    anaf.setCommand(Command::LogoExport, modal<TTransferWinLogoF>(session));
    anaf.setCommand(Command::PaySlip, modal<TPusulaAF>(session));
    anaf.setCommand(Command::CarryOver, modal<TDonemDevirF>(session));
    anaf.setCommand(Command::EarningsReport, modal<TAvansRAF>(session));
    anaf.setCommand(Command::Holidays, modal<Ttatilf>(session));
    anaf.setCommand(Command::Penalties, modal<TDevcezaF>(session));
    anaf.setCommand(Command::DailySchedules, modal<Tpuanbilgif>(session));
    anaf.setCommand(Command::YearlyPlan, modal<TPlanf>(session));
    anaf.setCommand(Command::Periods, modal<TDonemF>(session));
    anaf.setCommand(Command::EarningTypes, modal<TAvTurF>(session));
    anaf.setCommand(Command::ExtraEarnings, modal<TAvansGirisF>(session));
    // The person file's dialogs of other windows, with the person already chosen.
    using Person = PersonTabs::Person;
    PersonTabs::Dialogs dialogs;
    dialogs.addPasses = [&session](QWidget* parent, const Person& p) {
        Tgceklef w(session, parent);
        // The person is chosen first and the panel then locked, so the new pass stays with the
        // person whose file is open.
        w.persons->choose(p.card, p.firstName, p.surname);
        w.persons->setEnabled(false);
        w.exec();
    };
    dialogs.changePass = [&session](QWidget* parent, const Person& p, const personfile::Pass& pass) {
        // Only the two names come from the person; the card and the entry and exit values come
        // from the pass. A field added to passlist::Pair has to be copied here too if the window
        // needs it.
        passlist::Pair pair;
        pair.card = pass.card;
        pair.firstName = p.firstName;
        pair.surname = p.surname;
        pair.sira = pass.sira;
        pair.entryDate = pass.entryDate;
        pair.entryMinute = pass.entryMinute;
        pair.entryTime = pass.entryTime;
        pair.entryKind = pass.entryKind;
        pair.entryKey = pass.entryKey;
        pair.exitDate = pass.exitDate;
        pair.exitMinute = pass.exitMinute;
        pair.exitTime = pass.exitTime;
        pair.exitKind = pass.exitKind;
        pair.exitKey = pass.exitKey;
        Tgcduzeltf w(session, pair, parent);
        w.exec();
    };
    dialogs.addExtra = [&session](QWidget* parent, const Person& p) {
        // nullopt stands for a new entry; changeExtra below passes the code of an existing one.
        TAvansDuzeltF w(session, p.card, std::nullopt, parent);
        w.exec();
    };
    dialogs.changeExtra = [&session](QWidget* parent, const Person& p, const personfile::Extra& e) {
        TAvansDuzeltF w(session, p.card, e.code, parent);
        w.exec();
    };
    // dialogs is moved away here, so further handlers must be assigned above this line.
    personnel_.personTabs()->setDialogs(std::move(dialogs));

    personnel_.setShiftWindow([this, &session](const QString& card) {
        // The handler receives only the card, so the personnel window itself serves as parent.
        TPerPlanF w(session, card, &personnel_);
        w.exec();
    });
    // The results browser, with "Kontrol Listesi" for its dates.
    auto results = [&session, checkList](QWidget* parent) {
        TDegeF w(session, parent);
        w.setCheckListWindow([checkList](QWidget* from, const QDate& first, const QDate& last) {
            checkList(from, std::pair{first, last});
        });
        w.exec();
    };
    anaf.setCommand(Command::TimesheetResults, results);
    anaf.setCommand(Command::Timesheet, [&session, checkList, results](QWidget* parent) {
        THesapF w(session, parent);
        // Capturing w by reference holds because the handlers are given to w itself and serve it
        // while it is open. The windows they open get w as parent.
        w.setCheckListWindow([&w, checkList](const QDate& from, const QDate& to) {
            checkList(&w, std::pair{from, to});
        });
        w.setResultsWindow([&w, results] { results(&w); });
        w.exec();
    });

    anaf.setCommand(Command::Import, [&session](QWidget* parent) {
        Taktarf w(session, parent);
        // Shows the same window class as the TerminalSettings command, but over the import window,
        // which stays open beneath it.
        w.setProfilesWindow([&session, &w] {
            Tsaatayarf profiles(session, &w);
            profiles.exec();
        });
        w.setHelp([&session, &w](const QString& topic) { help::show(&w, session.home(), topic); });
        w.exec();
    });
}
