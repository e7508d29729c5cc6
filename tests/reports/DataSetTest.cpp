/*
 * Checks the tables that feed the reports: DataSet holds named columns and rows, filled by hand or
 * from a query, and DataSets finds them by name. Names are matched without regard to letter case
 * in both, but keep the spelling they were given.
 */
#include "reports/DataSet.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

TEST(DataSet, ColumnsByNameInAnyCase) {
    DataSet d({QStringLiteral("PKNO"), QStringLiteral("Gun1")});
    EXPECT_EQ(d.columnIndex(QStringLiteral("pkno")), 0);
    EXPECT_EQ(d.columnIndex(QStringLiteral("GUN1")), 1);
    EXPECT_EQ(d.columnIndex(QStringLiteral("AD")), -1);
    d.addRow({QStringLiteral("00001")});
    EXPECT_TRUE(d.value(0, 1).isNull());  // padded
    EXPECT_THROW(d.addRow({1, 2, 3}), std::invalid_argument);
}

TEST(DataSets, BoundByNameInAnyCase) {
    DataSets s;
    s.bind(QStringLiteral("Puantaj"), DataSet({QStringLiteral("A")}));
    s.bind(QStringLiteral("Ucretler"), DataSet({QStringLiteral("B")}));
    s.bind(QStringLiteral("PUANTAJ"), DataSet({QStringLiteral("C")}));  // binding again replaces
    // The second binding of Puantaj replaces the data, yet the name keeps its first spelling and
    // its place in the order.
    EXPECT_EQ(s.names(), (QStringList{QStringLiteral("Puantaj"), QStringLiteral("Ucretler")}));
    EXPECT_EQ(s.find(QStringLiteral("puantaj"))->columns(), QStringList{QStringLiteral("C")});
    EXPECT_EQ(s.find(QStringLiteral("Yok")), nullptr);
}

TEST(DataSet, RepeatedColumnNamesAreNumbered) {
    // A repeat gets the first free number and keeps its own case: the second AD becomes AD1 and ad
    // becomes ad2. The AD1 that was there from the start then clashes with the generated one and
    // becomes AD11.
    EXPECT_EQ(DataSet::numberRepeats({QStringLiteral("AD"), QStringLiteral("AD"), QStringLiteral("KOD"),
                                      QStringLiteral("ad"), QStringLiteral("AD1")}),
              (QStringList{QStringLiteral("AD"), QStringLiteral("AD1"), QStringLiteral("KOD"), QStringLiteral("ad2"),
                           QStringLiteral("AD11")}));
}

class DataSetQuery : public DatabaseTest {};

TEST_F(DataSetQuery, RowsOfAQueryWithTheirColumnNames) {
    db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (?, ?)"), {7, QStringLiteral("Muhasebe")});
    db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (?, ?)"), {8, QStringLiteral("Üretim")});
    db().execute(QStringLiteral("insert into GRUP (KOD, AD) values (?, ?)"), {3, QStringLiteral("Gündüz")});
    // The two tables are not joined by a condition, so each department is paired with the one
    // group. The alias keeps the two AD columns apart.
    const DataSet d = DataSet::fromQuery(
        db(),
        QStringLiteral("select b.AD, g.AD as GRUPADI, b.KOD from BOLUM b, GRUP g where b.KOD >= ? order by b.KOD"),
        {7});
    EXPECT_EQ(d.columns(), (QStringList{QStringLiteral("AD"), QStringLiteral("GRUPADI"), QStringLiteral("KOD")}));
    ASSERT_EQ(d.rowCount(), 2);
    EXPECT_EQ(d.value(0, 0).toString(), QStringLiteral("Muhasebe"));
    EXPECT_EQ(d.value(1, 0).toString(), QStringLiteral("Üretim"));
    EXPECT_EQ(d.value(0, 1).toString(), QStringLiteral("Gündüz"));
    EXPECT_EQ(d.value(1, 2).toInt(), 8);
}

}  // namespace
