#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "boardgame/app/CfgMiscDlg.h"
#include "dictionary/Dictionary.h"
#include "tests/boardgame/app/DialogTestSupport.h"
#include "tests/support/FileEvents.h"

namespace {

struct Controls {
  wxRadioBox* players;
  wxCheckBox* hideRacks;
  wxCheckBox* showRacks;
  wxCheckBox* owners;
  wxTextCtrl* dictionary;
};

Controls ControlsIn(wxDialog& dialog) {
  const auto boxes = ControlsOf<wxCheckBox>(dialog);
  return {ControlsOf<wxRadioBox>(dialog).at(0), boxes.at(0), boxes.at(1), boxes.at(2),
          ControlsOf<wxTextCtrl>(dialog).at(0)};
}

// TheDictionary as the program has it, put back after each test.
class CfgMiscDlgTest : public DialogTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(WriteTestDictionary(dir_.Path("old.dic"), {"CAT", "DOG"}), "");
    ASSERT_EQ(WriteTestDictionary(dir_.Path("new.dic"), {"EMU", "OWL"}), "");
    saved_ = std::move(TheDictionary);
    TheDictionary = std::make_unique<Dictionary>();
    ASSERT_EQ(TheDictionary->Load(dir_.Path("old.dic")), "");
  }
  void TearDown() override { TheDictionary = std::move(saved_); }

  std::unique_ptr<Dictionary> saved_;
};

}  // namespace

// With no [Misc] keys the dialog shows what the program reads: two
// players, racks hidden between moves, computer racks shown, no owner
// colours, "vlmed.dic". Cancel writes nothing.
TEST_F(CfgMiscDlgTest, ShowsTheProgramsDefaultsAndCancelWritesNothing) {
  CfgMiscDlg dialog(settings_, nullptr);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    EXPECT_EQ(shown.GetTitle(), "Game Defaults");
    const Controls c = ControlsIn(shown);
    EXPECT_EQ(c.players->GetLabel(), "Players");
    EXPECT_EQ(Items(*c.players), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(c.players->GetSelection(), 1);
    EXPECT_EQ(c.hideRacks->GetLabel(), "Hide Racks between Moves");
    EXPECT_TRUE(c.hideRacks->GetValue());
    EXPECT_EQ(c.showRacks->GetLabel(), "Show Auto-Player Racks");
    EXPECT_TRUE(c.showRacks->GetValue());
    EXPECT_EQ(c.owners->GetLabel(), "Use Different Colours for Players");
    EXPECT_FALSE(c.owners->GetValue());
    EXPECT_EQ(c.dictionary->GetValue(), "vlmed.dic");
    EXPECT_EQ(Labels(shown), (std::vector<std::string>{"Dictionary"}));
    // Widened to most of the dialog, and still inside it.
    const wxRect field = c.dictionary->GetRect();
    EXPECT_GT(field.width, shown.GetClientSize().x * 2 / 3);
    EXPECT_LE(field.GetRight(), shown.GetClientSize().x);
    ClickButton(shown, "Cancel");
  });
  const Dictionary* before = TheDictionary.get();
  EXPECT_EQ(dialog.ShowModal(), CfgMiscDlg::kCancel);
  EXPECT_EQ(IniText(), "");
  EXPECT_EQ(TheDictionary.get(), before);
}

TEST_F(CfgMiscDlgTest, TitleBarAndEscapeWriteNothing) {
  for (auto* close : {CloseFromTitleBar, PressEscape}) {
    CfgMiscDlg dialog(settings_, nullptr);
    ModalScript script;
    script.Then([close](wxDialog& shown) {
      ControlsIn(shown).owners->SetValue(true);
      close(shown);
    });
    EXPECT_EQ(dialog.ShowModal(), GameDialog::kClosedWithoutButton);
    EXPECT_EQ(IniText(), "");
  }
}

// Guards against OK writing a dictionary that then fails to load (the next
// start would have none). A failed load keeps the old dictionary (and the
// game's), the file and the dialog; a good path then replaces it, the open
// game gets the new one and only then is [Misc] written.
TEST_F(CfgMiscDlgTest, OkLoadsANewDictionaryOnlyWhenItLoads) {
  WithIni("[Misc]\nNumPlayers=3\nShowOwners=1\nDictionary=" + dir_.Path("old.dic") + "\n");
  const std::string before = IniText();
  auto game = MakeQuietGame(*TheDictionary, 2);
  const Dictionary* old = TheDictionary.get();
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxOK, [&] {
    EXPECT_EQ(IniText(), before);
    EXPECT_EQ(TheDictionary.get(), old);
    EXPECT_EQ(&game->GetBoard().GetDictionary(), old);
  });
  ModalScript script;
  script.Then([this](wxDialog& shown) {
    const Controls c = ControlsIn(shown);
    EXPECT_EQ(c.players->GetSelection(), 2);
    EXPECT_TRUE(c.owners->GetValue());
    c.dictionary->ChangeValue(dir_.Path("missing.dic"));
    ClickButton(shown, "OK");
    EXPECT_TRUE(shown.IsModal());
    c.dictionary->ChangeValue(dir_.Path("new.dic"));
    c.hideRacks->SetValue(false);
    ClickButton(shown, "OK");
  });
  CfgMiscDlg dialog(settings_, game.get());
  EXPECT_EQ(dialog.ShowModal(), CfgMiscDlg::kOk);
  ASSERT_EQ(prompts.CountQuestions("message"), 1);
  EXPECT_EQ(prompts.GetQuestions()[0].caption, "Dictionary Load Error");
  EXPECT_FALSE(prompts.GetQuestions()[0].message.empty());
  EXPECT_TRUE(TheDictionary->IsWord("EMU"));
  EXPECT_FALSE(TheDictionary->IsWord("CAT"));
  EXPECT_EQ(&game->GetBoard().GetDictionary(), TheDictionary.get());
  EXPECT_EQ(&game->GetPlayer(1).GetDictionary(), TheDictionary.get());
  const MiscSettings misc = settings_.ReadMisc();
  EXPECT_EQ(misc.dictionary, dir_.Path("new.dic"));
  EXPECT_EQ(misc.numPlayers, 3);
  EXPECT_FALSE(misc.hideRacks);
  EXPECT_TRUE(misc.showRacks);
  EXPECT_TRUE(misc.showOwners);
}

// A player count outside 1-4 is brought into the range it stands for.
TEST_F(CfgMiscDlgTest, APlayerCountOutsideTheOptionsIsKeptToThem) {
  const struct {
    const char* stored;
    int selection;
  } cases[] = {{"0", 0}, {"5", 3}, {"4", 3}, {"x", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    WithIni(std::string("[Misc]\nNumPlayers=") + c.stored + "\nDictionary=" + dir_.Path("old.dic") +
            "\n");
    CfgMiscDlg dialog(settings_, nullptr);
    ModalScript script;
    script.Then([&c](wxDialog& shown) {
      EXPECT_EQ(ControlsIn(shown).players->GetSelection(), c.selection);
      ClickButton(shown, "OK");
    });
    EXPECT_EQ(dialog.ShowModal(), CfgMiscDlg::kOk);
    EXPECT_EQ(settings_.Ini().ReadInt("Misc", "NumPlayers", -1), c.selection + 1);
  }
}

// Cancel after a failed OK leaves the file as it was.
TEST_F(CfgMiscDlgTest, CancelAfterAFailedLoadWritesNothing) {
  WithIni("[Misc]\nDictionary=" + dir_.Path("old.dic") + "\n");
  const std::string before = IniText();
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxOK);
  ModalScript script;
  script.Then([this](wxDialog& shown) {
    ControlsIn(shown).dictionary->ChangeValue(dir_.Path("nosuch.dic"));
    ControlsIn(shown).owners->SetValue(true);
    ClickButton(shown, "OK");
    ClickButton(shown, "Cancel");
  });
  CfgMiscDlg dialog(settings_, nullptr);
  EXPECT_EQ(dialog.ShowModal(), CfgMiscDlg::kCancel);
  EXPECT_EQ(prompts.CountQuestions("message"), 1);
  EXPECT_EQ(IniText(), before);
  EXPECT_TRUE(TheDictionary->IsWord("CAT"));
}

TEST_F(CfgMiscDlgTest, BrowseFillsInTheChosenFile) {
  ScriptedPrompts prompts;
  prompts.AnswerFile(dir_.Path("new.dic")).AnswerFile("");
  CfgMiscDlg dialog(settings_, nullptr);
  ModalScript script;
  script.Then([this](wxDialog& shown) {
    ClickButton(shown, "Browse");
    EXPECT_EQ(ControlsIn(shown).dictionary->GetValue(), dir_.Path("new.dic"));
    ClickButton(shown, "Browse");  // cancelled: the text stays
    EXPECT_EQ(ControlsIn(shown).dictionary->GetValue(), dir_.Path("new.dic"));
    ClickButton(shown, "Cancel");
  });
  dialog.ShowModal();
  ASSERT_EQ(prompts.CountQuestions("file"), 2);
  EXPECT_EQ(prompts.GetQuestions()[0].message, "Select Dictionary");
  EXPECT_EQ(prompts.GetQuestions()[0].caption, "");
  EXPECT_EQ(IniText(), "");
}

// Fault: OK rewrote the file once a key, each time through a moment with
// no file at all. Its keys go to the disk in one save that never takes the
// file away, and the rest of the file stays.
TEST_F(CfgMiscDlgTest, OkWritesItsKeysInOneSave) {
  WithIni("; kept\n[Misc]\nDictionary=" + dir_.Path("old.dic") + "\n");
  FileEvents events(dir_.Path(), kVLIniFile);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    ControlsIn(shown).owners->SetValue(true);
    ClickButton(shown, "OK");
  });
  CfgMiscDlg dialog(settings_, nullptr);
  EXPECT_EQ(dialog.ShowModal(), CfgMiscDlg::kOk);
  const FileEvents::Counts counts = events.Count();
  EXPECT_EQ(counts.replaced, 1);
  EXPECT_EQ(counts.removed, 0);
  EXPECT_TRUE(settings_.ReadMisc().showOwners);
  EXPECT_EQ(IniText().rfind("; kept\n[Misc]\n", 0), 0u) << IniText();
}

// Faults: OK put a file of its own in the place of a linked ini, and wrote
// over a write-protected one without a word. The link stays and the file
// it names gets the values; a file of mode 0444 (which holds for root too)
// is refused with the cause, and stays as it was.
TEST_F(CfgMiscDlgTest, OkKeepsALinkAndRefusesAWriteProtectedFile) {
  const std::string real = dir_.Path("real.ini");
  WriteBytes(real, "[Misc]\nDictionary=" + dir_.Path("old.dic") + "\n");
  ASSERT_EQ(symlink("real.ini", dir_.Path(kVLIniFile).c_str()), 0);
  const auto okWithOwners = [](bool owners) {
    return [owners](wxDialog& shown) {
      ControlsIn(shown).owners->SetValue(owners);
      ClickButton(shown, "OK");
    };
  };
  {
    ModalScript script;
    script.Then(okWithOwners(true));
    CfgMiscDlg dialog(settings_, nullptr);
    EXPECT_EQ(dialog.ShowModal(), CfgMiscDlg::kOk);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.Path(kVLIniFile)));
  EXPECT_NE(ReadBytes(real).find("ShowOwners=1\n"), std::string::npos) << ReadBytes(real);

  ASSERT_EQ(chmod(real.c_str(), 0444), 0);
  const std::string before = ReadBytes(real);
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxOK);
  ModalScript script;
  script.Then(okWithOwners(false));
  CfgMiscDlg dialog(settings_, nullptr);
  EXPECT_EQ(dialog.ShowModal(), CfgMiscDlg::kOk);
  ASSERT_EQ(prompts.CountQuestions("message"), 1);
  const ScriptedPrompts::Question& question = prompts.GetQuestions()[0];
  EXPECT_EQ(question.caption, "Save failed");
  EXPECT_TRUE(question.message.Contains("Permission denied")) << question.message;
  EXPECT_TRUE(question.message.Contains(kVLIniFile)) << question.message;
  EXPECT_EQ(ReadBytes(real), before);
  EXPECT_TRUE(settings_.ReadMisc().showOwners);
}
