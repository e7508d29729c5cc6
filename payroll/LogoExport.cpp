/*
 * Writes payroll figures as a text file of fixed columns, and keeps the settings that shape it.
 * figureRows() makes the grid rows, readSettings() fills in their ticks and codes, and
 * exportBytes() turns both into lines; exportFile() puts the result on disk. The position of a row
 * in the vector is its only link to its keys in the settings file, so reading, writing and
 * exporting must use rows made in the same order.
 */
#include "LogoExport.h"

#include "app/core/Cp1254.h"
#include "app/core/IniFile.h"
#include "app/core/TimeValues.h"
#include "app/core/TurkishTexts.h"
#include "data/Connection.h"
#include "reports/Format.h"

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace payroll::logo {

namespace {

const QString kScreen = QStringLiteral("Screen");

QString key(const char* name, int n) { return QLatin1String(name) + QString::number(n); }

// A line of blanks with every value written from its start, cut to its length.
class Line {
public:
    void put(const Slot& slot, const QString& value) { fields_.push_back({slot, value}); }
    QString text() const {
        int length = 0;
        for (const auto& [slot, value] : fields_) length = std::max(length, slot.start + slot.count);
        QString line(length, QLatin1Char(' '));
        for (const auto& [slot, value] : fields_) {
            // A negative count would make left() return the whole value, so it is raised to 0.
            // Replacing exactly as many characters as the cut value has keeps the later columns in
            // place.
            const QString cut = value.left(std::max(0, slot.count));
            line.replace(slot.start, cut.size(), cut);
        }
        return line;
    }

private:
    std::vector<std::pair<Slot, QString>> fields_;
};

QString text(const db::Value& v) { return report::plainText(v); }

}  // namespace

// The order matters beyond the display: row i owns the keys numbered i + 1. With 8 fields,
// "Devamsızlık" is number 9; one more field makes it 10, and the stored ticks of the last four
// rows then land one row off.
std::vector<FigureRow> figureRows(const std::vector<db::payroll::Field>& fields) {
    std::vector<FigureRow> rows;
    for (const auto& f : fields) {
        const QString k = QString::number(f.code);
        rows.push_back({f.name, QStringLiteral("GUN") + k, QStringLiteral("SAAT") + k});
    }
    rows.push_back({QStringLiteral("Devamsızlık"), QStringLiteral("DEVG"), QStringLiteral("DEVS")});
    rows.push_back({QStringLiteral("Geç Kalma"), QStringLiteral("GECG"), QStringLiteral("GECS")});
    rows.push_back({QStringLiteral("Eksik Süre"), QStringLiteral("EKG"), QStringLiteral("EKS")});
    rows.push_back({QStringLiteral("Erken Çıkma"), QStringLiteral("ERG"), QStringLiteral("ERS")});
    return rows;
}

// rows must already hold the rows of figureRows(): only code, day and hour are set here, and a
// missing key clears them.
Settings readSettings(const QString& file, std::vector<FigureRow>& rows) {
    const IniFile ini(file);
    const auto value = [&](const QString& k) { return ini.value(kScreen, k); };
    Settings s;
    s.fileName = value(QStringLiteral("FileName")).value_or(QString());
    const QString type = value(QStringLiteral("TimeFormatType")).value_or(QString()).trimmed().toLower();
    s.clockFormat = type == QLatin1String("1") || type == QLatin1String("-1") || type == QLatin1String("true");
    s.timeFormat = value(QStringLiteral("TimeFormat")).value_or(s.timeFormat);
    // Start and count are taken independently. A missing or non-numeric text leaves that one
    // number at its default from LineLayout, so a file with only some layout keys works.
    const auto slot = [&](Slot& target, const char* start, const char* count) {
        bool ok = false;
        int v = value(QLatin1String(start)).value_or(QString()).trimmed().toInt(&ok);
        if (ok) target.start = v;
        v = value(QLatin1String(count)).value_or(QString()).trimmed().toInt(&ok);
        if (ok) target.count = v;
    };
    LineLayout& l = s.layout;
    slot(l.deptNo, "deptNoStart", "deptNoCount");
    slot(l.locNo, "locNoStart", "locNoCount");
    slot(l.code, "codeStart", "codeCount");
    slot(l.name, "nameStart", "nameCount");
    slot(l.surName, "surNameStart", "surNameCount");
    slot(l.firmNo, "firmNoStart", "firmNoCount");
    slot(l.sskDays, "SSKDaysStart", "SSKDaysCount");
    slot(l.taxDays, "TAXDaysStart", "TAXDaysCount");
    slot(l.totDays, "totDaysStart", "totDaysCount");
    slot(l.typ, "typStart", "typCount");
    slot(l.day, "dayStart", "dayCount");
    slot(l.hour, "hourStart", "hourCount");
    slot(l.nr, "nrStart", "nrCount");
    for (size_t i = 0; i < rows.size(); ++i) {
        const int n = int(i) + 1;
        rows[i].code = value(key("BKod", n)).value_or(QString());
        // Only a capital X, with or without blanks around it, counts as a tick.
        rows[i].day = value(key("BGun", n)).value_or(QString()).trimmed() == QLatin1String("X");
        rows[i].hour = value(key("BSaat", n)).value_or(QString()).trimmed() == QLatin1String("X");
    }
    return s;
}

bool writeSettings(const QString& file, const Settings& s, const std::vector<FigureRow>& rows, QString* error) {
    IniFile ini(file);
    ini.setValue(kScreen, QStringLiteral("FileName"), s.fileName);
    ini.setValue(kScreen, QStringLiteral("TimeFormatType"), s.clockFormat ? QStringLiteral("1") : QStringLiteral("0"));
    ini.setValue(kScreen, QStringLiteral("TimeFormat"), s.timeFormat);
    // An unticked box is stored as an empty text, which readSettings() reads back as false.
    const auto x = [](bool b) { return b ? QStringLiteral("X") : QString(); };
    for (size_t i = 0; i < rows.size(); ++i) {
        const int n = int(i) + 1;
        ini.setValue(kScreen, key("BKod", n), rows[i].code);
        ini.setValue(kScreen, key("BGun", n), x(rows[i].day));
        ini.setValue(kScreen, key("BSaat", n), x(rows[i].hour));
    }
    return ini.save(error);
}

// An empty name stays empty, so exportFile() can still reject it. Another extension is kept and
// extended: "mart.txt" becomes "mart.txt.ltx", while "MART.LTX" is left alone.
QString withExtension(const QString& chosen) {
    if (chosen.isEmpty() || chosen.endsWith(QLatin1String(".ltx"), Qt::CaseInsensitive)) return chosen;
    return chosen + QStringLiteral(".ltx");
}

QString hoursText(const QString& clock, bool clockFormat, const QString& timeFormat) {
    const QString t = clock.trimmed();
    if (t.isEmpty()) return QStringLiteral("0");
    if (clockFormat) return t;
    // Dividing by 60.0 keeps the fraction: "07:30" is 450 minutes, so 7.5 hours, which timeFormat
    // then shapes.
    return report::formatNumber(timeFormat, TimeValues::TimeTextToMinutes(t) / 60.0, turkish::locale());
}

QByteArray exportBytes(db::Connection& db, const Filters& f, const Settings& s, const std::vector<FigureRow>& rows,
                       run::Progress& progress) {
    // The card bounds are not copied into common. They are added below as text comparisons on
    // K.PKNO, after commonConditions() has put its own values into params, so that the
    // placeholders and values stay in step.
    payroll::Filters common;
    common.from = f.from;
    common.to = f.to;
    common.group = f.group;
    common.service = f.service;
    common.department = f.department;
    common.company = f.company;
    common.state = f.state;
    common.duty = f.duty;
    db::Params params;
    QString where = commonConditions(db, common, params);
    if (!f.cardFrom.trimmed().isEmpty()) {
        where += QStringLiteral(" and K.PKNO >= ?");
        params.push_back(f.cardFrom.trimmed());
    }
    if (!f.cardTo.trimmed().isEmpty()) {
        where += QStringLiteral(" and K.PKNO <= ?");
        params.push_back(f.cardTo.trimmed());
    }
    QStringList columns{QStringLiteral("K.SICILNO"), QStringLiteral("K.BHNO"), QStringLiteral("K.AD"),
                        QStringLiteral("K.SOYAD"), QStringLiteral("U.NCGUN")};
    for (const auto& r : rows) columns << QStringLiteral("U.") + r.dayColumn << QStringLiteral("U.") + r.hourColumn;
    // The values are fetched by column name below, so a column needed by several rows is selected
    // once.
    columns.removeDuplicates();
    // The order is not part of the format; card order makes two exports comparable.
    const auto persons =
        db.select(QStringLiteral("select %1 from KIMLIK K join UCRETLER U on U.PKNO = K.PKNO where %2 order by K.PKNO")
                      .arg(columns.join(QStringLiteral(", ")), where),
                  params);
    progress.total(int(persons.size()));
    const QString crlf = QStringLiteral("\r\n");
    QString out =
        QStringLiteral("#Logo Data Transfer File#") + crlf + QStringLiteral("#Type PUANTAJ.DEF#") + crlf + crlf;
    const LineLayout& l = s.layout;
    int done = 0;
    for (const db::Row& p : persons) {
        // BHNO supplies three fields by position: "123456789" gives firm "123", location "456" and
        // department "789". A shorter text gives short or empty parts, which leave blanks in the
        // line.
        const QString bhno = p.text("BHNO");
        const QString days = text(p["NCGUN"]);
        Line person;
        person.put({0, 2}, QStringLiteral("@1"));
        person.put(l.deptNo, bhno.mid(6, 3));
        person.put(l.locNo, bhno.mid(3, 3));
        person.put(l.code, p.text("SICILNO"));
        person.put(l.name, p.text("AD"));
        person.put(l.surName, p.text("SOYAD"));
        person.put(l.firmNo, bhno.left(3));
        person.put(l.sskDays, days);
        person.put(l.taxDays, days);
        person.put(l.totDays, days);
        out += person.text() + crlf;
        for (const auto& r : rows) {
            // A row with neither box ticked gets no figure line. With only one ticked, the line is
            // written and the other value is "0".
            if (!r.day && !r.hour) continue;
            Line figure;
            figure.put({0, 2}, QStringLiteral("@2"));
            figure.put(l.typ, QStringLiteral("1"));
            const QString dayValue = text(p[r.dayColumn]);
            figure.put(l.day, r.day && !dayValue.isEmpty() ? dayValue : QStringLiteral("0"));
            figure.put(l.hour,
                       r.hour ? hoursText(text(p[r.hourColumn]), s.clockFormat, s.timeFormat) : QStringLiteral("0"));
            figure.put(l.nr, r.code);
            out += figure.text() + crlf;
        }
        progress.done(++done);
    }
    // Encoding comes last because the slots count characters. Windows-1254 has one byte per
    // character, so the columns keep their places in the file.
    return cp1254::encode(out);
}

int exportFile(db::Connection& db, const Filters& f, const Settings& s, const std::vector<FigureRow>& rows,
               run::Progress& progress) {
    if (s.fileName.trimmed().isEmpty()) throw std::runtime_error("Aktarılacak dosya adı boş.");
    int persons = 0;
    // exportBytes() reports the number of persons only through total(), so this wrapper notes it
    // for the return value and passes both calls on to the caller's progress.
    struct Counting : run::Progress {
        run::Progress& inner;
        int& count;
        Counting(run::Progress& p, int& c) : inner(p), count(c) {}
        void total(int n) override {
            count = n;
            inner.total(n);
        }
        void done(int n) override { inner.done(n); }
    } counting(progress, persons);
    // The whole content is built before the file is opened, so a failing query does not touch an
    // existing export.
    const QByteArray bytes = exportBytes(db, f, s, rows, counting);
    // QSaveFile writes to a temporary file and replaces the target in commit(). If opening,
    // writing or committing fails, the earlier file stays as it was.
    QSaveFile file(s.fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            (QLatin1Char('"') + s.fileName + QStringLiteral("\" dosyası yazılamadı: ") + file.errorString())
                .toStdString());
    return persons;
}

}  // namespace payroll::logo
