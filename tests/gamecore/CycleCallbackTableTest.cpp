#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamecore/CycleCallbackTable.h"

namespace {

// What the callbacks of one test did, in order.
struct Journal {
  CycleCallbackTable table;
  std::vector<std::string> calls;
  int depth = 0;
  int maxDepth = 0;
};

// The data word of a registration: the journal and a name for the call.
struct Tag {
  Journal* journal;
  std::string name;
};

void Record(void* data) {
  auto* tag = static_cast<Tag*>(data);
  tag->journal->calls.push_back(tag->name);
}

void RecordOther(void* data) { Record(data); }

void UnregisterSelf(void* data) {
  Record(data);
  static_cast<Tag*>(data)->journal->table.Unregister(UnregisterSelf);
}

// Stands for a callback that opens a message box: ticks arrive inside it.
void TickInside(void* data) {
  auto* tag = static_cast<Tag*>(data);
  Journal& journal = *tag->journal;
  Record(data);
  journal.maxDepth = std::max(journal.maxDepth, ++journal.depth);
  journal.table.RunAll();
  EXPECT_EQ(journal.table.Run(TickInside), -1);
  EXPECT_EQ(journal.table.Run(RecordOther), 0);
  --journal.depth;
}

}  // namespace

// Guards against a full table silently dropping or overwriting entries.
TEST(CycleCallbackTable, NinthRegistrationFailsAndFreedEntryIsReused) {
  Journal journal;
  std::vector<Tag> tags;
  for (int i = 0; i < CycleCallbackTable::kSize + 1; ++i)
    tags.push_back({&journal, std::to_string(i)});
  for (int i = 0; i < CycleCallbackTable::kSize; ++i) {
    EXPECT_EQ(journal.table.Register(i == 3 ? RecordOther : Record, &tags[i]), 0);
  }
  EXPECT_EQ(journal.table.Register(Record, &tags[8]), -1);
  EXPECT_EQ(journal.table.CountRegistered(), 8);

  EXPECT_EQ(journal.table.Unregister(RecordOther), 0);
  EXPECT_EQ(journal.table.Register(Record, &tags[8]), 0);
  journal.table.RunAll();
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"0", "1", "2", "8", "4", "5", "6", "7"}));
}

TEST(CycleCallbackTable, UnregisterFreesOnlyTheFirstEntryOfAFunction) {
  Journal journal;
  Tag first{&journal, "first"};
  Tag second{&journal, "second"};
  journal.table.Register(Record, &first);
  journal.table.Register(Record, &second);
  EXPECT_EQ(journal.table.Unregister(Record), 0);
  journal.table.RunAll();
  EXPECT_EQ(journal.calls, std::vector<std::string>{"second"});
  EXPECT_EQ(journal.table.Unregister(Record), 0);
  EXPECT_EQ(journal.table.Unregister(Record), -1);
}

TEST(CycleCallbackTable, RunCallsTheFirstEntryOnceWithItsData) {
  Journal journal;
  Tag first{&journal, "first"};
  Tag second{&journal, "second"};
  journal.table.Register(Record, &first);
  journal.table.Register(Record, &second);
  EXPECT_EQ(journal.table.Run(Record), 0);
  EXPECT_EQ(journal.table.Run(RecordOther), -1);
  EXPECT_EQ(journal.calls, std::vector<std::string>{"first"});
}

// A callback that ends itself (a finished background search) must not
// stop the walk or run twice.
TEST(CycleCallbackTable, CallbackMayUnregisterItselfDuringATick) {
  Journal journal;
  Tag self{&journal, "self"};
  Tag after{&journal, "after"};
  journal.table.Register(UnregisterSelf, &self);
  journal.table.Register(Record, &after);
  journal.table.RunAll();
  journal.table.RunAll();
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"self", "after", "after"}));
  EXPECT_EQ(journal.table.CountRegistered(), 1);
}

// A tick arriving while a callback waits in a message box must not run the
// callbacks again; a pending search may still be finished from inside.
TEST(CycleCallbackTable, TicksInsideACallbackAreSkipped) {
  Journal journal;
  Tag inside{&journal, "inside"};
  Tag other{&journal, "other"};
  journal.table.Register(TickInside, &inside);
  journal.table.Register(RecordOther, &other);
  journal.table.RunAll();
  EXPECT_EQ(journal.maxDepth, 1);
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"inside", "other", "other"}));
  EXPECT_FALSE(journal.table.IsRunning());
}

TEST(CycleCallbackTable, ClearEmptiesEveryEntry) {
  Journal journal;
  Tag tag{&journal, "x"};
  journal.table.Register(Record, &tag);
  journal.table.Clear();
  journal.table.RunAll();
  EXPECT_TRUE(journal.calls.empty());
  EXPECT_EQ(journal.table.CountRegistered(), 0);
}
