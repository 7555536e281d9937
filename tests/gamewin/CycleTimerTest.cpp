#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "gamewin/CycleTimer.h"
#include "tests/gamewin/GuiTest.h"

namespace {

// The cycle timer that counts its ticks, so a test that waits for ticks
// knows they came: a check that nothing ran means something only when the
// timer ticked meanwhile.
class CountingTimer : public CycleTimer {
 public:
  using CycleTimer::CycleTimer;
  void Notify() override {
    ++notified;
    CycleTimer::Notify();
  }
  int notified = 0;
};

CountingTimer& Timer() { return dynamic_cast<CountingTimer&>(*TheCycleTimer); }

// Runs the event loop until the cycle timer has ticked count more times.
bool PumpTicks(int count) {
  const int until = Timer().notified + count;
  return PumpUntil([until] { return Timer().notified >= until; });
}

struct Counts {
  int ticks = 0;
  int others = 0;
  int depth = 0;
  int maxDepth = 0;
  int othersDuringBox = -1;
};

void CountTick(void* data) { ++static_cast<Counts*>(data)->ticks; }

void CountOther(void* data) { ++static_cast<Counts*>(data)->others; }

// Stands for a callback that shows a message box, inside which the timer
// ticks on. wxGTK delivers no tick of a timer inside its own tick, so the
// ticks are run here directly, as the timer runs them.
void WaitInABox(void* data) {
  auto& counts = *static_cast<Counts*>(data);
  counts.maxDepth = std::max(counts.maxDepth, ++counts.depth);
  if (counts.depth == 1 && counts.othersDuringBox < 0) {
    const int before = counts.others;
    for (int tick = 0; tick < 3; ++tick) TheCycleTimer->Notify();
    counts.othersDuringBox = counts.others - before;
  }
  --counts.depth;
}

class CycleTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StopCycleTimer();
    TheCycleTimer = std::make_unique<CountingTimer>(kCyclePeriodMs);
    TheCycleTimer->Stop();
  }
  void TearDown() override {
    StopCycleTimer();
    TheCycleTimer.reset();
  }
  Counts counts_;
};

}  // namespace

TEST_F(CycleTimerTest, RegisteredCallbacksRunEveryTick) {
  ASSERT_EQ(RegisterCycleCallback(CountTick, &counts_), 0);
  ASSERT_TRUE(TheCycleTimer->IsRunning());
  EXPECT_EQ(TheCycleTimer->GetInterval(), 100);
  const int registered = Timer().notified;
  ASSERT_TRUE(PumpTicks(3));
  EXPECT_EQ(counts_.ticks, Timer().notified - registered);
  EXPECT_EQ(UnregisterCycleCallback(CountTick), 0);
  const int ticks = counts_.ticks;
  ASSERT_TRUE(PumpTicks(2));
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
  EXPECT_FALSE(TheCycleTimer->IsRunning());
  // Had a tick come after all, it would find the table empty.
  RunCycleCallbacks();
  EXPECT_EQ(counts_.ticks, 0);
  RegisterCycleCallback(CountTick, &counts_);
  const int restarted = Timer().notified;
  ASSERT_TRUE(PumpTicks(1));
  EXPECT_EQ(counts_.ticks, Timer().notified - restarted);
}
