// The one grid model: keyset pages on the fetch-more shape, the column descriptors,
// the failure rule, the in-memory grid and columns chosen at run time.

#include "app/ui/widgets/LazyGridModel.h"

#include "data/DbError.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

namespace {

struct Item {
    int key;
    QString name;
};

using Model = LazyGridModel<Item>;

std::vector<Model::Column> columns() {
    return {
        {QStringLiteral("No"), [](const Item& i) { return QString::number(i.key); },
         [](const Item& i) { return i.key; }, Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("Ad"),
         [](const Item& i) { return i.name; },
         {},
         Qt::AlignLeft | Qt::AlignVCenter,
         [](const Item& i) { return i.key % 2 ? QColor(Qt::red) : QColor(); }},
    };
}

// A list of n items read by keyset: each read gives the items after the last key.
struct KeyedSource {
    int n;
    std::vector<std::pair<int, int>> reads{};  // (key after, count)
    int failAtRead = -1;

    Model::Source source() {
        return [this](const Item* last, int count) {
            const int after = last ? last->key : 0;
            reads.emplace_back(after, count);
            if (int(reads.size()) == failAtRead) throw db::DbError(QStringLiteral("bağlantı koptu"));
            std::vector<Item> out;
            for (int k = after + 1; k <= n && int(out.size()) < count; ++k)
                out.push_back({k, QStringLiteral("Kişi %1").arg(k)});
            return out;
        };
    }
};

TEST(LazyGridModel, ReadsKeysetPagesAsTheGridAsksForThem) {
    KeyedSource list{95};
    Model model(columns(), 10);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    tester.setUseFetchMore(false);  // the test fetches, as the grid does when it scrolls
    ASSERT_TRUE(model.setSource(list.source()));
    EXPECT_EQ(model.rowCount(), 10);
    EXPECT_EQ(list.reads, (std::vector<std::pair<int, int>>{{0, 10}}));
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 20);
    EXPECT_EQ(list.reads.back(), (std::pair<int, int>{10, 10}));  // after the last key read

    // A deep row is read in one go from the last key.
    EXPECT_TRUE(model.fetchUpTo(79));
    EXPECT_EQ(model.rowCount(), 80);
    EXPECT_EQ(list.reads.back(), (std::pair<int, int>{20, 60}));
    EXPECT_EQ(model.index(79, 1).data().toString(), QStringLiteral("Kişi 80"));

    // The short page ends the list.
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 90);
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 95);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_TRUE(model.complete());
    const size_t reads = list.reads.size();
    EXPECT_FALSE(model.fetchUpTo(95));
    EXPECT_EQ(list.reads.size(), reads);  // nothing read past the end

    // A reload starts again from the first page.
    ASSERT_TRUE(model.reload());
    EXPECT_EQ(model.rowCount(), 10);
    EXPECT_EQ(list.reads.back(), (std::pair<int, int>{0, 10}));
}

TEST(LazyGridModel, TheTesterFetchingItselfSeesAConsistentModel) {
    KeyedSource list{35};
    Model model(columns(), 10);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(model.setSource(list.source()));
    while (model.canFetchMore({})) model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 35);
    model.setRecords({{1, QStringLiteral("Tek")}});
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(LazyGridModel, AReadErrorIsShownOnceAndTheGridKeepsItsRows) {
    KeyedSource list{95, {}, 3};
    Model model(columns(), 10);
    QStringList shown;
    model.setErrorHandler([&](const QString& m) { shown << m; });
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    tester.setUseFetchMore(false);
    ASSERT_TRUE(model.setSource(list.source()));
    model.fetchMore({});
    model.fetchMore({});  // the third read fails
    EXPECT_EQ(shown, QStringList{QStringLiteral("bağlantı koptu")});
    EXPECT_EQ(model.rowCount(), 20);
    EXPECT_TRUE(model.failed());
    EXPECT_FALSE(model.canFetchMore({}));
    // Scrolling on reads nothing and shows nothing more.
    model.fetchMore({});
    EXPECT_FALSE(model.fetchUpTo(50));
    model.fetchAll();
    EXPECT_EQ(list.reads.size(), 3u);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(model.index(19, 1).data().toString(), QStringLiteral("Kişi 20"));

    // The next load reads again; a failing first page reports itself to the caller too.
    EXPECT_TRUE(model.reload());
    EXPECT_FALSE(model.failed());
    EXPECT_EQ(model.rowCount(), 10);
    list.failAtRead = int(list.reads.size()) + 1;
    EXPECT_FALSE(model.reload());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(shown.size(), 2);
}

TEST(LazyGridModel, ColumnsGiveTextSortValueAlignmentAndColour) {
    KeyedSource list{3};
    Model model(columns(), 10);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setSource(list.source());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Ad"));
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("2"));
    EXPECT_EQ(model.index(1, 0).data(LazyGridBase::SortRole), QVariant(2));
    EXPECT_EQ(model.index(1, 1).data(LazyGridBase::SortRole), QVariant(QStringLiteral("Kişi 2")));  // the text
    EXPECT_EQ(model.index(1, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(model.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(model.index(1, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(model.index(1, 0).data(Qt::ForegroundRole).isValid());  // no colour given

    // Columns chosen at run time: the rows stay.
    std::vector<Model::Column> more = columns();
    more.push_back({QStringLiteral("Uzunluk"), [](const Item& i) { return QString::number(i.name.size()); }});
    model.setColumns(more);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(2, 2).data().toString(), QStringLiteral("6"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Uzunluk"));
}

TEST(LazyGridModel, RecordsGivenAtOnceMakeTheInMemoryGrid) {
    Model model(columns(), 10);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<Item> items;
    for (int k : {9, 10, 1, 100, 25}) items.push_back({k, QStringLiteral("K%1").arg(k)});
    model.setRecords(items);
    EXPECT_TRUE(model.complete());
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(model.rowCount(), 5);

    // By the sort value, numbers as numbers (the texts would put "10" before "9").
    const QPersistentModelIndex hundred = model.index(3, 1);
    model.sort(0, Qt::AscendingOrder);
    QStringList order;
    for (int r = 0; r < model.rowCount(); ++r) order << model.index(r, 0).data().toString();
    EXPECT_EQ(order, (QStringList{"1", "9", "10", "25", "100"}));
    EXPECT_EQ(hundred.row(), 4);  // selections follow their rows
    EXPECT_EQ(hundred.data().toString(), QStringLiteral("K100"));
    model.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("K9"));
    EXPECT_EQ(model.recordAt(4)->key, 1);
    EXPECT_EQ(model.recordAt(5), nullptr);
    EXPECT_EQ(model.find([](const Item& i) { return i.key == 25; }),
              model.find([](const Item& i) { return i.name == QStringLiteral("K25"); }));
    EXPECT_EQ(model.find([](const Item& i) { return i.key == 7; }), -1);
}

TEST(LazyGridModel, RowsOfTextsAsTheCodeTableListsHoldThem) {
    LazyGridModel<QStringList> model(textColumns({QStringLiteral("Kod"), QStringLiteral("Adı")}));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRecords({{QStringLiteral("2"), QStringLiteral("Üretim")}, {QStringLiteral("1")}});
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Adı"));
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("Üretim"));
    EXPECT_EQ(model.index(1, 1).data().toString(), QString());  // a short row
    EXPECT_EQ(*model.recordAt(1), QStringList{QStringLiteral("1")});
}

TEST(LazyGridModel, ALongListStillBeingReadIsNotSortedInMemory) {
    KeyedSource list{30};
    Model model(columns(), 10);
    model.setSource(list.source());
    model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("1"));
    // find reads on until it finds.
    EXPECT_EQ(model.find([](const Item& i) { return i.key == 25; }), 24);
}

}  // namespace
