/*
 * Raises the monthly salaries of a filtered set of active persons and previews the result. One
 * condition builder serves both preview and update, so the same selection follows the same rules
 * in both. The update reads the persons, works out their wage figures in memory, writes them back
 * in one transaction and logs after the commit. The preview repeats the raise formula itself, so a
 * change to it has to be made in both places.
 */
#include "SalaryRaise.h"

#include "PayrollQuery.h"

#include "app/core/Session.h"
#include "app/core/TurkishTexts.h"
#include "data/Connection.h"
#include "personnel/HourlyWage.h"

namespace payroll::raise {

namespace {

// Active persons of the selection, over KIMLIK K.
QString conditions(db::Connection& db, const Selection& s, db::Params& params) {
    // This first condition keeps the list from being empty, so the joined text can follow a where.
    // Each question mark below is added together with its value, because values are bound in the
    // order of the marks.
    QStringList where{QStringLiteral("K.ICTARIH is null")};
    addCodeCondition(db, "GRUP", "GRUP", s.group, where, params);
    addCodeCondition(db, "BOLUM", "BOLUM", s.department, where, params);
    addCodeCondition(db, "DURUM", "DURUM", s.state, where, params);
    addCodeCondition(db, "SERVIS", "SERVIS", s.service, where, params);
    addCodeCondition(db, "GOREV", "GOREV", s.duty, where, params);
    addCodeCondition(db, "FIRMA", "SIRKET", s.company, where, params);
    const auto start = cardBound(s.cardFrom), end = cardBound(s.cardTo);
    if (start) {
        where << QStringLiteral("K.PS >= ?");
        params.push_back(*start);
    }
    // With both bounds given the two conditions are joined by "and". A null PS meets neither, so
    // either bound leaves such a person out.
    if (end) {
        where << QStringLiteral("K.PS between 0 and ?");
        params.push_back(*end);
    }
    // The day itself is included; a person with a null IGTARIH is left out once this is given.
    if (s.hiredBy) {
        where << QStringLiteral("K.IGTARIH <= ?");
        params.push_back(*s.hiredBy);
    }
    return where.join(QStringLiteral(" and "));
}

std::optional<double> number(const db::Value& v) {
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

}  // namespace

int percentOf(const QString& box) {
    bool ok = false;
    // Read in base 10, so 015 is 15. Texts such as 7.5, abc or -5 end as 0, which means no raise.
    const int p = box.trimmed().toInt(&ok);
    return ok && p > 0 ? p : 0;
}

Wages raised(std::optional<double> salary, std::optional<double> previous, std::optional<int> groupMinutes,
             int percent) {
    // For a missing, zero or negative salary all three figures come back empty, and apply() hands
    // these to its update like any others.
    if (!salary || *salary <= 0) return {};
    Wages w;
    if (percent > 0) {
        // 20000 at 15 percent: previous 20000, salary 20000 + 3000 = 23000, not rounded here. A
        // second run builds on the first: salary 26450, previous 23000.
        w.previous = *salary;
        w.salary = *salary + *salary * percent / 100.0;
    } else {
        w.salary = *salary;
        if (previous && *previous > 0) w.previous = previous;
    }
    // Comes after both branches because it needs the salary they set; the hourly wage thus follows
    // the raised figure.
    w.hourly = personnel::hourlyWage(*w.salary, groupMinutes);
    return w;
}

QString logMessage(int percent, int count) {
    return QStringLiteral("Maaş Zammı. Zam Oranı : % ") + QString::number(percent) +
           QStringLiteral(" Personel Sayısı : ") + QString::number(count);
}

int apply(const Session& session, const Selection& s, int percent, run::Progress& progress, QString* logError) {
    db::Connection& db = session.db();
    db::Params params;
    const QString where = conditions(db, s, params);
    db::Transaction tr = db.begin();
    // The left join keeps persons without a matching group; their TSAAT is null. The rows are read
    // in full before the first update, which also gives the total for the progress.
    const auto persons = db.statement(QStringLiteral("select K.PKNO, K.MAAS, K.EMAAS, G.TSAAT from KIMLIK K"
                                                     " left join GRUP G on G.KOD = K.GRUP where ") +
                                      where)
                             .selectAll(tr, params);
    progress.total(int(persons.size()));
    db::Statement& update =
        db.statement(QStringLiteral("update KIMLIK set MAAS = ?, EMAAS = ?, NSUCRET = ? where PKNO = ?"));
    int done = 0;
    for (const db::Row& p : persons) {
        const Wages w = raised(number(p["MAAS"]), number(p["EMAAS"]), p["TSAAT"].optInt(), percent);
        update.execute(tr, {w.salary, w.previous, w.hourly, p["PKNO"]});
        progress.done(++done);
    }
    // The log entry comes after the commit, so a log that fails does not undo the raise.
    tr.commit();
    QString error;
    // The log is written whether or not logError was passed; without it only the reason for a
    // failure is lost. The count includes persons who have no salary above 0.
    if (!session.log(kLogCode, logMessage(percent, done), &error) && logError) *logError = error;
    return done;
}

report::DataSet previewRows(db::Connection& db, const Selection& s, int percent) {
    db::Params params;
    const QString where = conditions(db, s, params);
    const auto rows = db.select(QStringLiteral("select K.PKNO, K.AD, K.SOYAD, K.IGTARIH, K.MAAS from KIMLIK K where ") +
                                    where + QStringLiteral(" order by K.AD, K.SOYAD"),
                                params);
    report::DataSet out({QStringLiteral("PKNO"), QStringLiteral("ADSOYAD"), QStringLiteral("IGTARIH"),
                         QStringLiteral("MAAS"), QStringLiteral("YENIMAAS"), QStringLiteral("FARK")});
    for (const auto& r : rows) {
        const double salary = r.number("MAAS");
        const double raisedSalary = salary + salary * percent / 100.0;
        const bool positive = !r.isNull("MAAS") && salary > 0;
        // Without a salary above 0 the new salary and the difference stay null, while MAAS is
        // shown as stored. 20000 at 15 percent gives 23000 and 3000.
        out.addRow({r["PKNO"], r.text("AD") + QLatin1Char(' ') + r.text("SOYAD"), r["IGTARIH"], r["MAAS"],
                    positive ? db::Value(raisedSalary) : db::Value(),
                    positive ? db::Value(raisedSalary - salary) : db::Value()});
    }
    return out;
}

report::Report previewReport(const QString& percentBox, const QDateTime& started) {
    using report::Control;
    using report::HAlign;
    using report::Sides;
    // In masks of this form the third section is for zero; here it is a no-break space, so a zero
    // amount looks empty.
    const QString money = QStringLiteral("#,##0.00;;") + QChar(0x00A0);
    report::Report r;
    r.title = QStringLiteral("Personel Maaş Zamları");
    // The rows of previewRows() have to be bound under this name; the fields below are the columns
    // of that data set.
    r.dataSet = kPreviewData;
    r.page.paper = report::Paper::A4;
    r.page.orientation = report::Orientation::Portrait;
    const double w = r.printableWidth();
    report::FontSpec big = r.font;
    big.size = 14;
    big.bold = true;
    r.titleBand.height = 64;
    r.titleBand.add(
        Control::label(QStringLiteral("Personel Maaş Zamları"), 0, 4, w, 26).aligned(HAlign::Center).withFont(big));
    r.titleBand.add(Control::label(QStringLiteral("Rapor Tarihi ve Saati :") + turkish::shortDate(started.date()) +
                                       QStringLiteral(" - ") + started.time().toString(QStringLiteral("hh:mm:ss")),
                                   0, 40, w / 2, 16));
    // Prints the box text as given, not the number percentOf() makes of it, so 015 appears as 015.
    r.titleBand.add(
        Control::label(QStringLiteral("Zam Oranı : % ") + percentBox, w / 2, 40, w / 2, 16).aligned(HAlign::Right));
    // The widths add up to 60 + 228 + 100 + 3 × 110 = 718. Each column starts where the last one
    // ended, so widening one pushes those to its right.
    const struct {
        const char* caption;
        const char* data;
        double width;
        HAlign align;
        bool money;
    } cols[] = {{"Kart No", "PKNO", 60, HAlign::Center, false},
                {"Adı Soyadı", "ADSOYAD", 228, HAlign::Left, false},
                {"İşe Giriş Tarihi", "IGTARIH", 100, HAlign::Center, false},
                {"Eski Maaşı", "MAAS", 110, HAlign::Right, true},
                {"Yeni Maaşı", "YENIMAAS", 110, HAlign::Right, true},
                {"Fark", "FARK", 110, HAlign::Right, true}};
    double x = 0;
    report::FontSpec bold = r.font;
    bold.bold = true;
    r.columnHeader.height = 20;
    r.columnHeader.font = bold;
    r.detail.height = 16;
    r.detail.frame.bottom = true;
    r.summary.height = 22;
    r.summary.font = bold;
    r.summary.add(Control::label(QStringLiteral("Listelenen Personel Sayısı :"), 0, 2, 220, 16));
    r.summary.add(Control::field(QStringLiteral("COUNT(PKNO)"), 220, 2, 60, 16));
    for (const auto& c : cols) {
        r.columnHeader.add(Control::label(QString::fromUtf8(c.caption), x, 2, c.width, 16)
                               .aligned(HAlign::Center)
                               .framed(Sides::all()));
        Control f = Control::field(QLatin1String(c.data), x, 0, c.width).aligned(c.align);
        if (c.money) f.mask = money;
        else if (QLatin1String(c.data) == QLatin1String("IGTARIH")) f.mask = QStringLiteral("dd.mm.yyyy");
        f.frame = Sides{true, false, true, false};
        r.detail.add(f);
        if (c.money)
            r.summary.add(
                Control::field(QStringLiteral("SUM(") + QLatin1String(c.data) + QLatin1Char(')'), x, 2, c.width, 16)
                    .withMask(money)
                    .aligned(HAlign::Right)
                    .framed(Sides::all()));
        x += c.width;
    }
    return r;
}

}  // namespace payroll::raise
