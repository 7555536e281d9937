#include "gamewin/FileBrowser.h"

#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "gamewin/GameFrame.h"
#include "gamewin/WindowPlacement.h"

namespace {

// Result files are UTF-8 (what the text controls give); anything else is
// shown byte for byte.
wxString DecodeText(const std::string& bytes) {
  const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
  return text.empty() && !bytes.empty() ? wxString::From8BitData(bytes.data(), bytes.size()) : text;
}

// Room for the text control's frame, margins and scroll bars.
constexpr int kTextMargin = 40;
// A short text still gets a window wide enough for its title.
constexpr int kLeastWidth = 200;

// The program's main frame on the screen, or nullptr.
const wxWindow* ShownMainFrame() {
  for (const wxWindow* window : wxTopLevelWindows) {
    if (dynamic_cast<const GameFrame*>(window) != nullptr && window->IsShown()) return window;
  }
  return nullptr;
}

}  // namespace

FileBrowser::FileBrowser(const wxString& title, const std::string& path)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(200, 400), wxDEFAULT_FRAME_STYLE,
              "frame"),
      text_(new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                           wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator, "textWindow")) {
  // Fixed width, so that the columns of numbered lists line up.
  text_->SetFont(wxFontInfo(12).Family(wxFONTFAMILY_TELETYPE));
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return;
  const wxString text = DecodeText(bytes);
  text_->SetValue(text);
  text_->SetInsertionPoint(0);
  loaded_ = true;
  FitToText(text);
}

void FileBrowser::FitToText(const wxString& text) {
  // In the fixed-width font the longest line is the widest: only it is
  // measured, as a results file may hold many thousand lines.
  wxString longest;
  int lines = 0;
  wxStringTokenizer tokens(text, "\n", wxTOKEN_RET_EMPTY);
  while (tokens.HasMoreTokens()) {
    const wxString line = tokens.GetNextToken();
    if (line.empty() && !tokens.HasMoreTokens()) break;  // after the last newline
    if (line.length() > longest.length()) longest = line;
    ++lines;
  }
  wxSize textSize(text_->GetTextExtent(longest + "  ").x, 0);
  textSize.y = text_->GetCharHeight() * std::max(lines, 1);
  textSize.IncBy(kTextMargin);
  textSize.IncTo(wxSize(kLeastWidth, 0));
  // The main frame stays in view beside the browser.
  const wxWindow* mainFrame = ShownMainFrame();
  const wxRect area = ScreenAreaOf(mainFrame);
  SetClientSize(textSize);
  wxSize size = GetSize();
  size.DecTo(area.GetSize());
  SetSize(size);
  std::vector<wxRect> keepVisible;
  if (mainFrame != nullptr) keepVisible.push_back(mainFrame->GetScreenRect());
  Move(PlaceClearOf(GetSize(), keepVisible, area));
}

wxString FileBrowser::GetText() const { return text_->GetValue(); }

FileBrowser* OpenFileBrowser(const wxString& title, const std::string& path) {
  auto* browser = new FileBrowser(title, path);
  if (!browser->IsLoaded()) {
    browser->Destroy();
    return nullptr;
  }
  browser->Show();
  return browser;
}
