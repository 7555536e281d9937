/*
 * Drives the program's real main frame for the GUI tests: SetUp swaps in a dictionary of kWords
 * and opens the frame, and the helpers feed it menu, key and mouse events directly, with modal
 * dialogs answered by scripts queued beforehand. TearDown closes the frame and puts the earlier
 * dictionary back.
 */
#include "tests/crossword/app/KestrixFixture.h"

#include <wx/slider.h>

#include "crossword/app/KestrixApp.h"
#include "gamewin/DictionarySwap.h"

const std::vector<std::string> KestrixFixture::kWords = {
    "ACT", "ART", "CAR", "CAT", "COT", "DOG", "RAT", "TAR", "TOT", "CART", "CARTS", "OCTOPUS"};

void KestrixFixture::SetUp() {
  // The replaced dictionary is kept so TearDown can restore it.
  oldDictionary_ = ReplaceDictionary(MakeTestDictionary(kWords));
  frame_ = KestrixApp::OpenMainFrame();
  frame_->SetClientSize(650, 560);
  // Waits until the frame is shown, so sizes and snapshots are real.
  PumpUntil([this] { return frame_->IsShownOnScreen(); });
  PumpEvents(20);
}

void KestrixFixture::TearDown() {
  // frame_ is a weak reference, so it is null if a test already destroyed the frame.
  if (frame_) frame_->Close(true);
  PumpEvents(10);
  ReplaceDictionary(std::move(oldDictionary_));
}

void KestrixFixture::Command(int id) {
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(frame_.get());
  frame_->ProcessWindowEvent(event);
}

void KestrixFixture::NewGrid(int rows, int cols) {
  ModalScript script;
  // The answer is queued before Command because the modal dialog shows during it.
  script.Then([rows, cols](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Grid Size");
    const std::vector<wxSlider*> sliders = ControlsOf<wxSlider>(dialog);
    ASSERT_EQ(sliders.size(), 2u);
    sliders[0]->SetValue(rows);
    sliders[1]->SetValue(cols);
    ClickButton(dialog, "OK");
  });
  Command(GameMenu::kNewGame);
  ASSERT_EQ(script.CountShown(), 1);
}

void KestrixFixture::NewGridOf(const std::vector<std::string>& rows) {
  NewGrid(7, 7);
  CrossWord& grid = Grid();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t col = 0; col < rows[row].size(); ++col) {
      grid.ApplyCode(static_cast<int>(row), static_cast<int>(col), rows[row][col]);
    }
  }
  // Codes go in one square at a time, then the constraints are reset and the whole grid is redrawn
  // so the canvas matches.
  grid.ResetConstraints(true, true);
  frame_->RefreshGrid(true);
}

void KestrixFixture::Key(int keyCode) {
  wxKeyEvent event(wxEVT_CHAR);
  event.m_keyCode = keyCode;
  event.SetEventObject(&Canvas());
  Canvas().ProcessWindowEvent(event);
}

void KestrixFixture::Click(int row, int col, bool right) {
  const wxPoint centre = Canvas().CellCentre(row, col);
  ClickAt(centre.x, centre.y, right);
}

void KestrixFixture::ClickAt(int x, int y, bool right) {
  for (const wxEventType type :
       {right ? wxEVT_RIGHT_DOWN : wxEVT_LEFT_DOWN, right ? wxEVT_RIGHT_UP : wxEVT_LEFT_UP}) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(&Canvas());
    Canvas().ProcessWindowEvent(event);
  }
}

CrossWord& KestrixFixture::Grid() const {
  CrossWord* grid = frame_->CurrentGame();
  // Throws rather than returning null, so a test that reaches for an absent grid fails.
  if (grid == nullptr) throw std::logic_error("no grid");
  return *grid;
}

wxString KestrixFixture::Status() const { return frame_->GetStatusBar()->GetStatusText(0); }
