#include <gtest/gtest.h>

#include "engine/fault.h"
#include "support/faults.h"

namespace bm {
namespace {

int accounted_for = 0;

/// Every test fails on a fault that it has not asked for.
class FaultWatch : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { EXPECT_EQ(TakeFaults(), 0) << LastFault(); }
};

}  // namespace

int TakeFaults() { return FaultCount() - std::exchange(accounted_for, FaultCount()); }

}  // namespace bm

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new bm::FaultWatch);
    return RUN_ALL_TESTS();
}
