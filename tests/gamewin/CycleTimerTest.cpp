#include <gtest/gtest.h>

#include "gamewin/CycleTimer.h"
#include "tests/gamewin/GuiTest.h"

namespace {

struct Counts {
  int ticks = 0;
  int others = 0;
  int depth = 0;
  int maxDepth = 0;
  int othersDuringBox = -1;
};

void CountTick(void* data) { ++static_cast<Counts*>(data)->ticks; }

void CountOther(void* data) { ++static_cast<Counts*>(data)->others; }

// Stands for a callback that shows a message box: the event loop, and the
// timer, run on inside it.
void WaitInABox(void* data) {
  auto& counts = *static_cast<Counts*>(data);
  counts.maxDepth = std::max(counts.maxDepth, ++counts.depth);
  if (counts.othersDuringBox < 0) {
    const int before = counts.others;
    PumpEvents(350);
    counts.othersDuringBox = counts.others - before;
  }
  --counts.depth;
}

class CycleTimerTest : public ::testing::Test {
 protected:
  void TearDown() override { StopCycleTimer(); }
  Counts counts_;
};

}  // namespace

TEST_F(CycleTimerTest, RegisteredCallbacksRunEveryTick) {
  ASSERT_EQ(RegisterCycleCallback(CountTick, &counts_), 0);
  ASSERT_TRUE(TheCycleTimer && TheCycleTimer->IsRunning());
  EXPECT_EQ(TheCycleTimer->GetInterval(), 100);
  EXPECT_TRUE(PumpUntil([this] { return counts_.ticks >= 3; }));
  EXPECT_EQ(UnregisterCycleCallback(CountTick), 0);
  const int ticks = counts_.ticks;
  PumpEvents(250);
  EXPECT_EQ(counts_.ticks, ticks);
}

// Ticks inside a callback's message box are skipped, not nested.
TEST_F(CycleTimerTest, CallbacksAreNotReentered) {
  RegisterCycleCallback(WaitInABox, &counts_);
  RegisterCycleCallback(CountOther, &counts_);
  EXPECT_TRUE(PumpUntil([this] { return counts_.othersDuringBox >= 0 && counts_.others > 0; }));
  EXPECT_EQ(counts_.maxDepth, 1);
  EXPECT_EQ(counts_.othersDuringBox, 0);
}

TEST_F(CycleTimerTest, StoppedTimerRestartsWithTheNextRegistration) {
  RegisterCycleCallback(CountTick, &counts_);
  StopCycleTimer();
  PumpEvents(250);
  EXPECT_EQ(counts_.ticks, 0);
  RegisterCycleCallback(CountTick, &counts_);
  EXPECT_TRUE(PumpUntil([this] { return counts_.ticks >= 1; }));
}
