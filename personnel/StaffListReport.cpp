/*
 * Turns the user's print settings into a report definition and keeps them in the PerList section
 * of the options file. readLayout fills a PrintLayout, saveLayout writes one back, and buildReport
 * lays out bands and controls from it without touching the file or the database. Slot starts and
 * widths travel as typed text until whole() converts them, so a bad number is refused both on
 * saving and on building. Positions in printFields() tie the parts together: the stored field
 * numbers, the heading texts and the money mask go by them.
 */
#include "StaffListReport.h"

#include "app/core/Home.h"
#include "app/core/IniFile.h"

namespace stafflist {

namespace {

const QString kSection = QStringLiteral("PerList");
const QString kMoneyMask = QStringLiteral("#,##0.00;;") + QChar(0xA0);

QString text(const IniFile& ini, const QString& key, const QString& fallback = {}) {
    return ini.value(kSection, key).value_or(fallback);
}
// A missing key reads as empty text, which toInt rejects, so a missing and an unreadable number
// both give the fallback.
int integer(const IniFile& ini, const QString& key, int fallback) {
    bool ok = false;
    const int v = text(ini, key).trimmed().toInt(&ok);
    return ok ? v : fallback;
}
// Accepts 1, -1 or true and 0 or false in any letter case; other text, an empty one included,
// gives the fallback.
bool boolean(const IniFile& ini, const QString& key, bool fallback) {
    const QString t = text(ini, key).trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("true")) return true;
    if (t == QLatin1String("0") || t == QLatin1String("false")) return false;
    return fallback;
}

Refusal notAnInteger(const QString& v) {
    return Refusal{QStringLiteral("Hata"), QStringLiteral("'%1' geçerli bir tam sayı değil").arg(v), 0};
}

// Surrounding spaces and a minus sign are accepted; "" and "5.5" give none.
std::optional<int> whole(const QString& v) {
    bool ok = false;
    const int n = v.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The -1 of an unset slot falls through to left, like 1.
report::HAlign alignOf(int a) {
    if (a == 0) return report::HAlign::Right;
    if (a == 2) return report::HAlign::Center;
    return report::HAlign::Left;
}

}  // namespace

// Add new entries at the end only: FIXn and CCaptionn in stored files go by position, and
// buildReport masks positions 3 to 5 as money.
const std::vector<PrintField>& printFields() {
    static const std::vector<PrintField> all = {
        {QStringLiteral("Grubu"), "AD1"},
        {QStringLiteral("Bölümü"), "AD2"},
        {QStringLiteral("İşe Giriş Tarihi"), "IGTARIH"},
        {QStringLiteral("Maaşı"), "MAAS"},
        {QStringLiteral("Saat Ücreti"), "NSUCRET"},
        {QStringLiteral("Mesai Ücreti"), "MSUCRET"},
        {QStringLiteral("Cinsiyeti"), "CINSIYET"},
        {QStringLiteral("Kan Grubu"), "KGB"},
        {QStringLiteral("Doğum Tarihi"), "DTARIH"},
        {QStringLiteral("Askerlik Durumu"), "ASDURUM"},
        {QStringLiteral("Eğitim Durumu"), "EGTDURUM"},
        {QStringLiteral("Uzmalık Alanı"), "UALAN"},
        {QStringLiteral("Yabancı Dil"), "YDIL"},
        {QStringLiteral("Ev Telefonu"), "EVTEL"},
        {QStringLiteral("Adres"), "ADRES"},
        {QStringLiteral("Ehliyetin Sınıfı"), "ESINIF"},
        {QStringLiteral("Sicil Numarası"), "SICILNO"},
        {QStringLiteral("İşten Çıkış Tarihi"), "ICTARIH"},
        {QStringLiteral("Cep Telefonu"), "GSM"},
        {QStringLiteral("Sigorta Numarası"), "SSKNO"},
        {QStringLiteral("Kimlik Numarası"), "UKNO"},
    };
    return all;
}

// Red 255, green 128, blue 0 gives 0 + 32768 + 255 = 33023; colourOf takes 255, 128 and 0 back out
// of its three bytes, lowest first.
int colourValue(const QColor& c) { return c.blue() * 65536 + c.green() * 256 + c.red(); }
QColor colourOf(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// The defaults are those of a fresh PrintLayout, passed as fallbacks, so an options file without
// the section still gives a usable layout.
PrintLayout readLayout(const Home& home) {
    const IniFile ini(home.optionsFile());
    PrintLayout l;
    l.caption = text(ini, QStringLiteral("Caption"), l.caption);
    l.fontName = text(ini, QStringLiteral("FontName"), l.fontName);
    l.fontColor = colourOf(integer(ini, QStringLiteral("CaptionFontColor"), colourValue(l.fontColor)));
    l.fontSize = integer(ini, QStringLiteral("CaptionFontSize"), l.fontSize);
    l.backColor = colourOf(integer(ini, QStringLiteral("CaptionBackColor"), colourValue(l.backColor)));
    l.portrait = boolean(ini, QStringLiteral("Oriantation"), true);
    l.rowLines = boolean(ini, QStringLiteral("RowLine"), true);
    l.columnLines = boolean(ini, QStringLiteral("ColLine"), true);
    for (int n = 1; n <= 10; ++n) {
        Slot& s = l.fieldSlots[size_t(n - 1)];
        s.checked = boolean(ini, QStringLiteral("Checked%1").arg(n), false);
        s.field = integer(ini, QStringLiteral("FIX%1").arg(n), -1);
        // Kept as text, so that a value that is not a number reaches buildReport and is named in
        // its refusal.
        s.left = text(ini, QStringLiteral("Left%1").arg(n));
        s.width = text(ini, QStringLiteral("Width%1").arg(n));
        s.alignment = integer(ini, QStringLiteral("Alignment%1").arg(n), -1);
    }
    // A missing heading is added as empty text, which keeps headings[i] in step with
    // printFields()[i].
    for (int i = 0; i < int(printFields().size()); ++i) l.headings << text(ini, QStringLiteral("CCaption%1").arg(i));
    return l;
}

// Everything is set on ini first and saved once at the end. The headings are not written back.
Check saveLayout(const Home& home, const PrintLayout& l) {
    IniFile ini(home.optionsFile());
    auto set = [&](const QString& key, const QString& v) { ini.setValue(kSection, key, v); };
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    set(QStringLiteral("Caption"), l.caption);
    set(QStringLiteral("FontName"), l.fontName);
    set(QStringLiteral("CaptionFontColor"), QString::number(colourValue(l.fontColor)));
    set(QStringLiteral("CaptionBackColor"), QString::number(colourValue(l.backColor)));
    set(QStringLiteral("CaptionFontSize"), QString::number(l.fontSize));
    set(QStringLiteral("Oriantation"), flag(l.portrait));
    set(QStringLiteral("RowLine"), flag(l.rowLines));
    set(QStringLiteral("ColLine"), flag(l.columnLines));
    Check refused;
    for (int n = 1; n <= 10 && !refused; ++n) {
        const Slot& s = l.fieldSlots[size_t(n - 1)];
        // An unticked slot is not checked: it is stored with start and width 0 and field and
        // alignment -1, whatever was typed in it.
        std::optional<int> left = 0, width = 0;
        if (s.checked) {
            left = whole(s.left);
            width = whole(s.width);
            if (!left || !width) {
                refused = notAnInteger(left ? s.width : s.left);
                // Leaves only the loop: the save below still runs, so the title settings and the
                // earlier slots are stored while this slot and the later ones keep their old keys.
                break;
            }
        }
        set(QStringLiteral("Checked%1").arg(n), flag(s.checked));
        set(QStringLiteral("FIX%1").arg(n), QString::number(s.checked ? s.field : -1));
        set(QStringLiteral("Left%1").arg(n), QString::number(*left));
        set(QStringLiteral("Width%1").arg(n), QString::number(*width));
        set(QStringLiteral("Alignment%1").arg(n), QString::number(s.checked ? s.alignment : -1));
    }
    QString error;
    // A failed save outranks a refused number, since then nothing of the layout can be relied on
    // to be stored.
    if (!ini.save(&error)) return Refusal{QStringLiteral("Dosya Hatası"), error, 0};
    return refused;
}

Built buildReport(const PrintLayout& l, Grouping g) {
    Built b;
    report::Report& r = b.report;
    r.title = l.caption;
    r.dataSet = QStringLiteral("PerList");
    r.page.paper = report::Paper::A4;
    r.page.orientation = l.portrait ? report::Orientation::Portrait : report::Orientation::Landscape;
    // Must follow the paper and orientation, because the title, the group line and the page number
    // are placed by this width.
    const double width = r.printableWidth();

    r.titleBand.height = 44;
    r.titleBand.background = l.backColor;
    report::FontSpec titleFont;
    titleFont.family = l.fontName;
    titleFont.size = l.fontSize > 0 ? l.fontSize : 8;
    titleFont.bold = true;
    report::Control& caption = r.titleBand.add(report::Control::label(l.caption, 0, 2, width, 24));
    caption.aligned(report::HAlign::Center).withFont(titleFont);
    caption.color = l.fontColor;
    report::Control& stamp = r.titleBand.add(report::Control::field(
        QStringLiteral("'Rapor Tarihi ve Saati : ' + DATE + ' / ' + TIME"), width - 300, 26, 300, 16));
    stamp.aligned(report::HAlign::Right);
    stamp.color = l.fontColor;

    // Without a grouping the group runs on a constant empty text, so the list forms a single group
    // and still gets the column headings and the record count.
    report::Group& group = r.addGroup(groupingColumn(g) ? QLatin1String(groupingColumn(g)) : QStringLiteral("''"));
    group.repeatHeader = true;
    group.header.height = 38;
    group.header.frame = report::Sides::all();
    group.header.font = report::FontSpec{QStringLiteral("DejaVu Sans"), 8, true};
    // For departments the expression becomes 'Bölüm : ' + AD2. It fills the upper half of the 38
    // high header; the column headings start at 20.
    group.header.add(report::Control::field(
        groupingColumn(g) ? QStringLiteral("'%1' + %2").arg(groupingCaption(g), QLatin1String(groupingColumn(g)))
                          : QStringLiteral("''"),
        4, 2, width - 8, 16));
    group.header.add(report::Control::label(QStringLiteral("Kart No"), 0, 20, 56, 16).aligned(report::HAlign::Center));
    group.header.add(report::Control::label(QStringLiteral("Adı Soyadı"), 56, 20, 200, 16));

    r.detail.height = 16;
    r.detail.frame.left = r.detail.frame.right = true;
    // Only the top edge is drawn for a row; the framed group footer closes the last one.
    r.detail.frame.top = l.rowLines;
    r.detail.add(report::Control::field(QStringLiteral("PKNO"), 0, 0, 56).aligned(report::HAlign::Center));
    r.detail.add(report::Control::field(QStringLiteral("'  ' + AD + ' ' + SOYAD"), 56, 0, 200));
    if (l.columnLines) {
        // The lines stand where the two fixed columns end: 0 + 56 and 56 + 200.
        r.detail.add(report::Control::line(56, 0, 0, 16));
        r.detail.add(report::Control::line(256, 0, 0, 16));
    }
    for (const Slot& s : l.fieldSlots) {
        if (!s.checked) continue;
        const auto left = whole(s.left), w = whole(s.width);
        if (!left || !w) {
            // The report is only partly built here, so callers have to test refused before using
            // it.
            b.refused = notAnInteger(left ? s.width : s.left);
            return b;
        }
        // A ticked slot without a valid field still puts an empty label in the header but prints
        // nothing in the rows.
        const bool hasField = s.field >= 0 && s.field < int(printFields().size());
        const QString heading = hasField && s.field < l.headings.size() ? l.headings[s.field] : QString();
        group.header.add(report::Control::label(heading, *left, 20, *w, 16).aligned(alignOf(s.alignment)));
        if (!hasField) continue;
        report::Control& f =
            r.detail.add(report::Control::field(QLatin1String(printFields()[size_t(s.field)].column), *left, 0, *w)
                             .aligned(alignOf(s.alignment)));
        // Positions 3 to 5 of printFields() are MAAS, NSUCRET and MSUCRET.
        if (s.field >= 3 && s.field <= 5) f.withMask(kMoneyMask);
        if (l.columnLines) f.frame.right = true;
    }
    group.footer.height = 20;
    group.footer.frame = report::Sides::all();
    group.footer.add(report::Control::field(QStringLiteral("'Listelenen Kayıt Sayısı : ' + COUNT()"), 4, 0, 400));

    r.pageFooter.height = 18;
    r.pageFooter.frame.top = l.rowLines;
    r.pageFooter.add(report::Control::field(QStringLiteral("'Sayfa : ' + PAGE"), width - 200, 0, 200)
                         .aligned(report::HAlign::Right));
    return b;
}

}  // namespace stafflist
