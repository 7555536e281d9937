/*
 * Main window of the crossword program, tying a CrossWord grid to its canvas, word-list panel and
 * menu bar. The framework calls the Create methods to build the panel, canvas and menu bar and to
 * make new or loaded grids. Menu and canvas commands land in the public methods here, which change
 * the grid and then call RefreshGrid or UpdatePanel. UpdatePanel fills the panel and builds the
 * status line from notices formatted by the helpers in the anonymous namespace. Defaults are read
 * again from the ini each time they are needed, and every row and column shown to the user is
 * 1-based.
 */
#include "crossword/app/KestrixFrame.h"

#include <wx/utils.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "crossword/app/GridSizeDlg.h"
#include "crossword/app/KestrixCanvas.h"
#include "crossword/app/KestrixDefaults.h"
#include "crossword/app/KestrixMenuBar.h"
#include "crossword/app/KestrixPanel.h"
#include "crossword/app/OptionsDlg.h"
#include "crossword/app/SymmetryDlg.h"
#include "crossword/model/CrossWord.h"
#include "dictionary/Dictionary.h"
#include "gamecore/Direction.h"
#include "gamecore/TempFile.h"
#include "gamewin/FileBrowser.h"
#include "gamewin/IniFile.h"
#include "gamewin/UserPrompts.h"

namespace {

using LeftOutAnagrams = std::vector<CrossWord::LeftOutAnagram>;

// Both are indexed by Direction for wording and window titles.
constexpr ByDirection<const char*> kWay{{"across", "down"}};
constexpr ByDirection<const char*> kMatchesTitle{{"Across Words", "Down Words"}};

// The question's caption: the menu item's name.
const char* ReflectCaption(Reflection reflection) {
  return reflection == Reflection::Vertically ? "Reflect Vertically" : "Reflect Horizontally";
}

// The anagrams a search left out, named for the status line; "" for none.
wxString AnagramNotice(const LeftOutAnagrams& leftOut) {
  if (leftOut.empty()) return "";
  const CrossWord::LeftOutAnagram& first = leftOut.front();
  // Only the first left-out anagram is named, with its start shown 1-based: row 0, column 4
  // appears as row 1, column 5.
  wxString text = wxString::Format(
      "Anagram %s at row %d, column %d does not fit the word's letters: kept, but left out of "
      "the search",
      kWay[first.dir], first.start.row + 1, first.start.col + 1);
  // The rest are only counted: three left out add " (and 2 more)".
  if (leftOut.size() > 1) text += wxString::Format(" (and %zu more)", leftOut.size() - 1);
  return text;
}

// Concept keys that filter less than they seem to, named for the status
// line, so that a typo is seen; "" for none.
wxString ConceptNotice(const std::vector<ConceptNote>& notes) {
  if (notes.empty()) return "";
  const ConceptNote& first = notes.front();
  wxString text = wxString::Format("Concept keys %s at row %d, column %d: ", kWay[first.word.dir],
                                   first.word.start.row + 1, first.word.start.col + 1) +
                  wxString(first.report.Text());
  if (notes.size() > 1) text += wxString::Format(" (and %zu more words)", notes.size() - 1);
  return text;
}

// The notes of a Solve, with those of a square computation it lacks.
template <typename Note>
std::vector<Note> Merged(std::vector<Note> notes, const std::vector<Note>& more) {
  // Keeps the Solve's notes in order and appends each note of the second list that operator==
  // finds nowhere in the first, so a note in both lists is shown once.
  for (const Note& note : more) {
    if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
  }
  return notes;
}

// The square where a Solve's contradiction began, named for the status line;
// "" for none.
wxString RunOutNotice(const std::optional<RunOutSquare>& runOut) {
  if (!runOut) return "";
  const Square square = runOut->square;
  const wxString text =
      wxString::Format("Contradiction at row %d, column %d: ", square.row + 1, square.col + 1);
  // Either the crossing words at the square share no letter, or one entry through it has no
  // fitting word, named by its direction and 1-based start.
  if (runOut->crossing) return text + "its across and down words share no letter";
  const Square start = runOut->entry.start;
  return text + wxString::Format("no word fits %s from row %d, column %d", kWay[runOut->entry.dir],
                                 start.row + 1, start.col + 1);
}

// The status line's parts, three blanks apart; empty parts left out.
wxString JoinedStatus(std::initializer_list<wxString> parts) {
  // For example, {"Valid choices: AB", "", "Anagram ..."} gives "Valid choices: AB   Anagram ...".
  wxString status;
  for (const wxString& part : parts) {
    if (part.empty()) continue;
    if (!status.empty()) status += "   ";
    status += part;
  }
  return status;
}

}  // namespace

KestrixFrame::KestrixFrame() : ProgramFrame(kKestrixTitle, 650, 600, kKestrixAppName, "*.grd") {}

std::unique_ptr<Game> KestrixFrame::CreateGame() {
  int rows = 0;
  int cols = 0;
  // A cancelled size dialog yields null, and no new grid is made.
  if (!AskGridSize(rows, cols)) return nullptr;
  // The CrossWord constructor takes columns before rows.
  auto grid = std::make_unique<CrossWord>(cols, rows, *TheDictionary);
  // The ini is read again, so a symmetry saved since startup applies to this grid.
  grid->SetSymmetry(KestrixDefaults::Read(IniFile(kKestrixIniFile)).symmetry);
  return grid;
}

// Leaves the stream and failure untouched and returns an empty grid bound to the dictionary;
// ReadGame then fills it from the stream.
std::unique_ptr<Game> KestrixFrame::CreateGameFromFile(std::istream&, LoadFailure&) {
  // CrossWord::Read reads the whole file, its size line included.
  return std::make_unique<CrossWord>(*TheDictionary);
}

LoadFailure KestrixFrame::ReadGame(std::istream& in) { return CurrentGame()->Read(in); }

wxString KestrixFrame::LoadFailureText(LoadFailure failure) const {
  return wxString::FromUTF8(std::string(GridFileLoadText(failure)));
}

GamePanel* KestrixFrame::CreatePanel(int x, int width, int height) {
  panel_ = new KestrixPanel(this, x, width, height);
  return panel_;
}

GameCanvas* KestrixFrame::CreateCanvas(int width, int height) {
  canvas_ = new KestrixCanvas(this, width, height, IniFile(kKestrixIniFile));
  return canvas_;
}

GameMenu* KestrixFrame::CreateMenuBar() {
  // canvas_ is passed in, so this relies on CreateCanvas having run first; otherwise the menu bar
  // gets a null canvas.
  menuBar_ = new KestrixMenuBar(canvas_);
  return menuBar_;
}

bool KestrixFrame::NewGame() { return ShowCurrentGrid(GameFrame::NewGame()); }

bool KestrixFrame::LoadGame() { return ShowCurrentGrid(GameFrame::LoadGame()); }

bool KestrixFrame::ShowCurrentGrid(bool newGrid) {
  // A new grid shows no constraints; its lock items follow the grid.
  if (newGrid) menuBar_->SetConstraintsLabel(false);
  UpdatePanel();
  return newGrid;
}

bool KestrixFrame::AskGridSize(int& rows, int& cols) {
  const KestrixDefaults defaults = KestrixDefaults::Read(IniFile(kKestrixIniFile));
  rows = defaults.rows;
  cols = defaults.cols;
  GridSizeDlg dialog(rows, cols);
  // The dialog edits rows and cols in place, starting from the ini's values.
  return dialog.ShowModal() == GridSizeDlg::kOk;
}

void KestrixFrame::RefreshGrid(bool clearFirst) {
  // The canvas is cleared before the null check, so it is blanked even with no grid open.
  if (clearFirst) canvas_->Clear();
  if (CurrentGame() == nullptr) return;
  UpdatePanel();
  canvas_->Redraw();
}

void KestrixFrame::Solve() {
  CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  {
    // The busy cursor covers only the Solve and is gone before the redraw.
    wxBusyCursor busy;
    grid->Solve();
  }
  RefreshGrid(false);
}

bool KestrixFrame::IsLocked() const {
  const CrossWord* grid = CurrentGame();
  return grid != nullptr && grid->IsLocked();
}

void KestrixFrame::ToggleLock() {
  CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  // The grid's lock and the menu items change together, so the Grid menu always matches the grid.
  if (grid->IsLocked()) {
    grid->Unlock();
    menuBar_->UnlockGridItems();
  } else {
    grid->Lock();
    menuBar_->LockGridItems();
  }
}

void KestrixFrame::UpdatePanel() {
  // The panel is cleared first, so it stays blank unless constraints are on and the cursor square
  // is empty.
  panel_->Clear();
  CrossWord* grid = CurrentGame();
  if (grid == nullptr) {
    SetStatusText("", 0);
    return;
  }
  // A Solve's left-out anagrams and concept notes are shown whether or not constraints are on.
  LeftOutAnagrams leftOut = grid->SolveLeftOutAnagrams();
  std::vector<ConceptNote> concepts = grid->SolveConceptNotes();
  wxString status;
  const Square cursor = grid->Cursor().At();
  if (grid->ConstraintsEnabled() && grid->IsEmpty(cursor.row, cursor.col)) {
    long acrossCount = 0;
    long downCount = 0;
    // ValidChoices computes the cursor square and sets both counts by reference; the matches,
    // counts and notes read below come from that computation.
    const std::string& choices = grid->ValidChoices(cursor.row, cursor.col, acrossCount, downCount);
    status = "Valid choices: " + wxString(choices);
    for (int i = 0; i < KestrixPanel::kShownMatches; ++i) {
      panel_->SetDownMatch(i, wxString(grid->DownMatch(i)));
      panel_->SetAcrossMatch(i, wxString(grid->AcrossMatch(i)));
    }
    panel_->SetAcrossCount(acrossCount);
    panel_->SetDownCount(downCount);
    leftOut = Merged(std::move(leftOut), grid->LeftOutAnagrams());
    concepts = Merged(std::move(concepts), grid->ConceptNotes());
  }
  // Status parts in order: valid choices, the Solve's contradiction, left-out anagrams, concept
  // notes; JoinedStatus drops the empty ones.
  SetStatusText(JoinedStatus({status, RunOutNotice(grid->SolveRunOut()), AnagramNotice(leftOut),
                              ConceptNotice(concepts)}),
                0);
}

void KestrixFrame::ViewMatches(Direction direction) {
  CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  // A box, as the status line goes back to the cursor square at once; a
  // list cut short by a full disk would pass for the whole list.
  const auto report = [&](const std::string& error) {
    Prompts().Message(wxString::FromUTF8(error), kMatchesTitle[direction],
                      wxOK | wxCENTRE | wxICON_ERROR, this);
  };
  TempFile matches;
  if (const std::string error = matches.Create("winkx-matches"); !error.empty()) {
    report(error);
    return;
  }
  // The grid writes to this stream only while it is set, so only this UpdateSquare call fills the
  // file.
  grid->SetMatchFile(&matches.Stream());
  grid->UpdateSquare(grid->Cursor().Row(), grid->Cursor().Col(), direction);
  // Unset before matches goes out of scope, so the grid holds no pointer to a stream that dies at
  // the end of this method.
  grid->SetMatchFile(nullptr);
  // A failed flush is reported rather than showing a list that may be cut short.
  if (const std::string error = matches.Flush(); !error.empty()) {
    report(error);
    return;
  }
  // The browser reads the whole file; it goes when matches does.
  OpenFileBrowser(kMatchesTitle[direction], matches.GetPath());
}

void KestrixFrame::Reflect(Reflection reflection) {
  CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  const int lost = grid->LettersLostBy(reflection);
  if (lost > 0) {
    // Singular wording for exactly one letter; with none lost, the grid is reflected without
    // asking.
    const wxString question =
        lost == 1 ? wxString("1 letter is lost where the reflection puts a block.")
                  : wxString::Format("%d letters are lost where the reflection puts blocks.", lost);
    const int answer =
        Prompts().Message(question + "\n\nReflect anyway?", ReflectCaption(reflection),
                          wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE, this);
    if (answer != wxYES) return;
  }
  grid->Reflect(reflection);
}

void KestrixFrame::AskSymmetry() {
  CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  // The dialog edits a copy of the grid's symmetry. Whatever ShowModal returns, the grid gets the
  // value the dialog left in symmetry.
  GridSymmetry symmetry = grid->Symmetry();
  SymmetryDlg dialog(symmetry);
  dialog.ShowModal();
  grid->SetSymmetry(symmetry);
}

void KestrixFrame::ConfigureOptions() {
  // The dialog calls back with each dictionary it loads, and the open grid switches to it at once.
  OptionsDlg dialog(IniFile(kKestrixIniFile), [this](Dictionary& fresh) { UseDictionary(fresh); });
  dialog.ShowModal();
}

void KestrixFrame::UseDictionary(Dictionary& fresh) {
  CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  {
    wxBusyCursor busy;
    // Rebinding can take a while, hence the busy cursor; the refresh after it redraws with the new
    // dictionary's results.
    grid->SetDictionary(fresh);
  }
  RefreshGrid(false);
}
