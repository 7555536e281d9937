// fuzziniseeds: writes the seed corpus of the settings target into a
// directory: small settings files as the two programs write them (rule
// sets, layouts, pools, strategies, [Misc], [Grid]), and hand edits that the
// readers must bring back into range.
#include <wx/init.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "boardgame/app/VLEditBoard.h"
#include "boardgame/app/VLSettings.h"
#include "boardgame/rules/TileCounts.h"
#include "crossword/app/KestrixDefaults.h"
#include "fuzz/FuzzSupport.h"
#include "gamewin/IniFile.h"

namespace {

namespace fs = std::filesystem;

void Written(const std::string& error, const std::string& what) {
  if (!error.empty()) FuzzFailure("cannot write the seed " + what + ": " + error);
}

template <typename Field>
using KeyOf = std::remove_cvref_t<decltype(std::declval<Field>().key)>;

// A record whose every number and flag is a step off its default, within
// its range, so that a reader taking a key for missing shows.
template <typename Record, typename Table>
Record OffDefaults(const Table& fields) {
  Record record;
  ForEachField(fields, [&](const auto& field) {
    using Key = KeyOf<decltype(field)>;
    const auto& key = field.key;
    if constexpr (std::is_same_v<Key, IntKey>) {
      const int value =
          key.defaultValue < key.maximum ? key.defaultValue + 1 : key.defaultValue - 1;
      SetStoredValue(field, record, value);
    } else if constexpr (std::is_same_v<Key, FlagKey>) {
      SetStoredValue(field, record, !key.defaultValue);
    }
  });
  return record;
}

// Every number of a section just beyond its range, with text after it,
// and every flag a number other than 1 and 0.
template <typename Table>
void WriteBeyondRanges(IniFile& ini, std::string_view section, const Table& fields, bool above) {
  ForEachField(fields, [&](const auto& field) {
    using Key = KeyOf<decltype(field)>;
    const auto& key = field.key;
    std::string text;
    if constexpr (std::is_same_v<Key, IntKey>) {
      text = std::to_string(above ? std::int64_t{key.maximum} + 1 : std::int64_t{key.minimum} - 1);
    } else if constexpr (std::is_same_v<Key, FlagKey>) {
      text = above ? "7" : "-1";
    } else {
      return;
    }
    Written(ini.WriteText(section, key.name, text + "abc"), ini.GetFileName());
  });
}

void WriteOutOfRange(const std::string& path, bool above) {
  IniFile ini(path);
  WriteBeyondRanges(ini, VLKeys::kMisc, VLKeys::kMiscFields, above);
  WriteBeyondRanges(ini, SectionName(VLKeys::kGame, 1), VLKeys::kRuleSetFields, above);
  WriteBeyondRanges(ini, SectionName(VLKeys::kBoard, 1), VLKeys::kBoardFields, above);
  WriteBeyondRanges(ini, SectionName(VLKeys::kStrategy, 1), VLKeys::kStrategyFields, above);
}

// A rule set on a small layout with a pool and a strategy of its own.
void WriteRules(const std::string& path) {
  VLSettings settings{IniFile(path)};
  MiscSettings misc = OffDefaults<MiscSettings>(VLKeys::kMiscFields);
  misc.dictionary = "small.dic";
  Written(settings.WriteMisc(misc), path);
  // Layout 2 and pool 2, as written below.
  RuleSet small = OffDefaults<RuleSet>(VLKeys::kRuleSetFields);
  small.name = "Petit jeu à deux";
  Written(settings.WriteRuleSet(1, small), path);
  Written(settings.Ini().WriteInt(SectionName(VLKeys::kGame, 1), "Strategy0", 3), path);
  VLEditBoard board(settings, 2, {"Small", 9, 7, 5, 4, FirstDirection::Either}, LayoutStart::Plain);
  for (int k = 0; k < 7; ++k) board.SetSquare(k, k, "bcdBCD@"[k]);
  Written(board.Save(settings), path);
}

// The standard rule set and layout.
void WriteStandard(const std::string& path) {
  VLSettings settings{IniFile(path)};
  RuleSet standard;
  standard.name = "Standard";
  Written(settings.WriteRuleSet(1, standard), path);
  const BoardSettings layout{"Standard", 15, 15, 8, 8, FirstDirection::Across};
  Written(VLEditBoard(settings, 1, layout, LayoutStart::Plain).Save(settings), path);
}

void WritePool(const std::string& path) {
  VLSettings settings{IniFile(path)};
  Written(settings.WriteName("Pool1", "Standard"), path);
  Written(settings.WriteLetters("Pool1", VLKeys::Score, DefaultLetterScores), path);
  LetterTable fewer = DefaultLetterCounts;
  for (int& count : fewer) count = (count + 1) / 2;
  Written(settings.WriteLetters("Pool1", VLKeys::Number, fewer), path);
}

void WriteStrategy(const std::string& path) {
  VLSettings settings{IniFile(path)};
  Written(settings.WriteStrategy(1, OffDefaults<Strategy>(VLKeys::kStrategyFields)), path);
  LetterTable weights{};
  weights[4] = -3;
  weights[kBlankIndex] = 12;
  Written(settings.WriteLetters(SectionName(VLKeys::kStrategy, 1), VLKeys::Weight, weights), path);
}

void WriteGrid(const std::string& path) {
  const KestrixDefaults defaults{21, 9, GridSymmetry::Quadrants, "vlmed.dic"};
  IniFile ini(path);
  Written(defaults.Write(ini), path);
}

void WriteText(const fs::path& dir, const std::string& name, std::string_view text) {
  WriteFuzzFile((dir / name).string(), text);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: fuzziniseeds directory\n";
    return 2;
  }
  const wxInitializer wx;
  const fs::path dir = argv[1];
  fs::create_directories(dir);
  WriteRules((dir / "rules.ini").string());
  WriteStandard((dir / "standard.ini").string());
  WritePool((dir / "pool.ini").string());
  WriteStrategy((dir / "strategy.ini").string());
  WriteGrid((dir / "winkx.ini").string());
  WriteOutOfRange((dir / "above.ini").string(), true);
  WriteOutOfRange((dir / "below.ini").string(), false);
  // Values out of range, numbers with text after them, long names, rows
  // longer and shorter than the layout, sections named by big numbers.
  WriteText(dir, "edited.ini",
            "[Misc]\nNumPlayers=9\n[Game1]\nName=" + std::string(80, 'x') +
                "\nBoard=2147483647\nPool=-4\nRackType=7\nRackTiles=0\nStrategy0=12abc\n"
                "[Board2147483647]\nRows=99\nCols=3\nFirstRow=-1\nFirstCol=40\n"
                "Row_1=  aaCaaaaaaaaaaaaaaaaaaaaaa  \nRow_3=b\n"
                "[Pool-4]\nNumberA=-5\nScore_=2147483648\n"
                "[Grid]\nRows=1000\nCols=-3\nSymmetry=5\n");
  WriteText(dir, "names.ini",
            "[Game1]\nName=\n[Game2]\nName=" + std::string(62, 'a') +
                "\xc3\xa9z\n[Board1]\nName=\xe2\x82\xac\n[Pool1]\nName=x\n"
                "[Strategy1]\nAdaptive=0\nMaxLength=-99999999\nWeightZ=100000\n");
  return 0;
}
