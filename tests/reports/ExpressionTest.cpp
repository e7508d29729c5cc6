/*
 * Checks the report expression language at three depths. Values are computed through
 * fixture::evaluate on the single row of person(), syntax faults come straight from
 * Expression::parse, and references between data sets are tested by preparing a whole report.
 * Faults arrive as ReportError, whose reason is compared in part.
 */
#include "ReportFixtures.h"
#include "reports/Expression.h"
#include "reports/ReportError.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

// The row mixes the kinds of value that expressions must handle: text, a double, an integer and a
// NULL in ICTARIH.
DataSet person() {
    DataSet d({QStringLiteral("PKNO"), QStringLiteral("AD"), QStringLiteral("SOYAD"), QStringLiteral("MAAS"),
               QStringLiteral("ICTARIH"), QStringLiteral("Gun1")});
    d.addRow({QStringLiteral("00042"), QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), 10000.0, db::Value(),
              std::int64_t(3)});
    return d;
}

struct Case {
    QString expression, expected;
};

TEST(Expression, ValuesOperatorsAndFunctions) {
    Report vars;
    vars.setVariable(QStringLiteral("ZamOrani"), std::int64_t(15));
    // Results are compared as printed text, with a decimal comma. With ZamOrani 15, MAAS + MAAS *
    // ZamOrani / 100 is 10000 + 1500 = 11500. COPY counts from 1, so 2, 3 takes ılm from Yılmaz.
    // ROUND(2.675, 1) is 2.7, and adding 3 gives 5,7. A NULL equals the empty text, which is how
    // the ICTARIH case picks its first branch. Adding a number to a text joins them.
    const std::vector<Case> cases = {
        {QStringLiteral("PKNO"), QStringLiteral("00042")},
        {QStringLiteral("[pkno]"), QStringLiteral("00042")},  // brackets, any letter case
        {QStringLiteral("GUN1 + 1"), QStringLiteral("4")},    // mixed-case column names
        {QStringLiteral("' ' + AD + ' ' + SOYAD"), QStringLiteral(" Ayşe Yılmaz")},
        {QStringLiteral("'Sayfa : ' + PAGE"), QStringLiteral("Sayfa : 1")},
        {QStringLiteral("'Rapor Tarihi ve Saati : '+DATE+' - '+TIME"),
         QStringLiteral("Rapor Tarihi ve Saati : 14.03.2005 - 09:41:07")},
        {QStringLiteral("MAAS + MAAS * ZamOrani / 100"), QStringLiteral("11500")},
        {QStringLiteral("MAAS * ZAMORANI / 100 - 500"), QStringLiteral("1000")},
        {QStringLiteral("-(2 + 3) * 4"), QStringLiteral("-20")},
        {QStringLiteral("7 / 2"), QStringLiteral("3,5")},
        {QStringLiteral("7 / 0"), QString()},  // no result, no stop
        {QStringLiteral("IIF(ICTARIH = '', 'Çalışıyor', 'Ayrıldı')"), QStringLiteral("Çalışıyor")},
        {QStringLiteral("IIF(MAAS > 5000 and not (GUN1 < 1), 'yüksek', 'düşük')"), QStringLiteral("yüksek")},
        {QStringLiteral("IIF(MAAS >= 10000 or 1 = 0, 1, 0)"), QStringLiteral("1")},
        {QStringLiteral("IIF(AD <> 'Ayşe', 1, 0)"), QStringLiteral("0")},
        {QStringLiteral("Format('#,##0.00', MAAS)"), QStringLiteral("10.000,00")},
        {QStringLiteral("UPPER(AD) + LOWER(' İ') + LENGTH(SOYAD)"), QStringLiteral("AYŞE i6")},
        {QStringLiteral("COPY(SOYAD, 2, 3) + TRIM('  x  ')"), QStringLiteral("ılmx")},
        {QStringLiteral("ROUND(2.675, 1) + ABS(-3)"), QStringLiteral("5,7")},
        {QStringLiteral("'It''s'"), QStringLiteral("It's")},
        {QStringLiteral("\"çift\" + 'tek'"), QStringLiteral("çifttek")},
        {QStringLiteral("LINE"), QStringLiteral("1")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixture::evaluate(c.expression, person(), vars), c.expected) << c.expression.toStdString();
}

TEST(Expression, SyntaxFaultsNameThePosition) {
    // The second entry is only a fragment of the message. Positions count from 1: in AD SOYAD the
    // surplus word starts at character 4.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("'açık"), QStringLiteral("1. karakter): kapanmamış metin")},
        {QStringLiteral("AD +"), QStringLiteral("ifade eksik")},
        {QStringLiteral("(AD"), QStringLiteral("')' bekleniyor")},
        {QStringLiteral("AD SOYAD"), QStringLiteral("4. karakter): fazladan 'SOYAD'")},
        {QStringLiteral("AD ; 1"), QStringLiteral("beklenmeyen karakter ';'")},
        {QStringLiteral("TOPLA(MAAS)"), QStringLiteral("bilinmeyen işlev 'TOPLA'")},
        {QStringLiteral("IIF(1, 2)"), QStringLiteral("IIF işlevi 3 değer alır")},
        {QStringLiteral("Sum(MAAS, 2)"), QStringLiteral("Sum tek değer alır")},
        {QStringLiteral(""), QStringLiteral("boş ifade")},
    };
    for (const auto& [text, reason] : cases) {
        try {
            Expression::parse(text);
            // Reached only when parse accepts the text. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.reason().contains(reason)) << text.toStdString() << " -> " << e.reason().toStdString();
        }
    }
}

TEST(Expression, UnknownNamesAreRefusedWhenPrepared) {
    // person() has no column EX7. The name must be refused both on its own and inside an
    // aggregate, as must a column of another data set; none of them may print as blank.
    for (const QString& text : {QStringLiteral("EX7"), QStringLiteral("Sum(EX7)"), QStringLiteral("UCRETLER.NCMAAS")}) {
        try {
            fixture::evaluate(text, person());
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const ReportError& e) {
            EXPECT_FALSE(e.reason().isEmpty());
        }
    }
    // An aggregate inside an aggregate is refused too, although MAAS itself exists.
    EXPECT_THROW(fixture::evaluate(QStringLiteral("Sum(Sum(MAAS))"), person()), ReportError);
}

TEST(Expression, OtherDataSetsByName) {
    Report r;
    // The detail band runs over the data set named here, whatever the order of binding: two rows
    // of Puantaj give two printed lines.
    r.dataSet = QStringLiteral("Puantaj");
    r.detail.height = 20;
    // PKNO comes from the detail's current row and NCMAAS from the other data set, whose one row
    // serves both lines. LINE alone is a built-in counter, but with the prefix Puantaj it reads
    // the column, hence a and b.
    r.detail.add(Control::field(QStringLiteral("PKNO + ' ' + Ucretler.NCMAAS + ' ' + Puantaj.LINE"), 0, 0, 300));
    DataSet puantaj({QStringLiteral("PKNO"), QStringLiteral("LINE")});  // the detail's own, by name too
    puantaj.addRow({QStringLiteral("00001"), QStringLiteral("a")});
    puantaj.addRow({QStringLiteral("00001"), QStringLiteral("b")});
    DataSet ucretler({QStringLiteral("NCMAAS")});
    ucretler.addRow({std::int64_t(2500)});
    DataSets sets;
    sets.bind(QStringLiteral("UCRETLER"), ucretler);  // bound first, still not the detail's rows
    sets.bind(QStringLiteral("Puantaj"), puantaj);
    const PreparedReport p = prepare(r, sets, fixture::options());
    EXPECT_EQ(p.texts(0), (QStringList{QStringLiteral("00001 2500 a"), QStringLiteral("00001 2500 b")}));

    // A report whose own data set is not bound can't be prepared.
    r.dataSet = QStringLiteral("Yok");
    EXPECT_THROW(prepare(r, sets, fixture::options()), ReportError);
}

}  // namespace
