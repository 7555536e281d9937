// Fuzz target: a *.grd file loaded on the small dictionary, then Solve,
// ValidChoices and a save to a temporary file. A loaded grid must save
// lines that load back the same, Solve must not change what is saved, and
// both solver modes must leave the same letters.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "crossword/model/CrossWord.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Solving costs grow with the squares; larger grids (the reader takes up
// to 255 x 255) are only read and saved, which keeps the runs fast.
constexpr int kMostSolvedSquares = 40 * 40;

std::string SavedText(CrossWord& grid) {
  std::ostringstream out;
  grid.Save(out);
  return out.str();
}

void LoadText(CrossWord& grid, const std::string& text) {
  std::istringstream in(text);
  if (grid.Load(in) != 0) FuzzFailure("a saved grid does not load:\n" + text);
}

void CheckSameSolution(const CrossWord& cached, const CrossWord& walked) {
  for (int row = 0; row < cached.GetRows(); ++row) {
    for (int col = 0; col < cached.GetCols(); ++col) {
      if (cached.Letter(row, col) != walked.Letter(row, col) ||
          cached.Candidates(row, col) != walked.Candidates(row, col))
        FuzzFailure("the solver modes disagree at a square");
    }
  }
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Dictionary& dictionary = SmallDictionary();
  CrossWord grid(dictionary);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  if (grid.Load(in) != 0) return 0;
  const std::string saved = SavedText(grid);
  CrossWord again(dictionary);
  LoadText(again, saved);
  if (SavedText(again) != saved) FuzzFailure("a saved grid loads as another:\n" + saved);
  if (grid.GetRows() * grid.GetCols() <= kMostSolvedSquares) {
    grid.Solve();
    again.Solve(SolveMode::Walk);
    CheckSameSolution(grid, again);
    long across = 0;
    long down = 0;
    grid.ValidChoices(grid.GetRows() / 2, grid.GetCols() / 2, across, down);
    grid.ValidChoices(0, 0, across, down);
  }
  static const std::string path = FuzzPath("output.grd");
  if (!grid.SaveFile(path).empty()) FuzzFailure("a grid could not be saved");
  if (FileText(path) != saved) FuzzFailure("the grid file differs from the grid read:\n" + saved);
  return 0;
}
