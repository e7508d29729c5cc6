#include "personnel/ui/PersonnelListModel.h"

#include "WindowFixture.h"

#include <QAbstractItemModelTester>
#include <QColor>

namespace {

class PersonnelListModelTest : public PersonnelWindowTest {
protected:
    // Persons 1..n; every tenth has left.
    void insertMany(int n) {
        db::Transaction tr = db().begin();
        db::Statement& ins = db().statement(
            QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, IGTARIH, ICTARIH) values (?, ?, ?, ?, ?, ?)"));
        for (int i = 1; i <= n; ++i)
            ins.execute(
                tr, {i, QString::number(i), QStringLiteral("Ad%1").arg(i % 97), QStringLiteral("Soyad"),
                     QDate(2000, 1, 1).addDays(i % 3000), i % 10 == 0 ? db::Value(QDate(2024, 1, 1)) : db::Value()});
        tr.commit();
    }
};

TEST_F(PersonnelListModelTest, TwentyThousandPersonsAreReadAPageAtATime) {
    insertMany(20000);
    PersonnelListModel model(session(), nullptr, 250);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The tester would fetch a page itself on every change, within the reset too;
    // here the test fetches, as the grid does when it scrolls.
    tester.setUseFetchMore(false);

    model.load({});
    EXPECT_EQ(model.listedCount(), 20000);  // counted, and the first page read
    EXPECT_EQ(model.rowCount(), 250);
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 500);
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("1"));
    EXPECT_EQ(model.data(model.index(9, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(model.data(model.index(8, 0), Qt::ForegroundRole).isValid());
    EXPECT_EQ(model.data(model.index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("02.01.2000"));

    // Finding a card reads up to it, not beyond.
    EXPECT_EQ(model.rowOfCard(QStringLiteral("1234")), 1233);
    EXPECT_EQ(model.rowCount(), 1234);
    EXPECT_EQ(model.rowOfCard(QStringLiteral("20001")), -1);

    model.fetchUpTo(19999);
    EXPECT_EQ(model.rowCount(), 20000);
    // A full page does not tell the end; the next, empty one does.
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 20000);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(model.cardAt(19999), QStringLiteral("20000"));
}

TEST_F(PersonnelListModelTest, ALoadCountsTheQueryAndForgetsTheRowsRead) {
    insertMany(600);
    PersonnelListModel model(session(), nullptr, 100);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    tester.setUseFetchMore(false);
    model.load({});
    model.fetchUpTo(450);
    personnel::ListQuery left;
    left.filter.working = personnel::Working::Left;
    left.order = personnel::Order::HireDate;
    model.load(left);
    EXPECT_EQ(model.listedCount(), 60);
    EXPECT_EQ(model.rowCount(), 60);
    EXPECT_FALSE(model.canFetchMore({}));
    for (int r = 0; r < model.rowCount(); ++r)
        EXPECT_EQ(model.data(model.index(r, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    // Persons deleted after the count: the list ends where the rows end.
    model.load({});
    db().execute(QStringLiteral("delete from KIMLIK where PS > 550"));
    model.fetchUpTo(599);
    EXPECT_EQ(model.rowCount(), 550);
    EXPECT_FALSE(model.canFetchMore({}));
}

}  // namespace
