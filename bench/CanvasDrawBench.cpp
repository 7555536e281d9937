// The grid canvas's drawing in the real programs' frames on an X server:
// a grid or game loaded and painted for the first time, and the frame
// resized and painted again, for crossword grids of 100 x 100 and
// 255 x 255 letters and the board game's board; and one letter typed into
// the grid and painted. CPU time of the GUI thread
// per case, so other programs on the machine count little. Run it on a
// virtual X server from anywhere:
//   tests/gamewin/RunUnderXvfb.sh build/run/canvas_draw_bench
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/log.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/ThreadCpuTime.h"
#include "boardgame/app/VLApp.h"
#include "boardgame/app/VLCanvas.h"
#include "boardgame/app/VLFrame.h"
#include "crossword/app/KestrixApp.h"
#include "crossword/app/KestrixCanvas.h"
#include "crossword/app/KestrixFrame.h"
#include "gamewin/GameCanvas.h"
#include "tests/gamewin/FilePrompts.h"

namespace {

// Runs the event loop until nothing is pending, paints included.
void Settle(wxWindow& window) {
  for (int round = 0; round < 20; ++round) {
    window.Update();
    wxTheApp->Yield(true);
    if (!wxTheApp->Pending()) break;
  }
}

// Closes the frame as the program does, so that no callback of its (the
// board game's computer turns) outlives it.
void Close(wxFrame& frame) {
  frame.Close(true);
  wxTheApp->Yield(true);
}

// A size x size grid full of letters, every row a different shift of the
// alphabet, as a grid file.
std::string LetterGridFile(int size) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("canvasbench-" + std::to_string(size) + ".grd"))
          .string();
  std::ofstream out(path);
  out << size << " " << size << "\n";
  for (int row = 0; row < size; ++row) {
    for (int col = 0; col < size; ++col) out << static_cast<char>('A' + (row + col) % 26);
    out << "\n";
  }
  return path;
}

// HEARTS across the middle, and the second player's rack to draw.
std::string BoardGameFile() {
  const std::string path = (std::filesystem::temp_directory_path() / "canvasbench.gam").string();
  std::ofstream(path) << "1 2\n0 IAEHRST_\n0 IDEILNOR\n1 AHDHEARTS 63 26,TEQONIA\n";
  return path;
}

// Loads the file into the frame and paints it; the CPU time of both.
template <class Frame>
double LoadAndPaint(Frame& frame, const std::string& path) {
  const FilePrompts prompts(path, wxYES);
  const double start = ThreadCpuMs();
  frame.LoadGame();
  Settle(frame);
  return ThreadCpuMs() - start;
}

// Resizes the frame and waits until the canvas has its new size and is
// painted; the CPU time.
double ResizeAndPaint(wxFrame& frame, GameCanvas& canvas, wxSize size) {
  const wxSize before = canvas.GetSize();
  const double start = ThreadCpuMs();
  frame.SetSize(size);
  for (int round = 0; round < 200 && canvas.GetSize() == before; ++round) {
    wxTheApp->Yield(true);
  }
  Settle(frame);
  return ThreadCpuMs() - start;
}

const wxSize kSizes[] = {{900, 800}, {650, 600}};

KestrixFrame* OpenKestrix(benchmark::State& state) {
  if (const std::string error = KestrixApp::LoadDictionary(); !error.empty()) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  KestrixFrame* frame = KestrixApp::OpenMainFrame();
  frame->SetSize(kSizes[1]);
  Settle(*frame);
  return frame;
}

void BM_CrosswordLoadAndPaint(benchmark::State& state) {
  KestrixFrame* frame = OpenKestrix(state);
  if (frame == nullptr) return;
  const std::string path = LetterGridFile(static_cast<int>(state.range(0)));
  for (auto _ : state) state.SetIterationTime(LoadAndPaint(*frame, path) / 1e3);
  Close(*frame);
}

void BM_CrosswordResizeAndPaint(benchmark::State& state) {
  KestrixFrame* frame = OpenKestrix(state);
  if (frame == nullptr) return;
  LoadAndPaint(*frame, LetterGridFile(static_cast<int>(state.range(0))));
  int turn = 0;
  for (auto _ : state) {
    state.SetIterationTime(ResizeAndPaint(*frame, *frame->GetKestrixCanvas(), kSizes[turn]) / 1e3);
    turn = 1 - turn;
  }
  Close(*frame);
}

// Types one letter into the grid and waits until it is painted; the CPU
// time.
double TypeAndPaint(wxFrame& frame, GameCanvas& canvas, char letter) {
  const double start = ThreadCpuMs();
  wxKeyEvent event(wxEVT_CHAR);
  event.m_keyCode = letter;
  event.SetEventObject(&canvas);
  canvas.ProcessWindowEvent(event);
  Settle(frame);
  return ThreadCpuMs() - start;
}

void BM_CrosswordTypeLetter(benchmark::State& state) {
  KestrixFrame* frame = OpenKestrix(state);
  if (frame == nullptr) return;
  LoadAndPaint(*frame, LetterGridFile(static_cast<int>(state.range(0))));
  char letter = 'A';
  for (auto _ : state) {
    state.SetIterationTime(TypeAndPaint(*frame, *frame->GetKestrixCanvas(), letter) / 1e3);
    letter = letter == 'Z' ? 'A' : static_cast<char>(letter + 1);
  }
  Close(*frame);
}

VLFrame* OpenBoardGame() {
  VLFrame* frame = VLApp::StartUp();
  frame->SetSize(kSizes[1]);
  Settle(*frame);
  return frame;
}

void BM_BoardGameLoadAndPaint(benchmark::State& state) {
  VLFrame* frame = OpenBoardGame();
  const std::string path = BoardGameFile();
  for (auto _ : state) state.SetIterationTime(LoadAndPaint(*frame, path) / 1e3);
  Close(*frame);
}

void BM_BoardGameResizeAndPaint(benchmark::State& state) {
  VLFrame* frame = OpenBoardGame();
  LoadAndPaint(*frame, BoardGameFile());
  int turn = 0;
  for (auto _ : state) {
    state.SetIterationTime(ResizeAndPaint(*frame, frame->Canvas(), kSizes[turn]) / 1e3);
    turn = 1 - turn;
  }
  Close(*frame);
}

BENCHMARK(BM_CrosswordLoadAndPaint)
    ->Arg(100)
    ->Arg(255)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrosswordResizeAndPaint)
    ->Arg(100)
    ->Arg(255)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrosswordTypeLetter)->Arg(255)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardGameLoadAndPaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardGameResizeAndPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

class BenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new BenchApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 2;
  delete wxLog::SetActiveTarget(new wxLogStderr);
  // The programs read their dictionaries and ini files where they run.
  std::filesystem::current_path(TEST_RUN_DIR);
  {
    wxGUIEventLoop loop;
    const wxEventLoopActivator activate(&loop);
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
