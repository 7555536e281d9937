// The list of best candidates: Add, Sort and Next.
#include <gtest/gtest.h>

#include <string>

#include "boardgame/rules/HintGroup.h"

namespace {

// Produces distinct words such as "W0" or "W12", so entries can be told apart by Word().
std::string Name(int number) {
  std::string name = "W";
  name += std::to_string(number);
  return name;
}

void AddValue(HintGroup& group, const std::string& word, int value) {
  // Every entry goes on square (1,1) Across with a null pattern, and its score is twice its value:
  // value 11 gives score 22.
  group.Add(word.c_str(), nullptr, {{1, 1}, Direction::Across}, value * 2, value);
}

// Joins the entry values in list order, separated by spaces, such as "5 7 3 9 4". An empty group
// gives "".
std::string Values(const HintGroup& group) {
  std::string text;
  for (int i = 0; i < group.Count(); ++i) {
    if (!text.empty()) text += ' ';
    text += std::to_string(group.Entry(i).value);
  }
  return text;
}

}  // namespace

TEST(HintGroupTest, ThresholdIsTheLowestBeforeTheLatestAdd) {
  HintGroup group;
  EXPECT_EQ(group.Count(), 0);
  EXPECT_EQ(group.Threshold(), 0);
  const struct {
    int value;
    int threshold;  // after the Add
  } steps[] = {{5, 0}, {7, 5}, {3, 5}, {9, 3}, {4, 3}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.value);
    AddValue(group, Name(step.value), step.value);
    EXPECT_EQ(group.Threshold(), step.threshold);
  }
  EXPECT_EQ(Values(group), "5 7 3 9 4");
  // A value equal to the threshold 3 qualifies; 2, below it, does not.
  EXPECT_TRUE(group.Qualifies(3));
  EXPECT_FALSE(group.Qualifies(2));
  group.Clear();
  EXPECT_EQ(group.Count(), 0);
  EXPECT_EQ(group.Threshold(), 0);
}

TEST(HintGroupTest, FullListReplacesTheFirstLowest) {
  HintGroup group;
  for (int i = 0; i < HintGroup::kCapacity; ++i) AddValue(group, Name(i), 10 + i % 3);
  // Values 10 11 12 10 11 12 ...: the lowest is 10, first at entry 0.
  AddValue(group, "NEW", 10);
  EXPECT_EQ(group.Entry(0).Word(), "W0") << "equal to the lowest: not added";
  // 11 beats the lowest value 10, so it replaces entry 0, the first 10. Its pattern is empty
  // because AddValue passes nullptr.
  AddValue(group, "NEW", 11);
  EXPECT_EQ(group.Entry(0).Word(), "NEW");
  EXPECT_EQ(group.Entry(0).value, 11);
  EXPECT_EQ(group.Entry(0).score, 22);
  EXPECT_EQ(group.Entry(0).Pattern(), "");
  // With entry 0 now 11, the first remaining 10 is entry 3 in the pattern 10 11 12 10, so NEXT
  // lands there and the count stays at capacity.
  AddValue(group, "NEXT", 30);
  EXPECT_EQ(group.Entry(3).Word(), "NEXT") << "the next 10";
  EXPECT_EQ(group.Count(), HintGroup::kCapacity);
}

TEST(HintGroupTest, FullListKeepsTheSameWordOfEqualValue) {
  HintGroup group;
  for (int i = 0; i < HintGroup::kCapacity; ++i) AddValue(group, Name(i), 10 + i);
  AddValue(group, "W15", 25);  // W15 is listed with 25
  EXPECT_EQ(group.Entry(0).Word(), "W0");
  // W15 is already listed with 25, so 24 does not enter, even though it is above the lowest 10.
  AddValue(group, "W15", 24);
  EXPECT_EQ(group.Entry(0).Word(), "W0");
  AddValue(group, "W15", 26);
  EXPECT_EQ(group.Entry(0).Word(), "W15") << "a higher value enters";
}

TEST(HintGroupTest, SortExchangesOnlyGreaterValues) {
  HintGroup group;
  AddValue(group, "W0", 3);
  AddValue(group, "W1", 1);
  AddValue(group, "W2", 2);
  AddValue(group, "W3", 1);
  // Sort orders values ascending and never swaps equal ones, so W1 stays ahead of W3 as added.
  group.Sort();
  EXPECT_EQ(Values(group), "1 1 2 3");
  EXPECT_EQ(group.Entry(0).Word(), "W1");
  EXPECT_EQ(group.Entry(1).Word(), "W3");
  EXPECT_EQ(group.Entry(2).Word(), "W2");
  EXPECT_EQ(group.Entry(3).Word(), "W0");
}

TEST(HintGroupTest, NextStepsDownAndWraps) {
  HintGroup group;
  AddValue(group, "LOW", 1);
  AddValue(group, "MID", 2);
  AddValue(group, "TOP", 3);
  group.Sort();
  Move move;
  const char* expected[] = {"TOP", "MID", "LOW", "TOP"};
  for (const char* word : expected) {
    // Next begins at the last, highest entry and steps toward entry 0, then wraps to the top. The
    // fourth call gives TOP again, with value 3 and score 6.
    group.Next(move);
    EXPECT_EQ(move.Word(), word);
  }
  EXPECT_EQ(move.value, 3);
  EXPECT_EQ(move.score, 6);
  // Clear keeps the cursor: the next list starts where this one stopped.
  group.Clear();
  AddValue(group, "A", 1);
  AddValue(group, "B", 2);
  AddValue(group, "C", 3);
  // The last walk stopped on entry 2. The new list is unsorted, so stepping down reaches entry 1,
  // which holds B.
  group.Next(move);
  EXPECT_EQ(move.Word(), "B");
}
