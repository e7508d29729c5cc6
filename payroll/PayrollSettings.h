#pragma once
// The layout of the general payroll as Data/Options.ini keeps it: section
// GenelBordro for the report and the column choice, section SpecicalReport for
// the user layouts. The key names (Veritical, Horizantal, RigthMargin,
// SpecicalReport) are those of the files earlier installations wrote.

#include <QString>
#include <QStringList>

#include <vector>

namespace payroll {

// Column widths ("Alan Genişlikleri") in report pixels; an empty key reads 0.
struct Widths {
    int kartNo = 0, sicilNo = 0, adSoyad = 0, gun = 0, saat = 0, ucret = 0, imza = 0, bhn = 0, sskNo = 0, tarih = 0;
    bool operator==(const Widths&) const = default;
};

// The ticks of one grid row of "Bordro Alanları".
struct GroupTicks {
    bool gun = false, saat = false, ucret = false;
    bool any() const { return gun || saat || ucret; }
    bool operator==(const GroupTicks&) const = default;
};

struct PayrollSettings {
    QString caption = QStringLiteral("Genel Maaş Bordrosu");
    // Colours are stored as the colour values of the files (0x00BBGGRR); a missing
    // key leaves the title as the title field draws it (no fill, black, 14 points).
    int captionColor = -1;
    int captionFontColor = -1;
    int captionFontSize = 0;
    QString captionFontName = QStringLiteral("MS Sans Serif");
    bool vertical = false;   // Veritical
    bool horizontal = true;  // Horizantal
    bool rowLine = true;
    bool colLine = true;
    int detailFontSize = 8;
    int lineHeight = 15;
    int paperType = 0;
    int leftMargin = 15, rightMargin = 15;  // RigthMargin
    Widths widths;
    std::vector<GroupTicks> grid;  // G n, S n, U n for n = 1 ... rows
    std::vector<bool> fixed;       // SA i
    std::vector<bool> extras;      // EX i
    std::vector<bool> payments;    // Odemeler i
    int defaultLayout = 0;         // SpecicalReport/Default
    bool operator==(const PayrollSettings&) const = default;
};

// Reads the settings for a window whose grid has gridRows rows and whose lists hold
// the given numbers of items; missing keys read as their defaults.
PayrollSettings readSettings(const QString& file, int gridRows, int fixedItems, int extraItems, int paymentItems);
// Writes every GenelBordro key and SpecicalReport/Default, keeping the other lines of
// the file. False with the reason when the file cannot be written.
bool writeSettings(const QString& file, const PayrollSettings& s, QString* error = nullptr);

// A user layout of "Rapor Tipi": SpecicalReport Caption n and FileName n.
struct UserLayout {
    QString caption;
    QString fileName;
};
std::vector<UserLayout> userLayouts(const QString& file);

}  // namespace payroll
