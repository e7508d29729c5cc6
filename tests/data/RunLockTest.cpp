// One run of a kind at a time: a second program waits for the first, then goes on.

#include "support/TestHome.h"

#include "data/RunLock.h"

namespace {

class RunLockTest : public DatabaseTest {};

TEST_F(RunLockTest, ASecondRunIsRefusedWhileTheFirstHoldsTheLock) {
    auto other = t.connect();
    std::optional<db::RunLock> first = db::RunLock::take(db(), QStringLiteral("IMPORT"), 0);
    ASSERT_TRUE(first.has_value());

    bool told = false;
    EXPECT_FALSE(db::RunLock::take(*other, QStringLiteral("IMPORT"), 1, [&] { told = true; }).has_value());
    EXPECT_TRUE(told);
    // Another kind of run is not held up.
    EXPECT_TRUE(db::RunLock::take(*other, QStringLiteral("DAILY"), 0).has_value());

    first.reset();
    EXPECT_TRUE(db::RunLock::take(*other, QStringLiteral("IMPORT"), 0).has_value());
}

TEST_F(RunLockTest, TheLockEndsWithTheConnection) {
    {
        auto other = t.connect();
        auto held = db::RunLock::take(*other, QStringLiteral("IMPORT"), 0);
        ASSERT_TRUE(held.has_value());
        EXPECT_FALSE(db::RunLock::take(db(), QStringLiteral("IMPORT"), 0).has_value());
        held.reset();
    }
    EXPECT_TRUE(db::RunLock::take(db(), QStringLiteral("IMPORT"), 0).has_value());
}

}  // namespace

namespace {

// Lock waits of minutes are what a second run asks for; the server takes the wait as
// a number of seconds of any size.
TEST_F(RunLockTest, LongLockWaitsAreAccepted) {
    for (int seconds : {1, 127, 128, 255, 600, 3600}) {
        db::Transaction tr = db().begin(db::Transaction::ReadWrite, seconds);
        EXPECT_NO_THROW(db().statement(QStringLiteral("select count(*) from KIMLIK")).selectOne(tr)) << seconds;
    }
}

}  // namespace
