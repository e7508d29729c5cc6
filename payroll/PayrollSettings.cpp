/*
 * Carries the payroll settings between the options file and PayrollSettings. Reader wraps the file
 * in typed lookups that fall back when a value is missing or unusable; readSettings uses it to
 * fill the struct, and writeSettings stores the values in forms those lookups understand. The two
 * functions spell the key names separately, so a key changed in one must be changed in the other.
 * userLayouts reads the numbered list of layouts from the second section.
 */
#include "PayrollSettings.h"

#include "app/core/IniFile.h"

namespace payroll {

namespace {

const QString kSection = QStringLiteral("GenelBordro");
const QString kLayouts = QStringLiteral("SpecicalReport");

// Joins a prefix and a number without a separator: "G" and 3 give "G3".
QString key(const char* name, int n) { return QLatin1String(name) + QString::number(n); }

class Reader {
public:
    explicit Reader(const QString& file) : ini_(file) {}
    // The fallback stands in for a missing key only.
    QString text(const QString& section, const QString& k, const QString& fallback) const {
        return ini_.value(section, k).value_or(fallback);
    }
    // A blank value counts as missing, which matters because unset widths are written blank. Text
    // that is no decimal number also gives the fallback.
    int integer(const QString& section, const QString& k, int fallback) const {
        const auto v = ini_.value(section, k);
        if (!v || v->trimmed().isEmpty()) return fallback;
        bool ok = false;
        const int n = v->trimmed().toInt(&ok);
        return ok ? n : fallback;
    }
    // Both 1 and -1 mean true. Any other unknown text gives the fallback, so a RowLine of "yes"
    // reads as true because its default is true.
    bool boolean(const QString& section, const QString& k, bool fallback) const {
        const auto v = ini_.value(section, k);
        if (!v) return fallback;
        const QString t = v->trimmed().toLower();
        if (t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("true")) return true;
        if (t == QLatin1String("0") || t == QLatin1String("false")) return false;
        return fallback;
    }
    // Only a capital X is a tick; "x", "1" and a blank or missing value are not.
    bool ticked(const QString& k) const { return text(kSection, k, {}).trimmed() == QLatin1String("X"); }

private:
    IniFile ini_;
};

QString flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
// A width of 0 or less is written blank and reads back as 0.
QString width(int w) { return w > 0 ? QString::number(w) : QString(); }

}  // namespace

// The caller's counts, not the file, decide the sizes of the vectors, so an index valid in the
// window's lists is valid in the settings too.
PayrollSettings readSettings(const QString& file, int gridRows, int fixedItems, int extraItems, int paymentItems) {
    const Reader r(file);
    PayrollSettings s;
    const QString& g = kSection;
    // The struct's own default is passed as the fallback, so the caption has a single place where
    // its default is defined.
    s.caption = r.text(g, QStringLiteral("Caption"), s.caption);
    // -1 marks a colour that is not set, since 0 is a real colour, black.
    s.captionColor = r.integer(g, QStringLiteral("CaptionColor"), -1);
    s.captionFontColor = r.integer(g, QStringLiteral("CaptionFontColor"), -1);
    s.captionFontSize = r.integer(g, QStringLiteral("CaptionFontSize"), 0);
    s.captionFontName = r.text(g, QStringLiteral("CaptionFontName"), s.captionFontName);
    s.vertical = r.boolean(g, QStringLiteral("Veritical"), false);
    s.horizontal = r.boolean(g, QStringLiteral("Horizantal"), true);
    s.rowLine = r.boolean(g, QStringLiteral("RowLine"), true);
    s.colLine = r.boolean(g, QStringLiteral("ColLine"), true);
    s.detailFontSize = r.integer(g, QStringLiteral("DetailFontSize"), 8);
    s.lineHeight = r.integer(g, QStringLiteral("LineHeight"), 15);
    s.paperType = r.integer(g, QStringLiteral("PaperType"), 0);
    s.leftMargin = r.integer(g, QStringLiteral("LeftMargin"), 15);
    s.rightMargin = r.integer(g, QStringLiteral("RigthMargin"), 15);
    Widths& w = s.widths;
    // Pairs each key with the address of its member so that one loop reads them all. writeSettings
    // has a matching table, and a new width belongs in both.
    const std::pair<const char*, int*> widths[] = {
        {"WidthKartNo", &w.kartNo}, {"WidthSicilNo", &w.sicilNo}, {"WidthAdSoyad", &w.adSoyad}, {"WidthGun", &w.gun},
        {"WidthSaat", &w.saat},     {"WidthUcret", &w.ucret},     {"WidthImza", &w.imza},       {"WidthBHN", &w.bhn},
        {"WidthSSKNo", &w.sskNo},   {"WidthTarih", &w.tarih}};
    for (const auto& [name, target] : widths) *target = r.integer(g, QLatin1String(name), 0);
    // Grid keys count from 1, while the lists below count from 0: three rows read G1 to G3, three
    // fixed items read SA0 to SA2.
    for (int n = 1; n <= gridRows; ++n)
        s.grid.push_back({r.ticked(key("G", n)), r.ticked(key("S", n)), r.ticked(key("U", n))});
    for (int i = 0; i < fixedItems; ++i) s.fixed.push_back(r.boolean(g, key("SA", i), false));
    for (int i = 0; i < extraItems; ++i) s.extras.push_back(r.boolean(g, key("EX", i), false));
    for (int i = 0; i < paymentItems; ++i) s.payments.push_back(r.boolean(g, key("Odemeler", i), false));
    s.defaultLayout = r.integer(kLayouts, QStringLiteral("Default"), 0);
    return s;
}

bool writeSettings(const QString& file, const PayrollSettings& s, QString* error) {
    // The file is opened first and changed key by key, so the lines not set here are kept when it
    // is saved.
    IniFile ini(file);
    const QString& g = kSection;
    const auto set = [&](const QString& k, const QString& v) { ini.setValue(g, k, v); };
    set(QStringLiteral("Caption"), s.caption);
    // An unset colour or size writes nothing: a missing key stays missing, and a value already in
    // the file is left as it is.
    if (s.captionColor >= 0) set(QStringLiteral("CaptionColor"), QString::number(s.captionColor));
    if (s.captionFontColor >= 0) set(QStringLiteral("CaptionFontColor"), QString::number(s.captionFontColor));
    if (s.captionFontSize > 0) set(QStringLiteral("CaptionFontSize"), QString::number(s.captionFontSize));
    set(QStringLiteral("CaptionFontName"), s.captionFontName);
    set(QStringLiteral("Veritical"), flag(s.vertical));
    set(QStringLiteral("Horizantal"), flag(s.horizontal));
    set(QStringLiteral("RowLine"), flag(s.rowLine));
    set(QStringLiteral("ColLine"), flag(s.colLine));
    set(QStringLiteral("DetailFontSize"), QString::number(s.detailFontSize));
    set(QStringLiteral("LineHeight"), QString::number(s.lineHeight));
    set(QStringLiteral("PaperType"), QString::number(s.paperType));
    set(QStringLiteral("LeftMargin"), QString::number(s.leftMargin));
    set(QStringLiteral("RigthMargin"), QString::number(s.rightMargin));
    const Widths& w = s.widths;
    const std::pair<const char*, int> widths[] = {
        {"WidthKartNo", w.kartNo}, {"WidthSicilNo", w.sicilNo}, {"WidthAdSoyad", w.adSoyad}, {"WidthGun", w.gun},
        {"WidthSaat", w.saat},     {"WidthUcret", w.ucret},     {"WidthImza", w.imza},       {"WidthBHN", w.bhn},
        {"WidthSSKNo", w.sskNo},   {"WidthTarih", w.tarih}};
    for (const auto& [name, value] : widths) set(QLatin1String(name), width(value));
    // An empty tick is still written, so that it replaces an earlier X.
    const auto x = [](bool b) { return b ? QStringLiteral("X") : QString(); };
    for (size_t i = 0; i < s.grid.size(); ++i) {
        // Shifts the vector's index to the file's numbering: grid[0] goes to G1, S1 and U1.
        const int n = int(i) + 1;
        set(key("G", n), x(s.grid[i].gun));
        set(key("S", n), x(s.grid[i].saat));
        set(key("U", n), x(s.grid[i].ucret));
    }
    // These lists keep the vector's index in the key. Keys beyond the vector's size are not
    // touched.
    for (size_t i = 0; i < s.fixed.size(); ++i) set(key("SA", int(i)), flag(s.fixed[i]));
    for (size_t i = 0; i < s.extras.size(); ++i) set(key("EX", int(i)), flag(s.extras[i]));
    for (size_t i = 0; i < s.payments.size(); ++i) set(key("Odemeler", int(i)), flag(s.payments[i]));
    // This key lives in the other section, so it cannot go through set, which writes to
    // GenelBordro.
    ini.setValue(kLayouts, QStringLiteral("Default"), QString::number(s.defaultLayout));
    return ini.save(error);
}

// Entries run from 1 to Count, and a missing or non-positive Count gives an empty list. An entry
// with missing keys is kept with empty texts, so element i always belongs to number i + 1 in the
// file.
std::vector<UserLayout> userLayouts(const QString& file) {
    const Reader r(file);
    std::vector<UserLayout> out;
    const int count = r.integer(kLayouts, QStringLiteral("Count"), 0);
    for (int n = 1; n <= count; ++n)
        out.push_back({r.text(kLayouts, key("Caption", n), {}), r.text(kLayouts, key("FileName", n), {})});
    return out;
}

}  // namespace payroll
