#include "gamewin/FileBrowser.h"

#include <wx/textctrl.h>

#include <fstream>
#include <iterator>

namespace {

// Result files are UTF-8 (what the text controls give); anything else is
// shown byte for byte.
wxString DecodeText(const std::string& bytes) {
  const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
  return text.empty() && !bytes.empty() ? wxString::From8BitData(bytes.data(), bytes.size()) : text;
}

}  // namespace

FileBrowser::FileBrowser(const wxString& title, const std::string& path)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(200, 400), wxDEFAULT_FRAME_STYLE,
              "frame"),
      text_(new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                           wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator, "textWindow")) {
  text_->SetFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS));
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return;
  text_->SetValue(DecodeText(bytes));
  text_->SetInsertionPoint(0);
  loaded_ = true;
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
