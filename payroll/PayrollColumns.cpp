/*
 * Describes the columns the general payroll can offer and lays out the ticked ones from left to
 * right. catalog() builds the full offer from the payroll fields, the earning types and fixed
 * entries; chooseColumns() picks from it by the ticks in the settings and works out the positions.
 * Ticks and columns are matched by index alone, so the order in which catalog() adds entries
 * decides what a stored tick means.
 */
#include "PayrollColumns.h"

namespace payroll {

namespace {

using report::HAlign;

Column money(const QString& data, const QString& caption, int width) {
    return {data, caption, width, kMoneyMask, HAlign::Right, true, CellKind::Amount};
}

// All three columns are made even where a name is empty, as for the days of "Devamsızlık Cezası",
// so each group has the same shape. The flag that money() always sets is set here only if there is
// an amount column.
ColumnGroup group(const QString& row, const QString& caption, const QString& gun, const QString& saat,
                  const QString& ucret, const Widths& w) {
    return {row,
            caption,
            {gun, QStringLiteral("Gün"), w.gun, {}, HAlign::Center, false, CellKind::Text},
            {saat, QStringLiteral("Saat"), w.saat, {}, HAlign::Right, false, CellKind::Hours},
            {ucret, QStringLiteral("Ücret"), w.ucret, kMoneyMask, HAlign::Right, !ucret.isEmpty(), CellKind::Amount}};
}

// The settings may hold fewer ticks than there are columns; an index past their end counts as not
// ticked.
bool ticked(const std::vector<bool>& v, size_t i) { return i < v.size() && v[i]; }

}  // namespace

Catalog catalog(const std::vector<db::payroll::Field>& fields, const std::vector<EarningType>& types, const Widths& w) {
    Catalog c;
    // The item texts and the columns in c.fixed are parallel lists: entry i of one names entry i
    // of the other. The same holds for extraItems with extras and paymentItems with payments, so
    // an entry must be added to both at the same place.
    c.fixedItems = {QStringLiteral("Kart No"),          QStringLiteral("Sicil Numarası"),
                    QStringLiteral("Ad Soyad"),         QStringLiteral("Maaşı"),
                    QStringLiteral("İşe Giriş Tarihi"), QStringLiteral("İşten Çıkış Tarihi")};
    c.fixed = {
        {QStringLiteral("PKNO"), QStringLiteral("K. No"), w.kartNo, {}, HAlign::Center, false, CellKind::Text},
        {QStringLiteral("SICILNO"), QStringLiteral("Sicil N."), w.sicilNo, {}, HAlign::Right, false, CellKind::General},
        {QStringLiteral("ADSOYAD"),
         QStringLiteral("Adı Soyadı"),
         w.adSoyad,
         {},
         HAlign::Left,
         false,
         CellKind::General},
        money(QStringLiteral("MAAS"), QStringLiteral("Maaşı"), w.ucret),
        {QStringLiteral("IGTARIH"), QStringLiteral("İ. G. Tar."), w.tarih, kDateMask, HAlign::Center, false,
         CellKind::Date},
        {QStringLiteral("ICTARIH"), QStringLiteral("İ. Ç. Tar"), w.tarih, kDateMask, HAlign::Center, false,
         CellKind::Date},
    };
    // The groups of the payroll fields come first and the ten fixed groups follow: with 8 fields,
    // "Devamsızlık" is group 8, counted from 0, and takes its ticks from s.grid[8].
    for (const auto& f : fields) {
        const QString k = QString::number(f.code);
        c.groups.push_back(group(f.name, f.shortName, QStringLiteral("GUN") + k, QStringLiteral("SAAT") + k,
                                 QStringLiteral("UCRET") + k, w));
    }
    const struct {
        const char *row, *caption, *gun, *saat, *ucret;
    } fixedGroups[] = {
        {"Devamsızlık", "Dvms.", "DEVG", "DEVS", "DEVU"},
        {"Geç Kalma", "Geç Kal.", "GECG", "GECS", "GECU"},
        {"Eksik Süre", "Eksik", "EKG", "EKS", "EKU"},
        {"Erken Çıkma", "Erken", "ERG", "ERS", "ERU"},
        {"Devamsızlık Cezası", "Dev. C.", "", "DEVCEZAS", "DEVCEZAU"},
        {"Geç Kalma Cezası", "Geç C.", "", "GECCEZAS", "GECCEZAU"},
        {"Eksik Süre Cezası", "Eks. C.", "", "EKCEZAS", "EKCEZAU"},
        {"Erken Çıkma Cezası", "Er. C.", "", "ERCEZAS", "ERCEZAU"},
        {"Eksik Süre Toplamı", "E.S.T", "", "TOPEKS", ""},
        {"SSK Günü", "SSK", "SSKG", "", ""},
    };
    // The captions hold Turkish letters in UTF-8, so they need fromUtf8(); Latin-1 would garble
    // them.
    for (const auto& g : fixedGroups)
        c.groups.push_back(group(QString::fromUtf8(g.row), QString::fromUtf8(g.caption), QString::fromUtf8(g.gun),
                                 QString::fromUtf8(g.saat), QString::fromUtf8(g.ucret), w));
    // The type's code, not its place in the list, names the data column: code 2 reads EX2.
    for (const auto& t : types) {
        c.extraItems << t.name;
        c.extras.push_back(money(QStringLiteral("EX") + QString::number(t.code), t.name, w.ucret));
    }
    const std::pair<const char*, const char*> extras[] = {{"Ek Kazanç Toplamı", "Kazanç Top."},
                                                          {"Ek Kesinti Toplamı", "Kesinti Top."},
                                                          {"Yol Parası", "Yol Parası"},
                                                          {"Yemek Parası", "Yemek Parası"},
                                                          {"Geçen Dönemden Devir", "Devir"}};
    // Runs parallel to extras above: "Ek Kazanç Toplamı" takes EKKAZ, the first entry here.
    const char* const extraData[] = {"EKKAZ", "EKKES", "YOLU", "YEMEKU", "DEVIR"};
    for (size_t i = 0; i < std::size(extras); ++i) {
        c.extraItems << QString::fromUtf8(extras[i].first);
        c.extras.push_back(money(QLatin1String(extraData[i]), QString::fromUtf8(extras[i].second), w.ucret));
    }
    const struct {
        const char *item, *caption, *data;
    } payments[] = {{"Normal Çalışma Hakedişi", "N.Ç. Hakedişi", "NCMAAS"},
                    {"Normal Çalışma Ödenen", "N.Ç. Ödenen", "NCODENEN"},
                    {"Normal Çalışma Kalan", "N.Ç. Kalan", "NCKALAN"},
                    {"Fazla Mesai Hakedişi", "F.M. Hakedişi", "FMUCRET"},
                    {"Fazla Mesai Ödenen", "F.M. Ödenen", "FMODENEN"},
                    {"Fazla Mesai Kalan", "F.M. Kalan", "FMKALAN"},
                    {"Toplam Net Tutar", "Net Tutar", "NET"}};
    for (const auto& p : payments) {
        c.paymentItems << QString::fromUtf8(p.item);
        c.payments.push_back(money(QLatin1String(p.data), QString::fromUtf8(p.caption), w.ucret));
    }
    // These three texts belong to the three columns pushed below, in the same order. They are not
    // amounts, so they are built without money().
    c.paymentItems << QStringLiteral("SSK Numarası") << QStringLiteral("Banka Hesap Numarası")
                   << QStringLiteral("İmza");
    c.payments.push_back(
        {QStringLiteral("SSKNO"), QStringLiteral("SSK No"), w.sskNo, {}, HAlign::Right, false, CellKind::Text});
    c.payments.push_back(
        {QStringLiteral("BHNO"), QStringLiteral("Banka H. No"), w.bhn, {}, HAlign::Right, false, CellKind::Text});
    // The data name is empty: the column only reserves captioned space of width w.imza.
    c.payments.push_back({{}, QStringLiteral("İmza"), w.imza, {}, HAlign::Left, false, CellKind::Text});
    return c;
}

// The order on paper is fixed columns, groups, extras, payments, whatever the order of ticking. x
// is the running left edge, so each column starts where the previous one ends.
Layout chooseColumns(const Catalog& c, const PayrollSettings& s) {
    Layout out;
    double x = 0;
    // group is an index into out.groups, or -1 for a column without a group caption.
    const auto add = [&](const Column& col, int group) {
        out.columns.push_back({col, x, group});
        x += col.width;
    };
    for (size_t i = 0; i < c.fixed.size(); ++i)
        if (ticked(s.fixed, i)) add(c.fixed[i], -1);
    // Stops at the shorter of the two lists, so groups without an entry in the grid are left out.
    for (size_t i = 0; i < c.groups.size() && i < s.grid.size(); ++i) {
        const GroupTicks& t = s.grid[i];
        if (!t.any()) continue;
        const ColumnGroup& g = c.groups[i];
        // The left edge and first column are noted before the group's columns are added, the width
        // and count afterwards. If x is 30 and columns of width 10 and 20 are ticked, the caption
        // starts at 30 with width 30 and count 2.
        GroupCaption caption{g.caption, x, 0, int(out.columns.size()), 0};
        // This is the place the caption will get in push_back() below. It differs from i once a
        // group without ticks has been skipped.
        const int index = int(out.groups.size());
        if (t.gun) add(g.gun, index);
        if (t.saat) add(g.saat, index);
        if (t.ucret) add(g.ucret, index);
        caption.width = x - caption.x;
        caption.count = int(out.columns.size()) - caption.first;
        out.groups.push_back(caption);
    }
    for (size_t i = 0; i < c.extras.size(); ++i)
        if (ticked(s.extras, i)) add(c.extras[i], -1);
    for (size_t i = 0; i < c.payments.size(); ++i)
        if (ticked(s.payments, i)) add(c.payments[i], -1);
    return out;
}

// Gives spreadsheet-style letters for an index counted from 0: 0 is A, 25 is Z, 26 is AA. There is
// no zero digit, hence the n - 1 in each step. For 27, n is 28: 27 % 26 = 1 gives B, then n = 27 /
// 26 = 1 gives A in front, so AB. A negative index gives an empty text.
QString columnLetters(int index) {
    QString out;
    for (int n = index + 1; n > 0; n = (n - 1) / 26) out.prepend(QChar(u'A' + (n - 1) % 26));
    return out;
}

}  // namespace payroll
