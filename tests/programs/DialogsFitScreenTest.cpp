// Every dialog of both programs, opened on a 1024 x 768 screen: a dialog
// taller than the screen hides its Save and Done buttons below its edge.
// With DIALOG_SHOTS set to a directory, a picture of each dialog goes there.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/weakref.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boardgame/app/CfgBoardDlg.h"
#include "boardgame/app/CfgGameDlg.h"
#include "boardgame/app/CfgMiscDlg.h"
#include "boardgame/app/CfgPoolDlg.h"
#include "boardgame/app/CfgStrategyDlg.h"
#include "boardgame/app/EditSquareDlg.h"
#include "boardgame/app/GetGameDlg.h"
#include "boardgame/app/ShowPoolDlg.h"
#include "boardgame/app/VLFrame.h"
#include "boardgame/rules/DefaultRules.h"
#include "boardgame/rules/LetterPool.h"
#include "crossword/app/GridSizeDlg.h"
#include "crossword/app/KestrixDefaults.h"
#include "crossword/app/KestrixFrame.h"
#include "crossword/app/OptionsDlg.h"
#include "crossword/app/SquareFlagDlg.h"
#include "crossword/app/SymmetryDlg.h"
#include "crossword/app/WordFlagDlg.h"
#include "crossword/model/CrossWord.h"
#include "gamecore/ConsultSearch.h"
#include "gamewin/ConfigureColoursDlg.h"
#include "gamewin/ConsultDlg.h"
#include "gamewin/GameCanvas.h"
#include "gamewin/SearchProgressDlg.h"
#include "tests/gamewin/GuiTest.h"
#include "tests/gamewin/Screenshot.h"
#include "tests/support/TestDictionary.h"

namespace {

// A desktop's title bar and task bar take about this much of the height.
constexpr int kDesktopRoom = 40;

// What the dialogs are made from: both programs' frames (their canvases
// for the colour dialogs), a grid, a pool, a search, in a directory of the
// test's own.
class Programs {
 public:
  // Each frame is made and given its children, then events are pumped until both are shown on
  // screen, so the colour dialogs get canvases that exist and every dialog opens beside frames
  // that are mapped.
  Programs() {
    board_ = new VLFrame;
    board_->CreateChildren();
    crossword_ = new KestrixFrame;
    crossword_->CreateChildren();
    PumpUntil([this] { return board_->IsShownOnScreen() && crossword_->IsShownOnScreen(); });
  }
  // The frames are held by weak references, so a frame already destroyed leaves a null reference
  // and is skipped; the pumped events let the pending destruction run while the working directory
  // is still the test's own.
  ~Programs() {
    if (board_) board_->Destroy();
    if (crossword_) crossword_->Destroy();
    PumpEvents(10);
  }

  // Members are built in the order declared: the directory comes before the working directory that
  // is set to it, and the dictionary before the grid and search that use it, which are also
  // destroyed first.
  TempDir dir_;
  ScopedWorkingDirectory cwd_{dir_.Path()};
  // Three words, so the crossword grid and the consult search have something to look up.
  std::unique_ptr<Dictionary> dictionary_ = MakeTestDictionary({"ACT", "CAT", "TAC"});
  // A weak reference becomes null once its frame is destroyed, which the destructor relies on.
  wxWeakRef<VLFrame> board_;
  wxWeakRef<KestrixFrame> crossword_;
  CrossWord grid_{5, 5, *dictionary_};
  LetterPool pool_{&DefaultLetterCounts, &DefaultLetterScores};
  // Held here, in the object that outlives every dialog the cases make from it.
  int rows_ = 15;
  int cols_ = 15;
  GridSymmetry symmetry_ = GridSymmetry::None;
  // Set only by the "Searching" case; each call replaces it, and it stays alive for as long as the
  // progress dialog made from it.
  std::unique_ptr<ConsultSearch> search_;
};

using MakeDialog = std::function<std::unique_ptr<wxDialog>(Programs&)>;

// The name appears in failure traces and names the picture file.
struct DialogCase {
  const char* name;
  MakeDialog make;
};

// Forwards the arguments to the dialog's constructor and hands it back as a plain wxDialog, so
// that lambdas making different dialog types share one return type.
template <typename Dialog, typename... Args>
std::unique_ptr<wxDialog> Make(Args&&... args) {
  return std::make_unique<Dialog>(std::forward<Args>(args)...);
}

// Built once; each lambda makes its dialog only when the test calls it, after the frames exist.
const std::vector<DialogCase>& Cases() {
  static const std::vector<DialogCase> cases{
      // The board game.
      {"Choose Game", [](Programs&) { return Make<GetGameDlg>(VLSettings(), 1, 2); }},
      {"Game Defaults", [](Programs&) { return Make<CfgMiscDlg>(VLSettings(), nullptr); }},
      {"Configure Games", [](Programs&) { return Make<CfgGameDlg>(VLSettings(), 1); }},
      {"Board Layouts", [](Programs&) { return Make<CfgBoardDlg>(VLSettings()); }},
      {"Edit Square", [](Programs&) { return Make<EditSquareDlg>('.'); }},
      {"Pool counts",
       [](Programs&) {
         // Counts from 0 to 99, starting from the default counts.
         return Make<CfgPoolDlg>(VLSettings(), "Configure Pool Size", VLKeys::kPool, 1,
                                 VLKeys::Number, CfgPoolDlg::Range{0, 99}, DefaultLetterCounts);
       }},
      {"Letter scores",
       [](Programs&) {
         return Make<CfgPoolDlg>(VLSettings(), "Configure Letter Scores", VLKeys::kPool, 1,
                                 VLKeys::Score, CfgPoolDlg::Range{0, 50}, DefaultLetterScores);
       }},
      {"Letter weights",
       [](Programs&) {
         // Weights from -10 to 10, with no defaults to start from.
         return Make<CfgPoolDlg>(VLSettings(), "Configure Letter Weights", VLKeys::kStrategy, 1,
                                 VLKeys::Weight, CfgPoolDlg::Range{-10, 10}, std::nullopt);
       }},
      {"Strategy", [](Programs&) { return Make<CfgStrategyDlg>(VLSettings(), nullptr, 0); }},
      {"Pool contents",
       [](Programs& p) { return Make<ShowPoolDlg>(p.pool_, ShowPoolDlg::Form::Contents); }},
      {"Choose Tiles",
       [](Programs& p) { return Make<ShowPoolDlg>(p.pool_, ShowPoolDlg::Form::ChooseTiles); }},
      {"Board game colours",
       [](Programs& p) {
         // Dereferences the weak reference, so the board frame must still be alive.
         return Make<ConfigureColoursDlg>(*p.board_->GetCanvas(), IniFile(kVLIniFile));
       }},
      // The crossword program.
      {"Grid Size", [](Programs& p) { return Make<GridSizeDlg>(p.rows_, p.cols_); }},
      {"Default Options",
       [](Programs&) { return Make<OptionsDlg>(IniFile(kKestrixIniFile), [](Dictionary&) {}); }},
      {"Grid Symmetry", [](Programs& p) { return Make<SymmetryDlg>(p.symmetry_); }},
      {"Square settings", [](Programs& p) { return Make<SquareFlagDlg>(p.grid_, 0, 0); }},
      {"Clue settings", [](Programs& p) { return Make<WordFlagDlg>(p.grid_, 0, 0); }},
      {"Crossword colours",
       [](Programs& p) {
         return Make<ConfigureColoursDlg>(*p.crossword_->GetCanvas(), IniFile(kKestrixIniFile));
       }},
      // Both.
      {"Consult", [](Programs&) { return Make<ConsultDlg>(IniFile(kKestrixIniFile)); }},
      {"Searching",
       [](Programs& p) {
         // The pattern "CAT" is one of the dictionary's words.
         std::string error;
         ConsultQuery query;
         query.pattern = "CAT";
         p.search_ = ConsultSearch::Create(*p.dictionary_, query, error);
         // The dialog is given the search held in Programs.
         return Make<SearchProgressDlg>(*p.search_);
       }},
  };
  return cases;
}

// Opens each dialog in the order listed, checks it against the screen and its controls against its
// own client area, then destroys it before opening the next.
TEST(DialogsFitScreen, EveryDialogOfBothProgramsFitsA1024By768Screen) {
  // The client area leaves out desktop panels; it must be exactly 1024 x 768, or the figures below
  // mean nothing.
  const wxRect screen = wxDisplay(0U).GetClientArea();
  ASSERT_EQ(screen.GetSize(), wxSize(1024, 768)) << "run on a 1024 x 768 screen";
  Programs programs;
  for (const DialogCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<wxDialog> dialog = c.make(programs);
    dialog->Show();
    // An assertion here ends the whole test at the first dialog that never appears.
    ASSERT_TRUE(PumpUntil([&] { return dialog->IsShownOnScreen(); }));
    // Lets the dialog finish its layout before its rectangle is read.
    PumpEvents(20);
    const wxRect rect = dialog->GetScreenRect();
    EXPECT_TRUE(screen.Contains(rect))
        << "at " << rect.x << "," << rect.y << " size " << rect.width << " x " << rect.height;
    // At most 768 - 40 = 728 pixels high, leaving room for a title bar and a task bar.
    EXPECT_LE(rect.height, screen.height - kDesktopRoom);
    // Every control within the dialog, in its client coordinates.
    const wxRect client(wxPoint(0, 0), dialog->GetClientSize());
    int buttons = 0;
    for (wxWindow* control : dialog->GetChildren()) {
      // Nested top-level windows and hidden controls are not laid out in this dialog, so they are
      // skipped.
      if (control->IsTopLevel() || !control->IsShown()) continue;
      // The count must be above zero, since a dialog without buttons cannot be saved or dismissed.
      buttons += dynamic_cast<wxButton*>(control) != nullptr ? 1 : 0;
      const wxRect at = control->GetRect();
      EXPECT_TRUE(client.Contains(at))
          << control->GetClassInfo()->GetClassName() << " \"" << control->GetLabel() << "\" at "
          << at.x << "," << at.y << " size " << at.width << " x " << at.height << " in " << client.x
          << "," << client.y << " size " << client.width << " x " << client.height;
    }
    EXPECT_GT(buttons, 0);
    // The picture is named after the case, e.g. "<dir>/Grid Size.png", after a longer pump so that
    // the dialog is fully painted.
    if (const char* shots = std::getenv("DIALOG_SHOTS")) {
      PumpEvents(300);
      SaveWindowShot(*dialog, wxString(shots) + "/" + c.name + ".png", ShotArea::Client);
    }
    // Hiding, destroying and pumping before the next case keep only one dialog on the screen at a
    // time.
    dialog->Hide();
    dialog.reset();
    PumpEvents(10);
  }
}

}  // namespace
