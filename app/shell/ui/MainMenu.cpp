/*
 * Holds three fixed tables: the commands with their captions and permission keys, the menus as
 * ordered lists of commands, and the tool-bar buttons. The command value ties them together: a
 * menu entry gets its caption through item(), and a pressed tool button gets its permission key
 * the same way. Each table is a function-local static, built on the first call and constant
 * afterwards, so callers may keep the returned references while the program runs. A new command
 * needs a row in items() before a menu or a tool button may name it.
 */
#include "MainMenu.h"

#include <map>

namespace MainMenu {

namespace {

using C = Command;

// One row per command, 47 in all: the 46 that menus() lists, and Kestrom, which has only a tool
// button. Row order has no effect, because item() finds rows by command and menus() sets the order
// on screen. Several commands can share a key, so that one right opens them together: CS covers
// Departments, Services, Duties, States and Company. An empty key makes TAnaf::run skip the
// permission check. The other keys are the strings UsersWindow::rightCaptions() offers as check
// boxes, so a key changed here must change there too.
const std::vector<Item>& items() {
    static const std::vector<Item> all = {
        {C::TerminalSettings, QStringLiteral("Terminal Ayarları"), {}},
        {C::Rounding, QStringLiteral("Yuvarlatmalar"), {}},
        {C::AutoBackup, QStringLiteral("Çıkışta Yedek Al"), {}},
        {C::PrinterSetup, QStringLiteral("Yazıcı Ayarları"), {}},
        {C::DateTimeSettings, QStringLiteral("Windows Tarih Ve Saat Ayarları"), {}},
        {C::RegionalSettings, QStringLiteral("Windows Bölgesel Ayarlar"), {}},
        {C::DatabaseServerSettings, QStringLiteral("Veri Tabanı Hizmet Sağlayacı (Interbase)"), {}},
        {C::WorkGroups, QStringLiteral("Çalışma Grupları"), QStringLiteral("GRUP")},
        {C::Departments, QStringLiteral("Bölüm Tanımları"), QStringLiteral("CS")},
        {C::Services, QStringLiteral("Servis Tanımları"), QStringLiteral("CS")},
        {C::Duties, QStringLiteral("Görev Tanımları"), QStringLiteral("CS")},
        {C::States, QStringLiteral("Durum Tanımları"), QStringLiteral("CS")},
        {C::Company, QStringLiteral("Firma Bilgileri"), QStringLiteral("CS")},
        {C::PayrollFields, QStringLiteral("Bordro Alanları"), QStringLiteral("BORDRO")},
        {C::Periods, QStringLiteral("Dönemler"), {}},
        {C::EarningTypes, QStringLiteral("Kesinti ve Kazanç Türleri"), {}},
        {C::Holidays, QStringLiteral("Genel Tatilller"), QStringLiteral("TABLO")},
        {C::DailySchedules, QStringLiteral("Günlük Çalışma Saatleri"), QStringLiteral("TABLO")},
        {C::YearlyPlan, QStringLiteral("Yıllık Çalışma Planı"), QStringLiteral("YPLAN")},
        {C::Penalties, QStringLiteral("Ceza Kesintileri"), {}},
        {C::SpecialCards, QStringLiteral("Özel Geçiş Kartları"), {}},
        {C::Import, QStringLiteral("Terminalden Gelen Bilgileri Aktar"), QStringLiteral("SGBA")},
        {C::EntryExit, QStringLiteral("Giriş ve Çıkışlar"), {}},
        {C::Personnel, QStringLiteral("Personel Bilgileri"), {}},
        {C::ExtraEarnings, QStringLiteral("Ek Kazanç ve Kesinti Girişi"), QStringLiteral("EKKK")},
        {C::Leaves, QStringLiteral("İzin Girişi"), QStringLiteral("IZIN")},
        {C::SalaryRaise, QStringLiteral("Personel Maaş Zammı"), {}},
        {C::CarryOver, QStringLiteral("Dönem Devir İşlemi"), {}},
        {C::Timesheet, QStringLiteral("Puantaj"), QStringLiteral("PUANTAJ")},
        {C::Users, QStringLiteral("Kullanıcı Bilgileri"), {}},
        {C::PersonnelList, QStringLiteral("Personel Listesi"), {}},
        {C::TimesheetResults, QStringLiteral("Puantaj Sonuçları"), {}},
        {C::GeneralPayroll, QStringLiteral("Genel Maaş Bordrosu"), QStringLiteral("RAPOR")},
        {C::PaySlip, QStringLiteral("Genel Maaş Pusulası"), QStringLiteral("RAPOR")},
        {C::EarningsReport, QStringLiteral("Ek Kazanç ve Kesinti Raporu"), QStringLiteral("RAPOR")},
        {C::LeaveReport, QStringLiteral("İzinli Personel Raporu"), QStringLiteral("RAPOR")},
        {C::HeadCount, QStringLiteral("Çalışma Sistemine Göre Personel Sayısı"), {}},
        {C::Seniority, QStringLiteral("Personel Çalışma süresi"), QStringLiteral("RAPOR")},
        {C::CheckList, QStringLiteral("Kontrol Listesi"), QStringLiteral("PUANTAJ")},
        {C::Calculator, QStringLiteral("Hesap Makinası"), {}},
        {C::Editor, QStringLiteral("Yazı Editörü (Wordpad)"), {}},
        {C::Backup, QStringLiteral("Yedekle"), {}},
        {C::LogoExport, QStringLiteral("Logo İçin Transfer"), {}},
        {C::DataTransfer, QStringLiteral("Veri Transferi"), {}},
        {C::About, QStringLiteral("Hakkında"), {}},
        {C::Help, QStringLiteral("Yardım"), {}},
        {C::Kestrom, QStringLiteral("WC"), {}},
    };
    return all;
}

}  // namespace

// The order here is the order on screen. Each command stands in one menu only, because TAnaf keeps
// a single menu action per command: a second entry would replace the first in its map, and the
// first would miss later changes of state. A command listed without a row in items() makes the
// building of the menus throw.
const std::vector<Menu>& menus() {
    static const std::vector<Menu> all = {
        {QStringLiteral("Ayarlar"),
         {C::TerminalSettings, C::Rounding, C::AutoBackup, C::PrinterSetup, C::DateTimeSettings, C::RegionalSettings,
          C::DatabaseServerSettings}},
        {QStringLiteral("Tanımlamar"),
         {C::WorkGroups, C::Departments, C::Services, C::Duties, C::States, C::Company, C::PayrollFields, C::Periods,
          C::EarningTypes, C::Holidays, C::DailySchedules, C::YearlyPlan, C::Penalties, C::SpecialCards}},
        {QStringLiteral("İşlemler"),
         {C::Import, C::EntryExit, C::Personnel, C::ExtraEarnings, C::Leaves, C::SalaryRaise, C::CarryOver,
          C::Timesheet, C::Users}},
        {QStringLiteral("Raporlar"),
         {C::PersonnelList, C::TimesheetResults, C::GeneralPayroll, C::PaySlip, C::EarningsReport, C::LeaveReport,
          C::HeadCount, C::Seniority, C::CheckList}},
        {QStringLiteral("Araçlar"), {C::Calculator, C::Editor, C::Backup}},
        {QStringLiteral("Transfer"), {C::LogoExport, C::DataTransfer}},
        {QStringLiteral("Hakında"), {C::About, C::Help}},
    };
    return all;
}

// Throws std::out_of_range for a command that has no row. Of two rows with the same command the
// later one would be found.
const Item& item(Command c) {
    // The index holds pointers into the static vector of items(), which is const and never
    // reallocates, so they stay valid. Filling it from a local copy of the rows would leave them
    // dangling.
    static const std::map<Command, const Item*> byCommand = [] {
        std::map<Command, const Item*> m;
        for (const Item& i : items()) m[i.command] = &i;
        return m;
    }();
    return *byCommand.at(c);
}

// Captions and hints belong to the bar and can differ from the menu: ExtraEarnings reads
// "Avanslar" here. There is no permission key, since TAnaf::run takes it from items(): Import asks
// for SGBA from either place.
const std::vector<ToolButton>& toolButtons() {
    static const std::vector<ToolButton> all = {
        {C::Import, QStringLiteral("Bilgi Aktar"), QStringLiteral("Terminalden Gelen Bilgileri Aktar")},
        {C::WorkGroups, QStringLiteral("Gruplar"), QStringLiteral("Çalışma Grupları")},
        {C::Periods, QStringLiteral("Dönemler"), QStringLiteral("Çalışma Dönemleri")},
        {C::Departments, QStringLiteral("Bölümler"), QStringLiteral("Çalışma Sistemleri")},
        {C::EntryExit, QStringLiteral("Giriş-Çıkışlar"), QStringLiteral("Genel Giriş Çıkışlar")},
        {C::Personnel, QStringLiteral("Per. Bilgileri"), QStringLiteral("Personel Bilgileri")},
        {C::ExtraEarnings, QStringLiteral("Avanslar"), QStringLiteral("Ek Kesinti ve Ek Kazanç Girişleri")},
        {C::Timesheet, QStringLiteral("Pauntaj"), QStringLiteral("Günlük ve Ayalık Puantaj")},
        {C::TimesheetResults, QStringLiteral("Puantaj Son."), QStringLiteral("Puantaj Sonuçları")},
        {C::GeneralPayroll, QStringLiteral("Bordro"), QStringLiteral("Genel Maaş Bordrosu")},
        {C::PaySlip, QStringLiteral("Pusula"), QStringLiteral("Genel Maaş Pusulası")},
        {C::Kestrom, QStringLiteral("WC"), QStringLiteral("WC")},
    };
    return all;
}

}  // namespace MainMenu
