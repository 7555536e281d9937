#include "gamewin/HelpBook.h"

#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/log.h>

#include <memory>

#include "gamewin/ProgramFile.h"

namespace {

std::unique_ptr<wxHtmlHelpController> TheHelpInstance;
bool BookLoaded = false;

}  // namespace

void OpenHelpBook(const std::string& appName) {
  if (TheHelpInstance) return;
  // The controller keeps no settings: nothing of it lands in an ini file.
  TheHelpInstance = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE);
  const wxString book = FindProgramFile(wxString::FromUTF8(appName) + ".hhp");
  const wxLogNull quiet;
  BookLoaded = !book.empty() && TheHelpInstance->AddBook(wxFileName(book));
}

bool HelpBookLoaded() { return TheHelpInstance && BookLoaded; }

void ShowHelpContents() {
  if (HelpBookLoaded()) TheHelpInstance->DisplayContents();
}

void SearchHelp(const wxString& keyword) {
  if (!HelpBookLoaded()) return;
  // wx searches only for something; for nothing it shows the whole index.
  if (keyword.empty()) {
    TheHelpInstance->DisplayIndex();
  } else {
    TheHelpInstance->KeywordSearch(keyword);
  }
}

void CloseHelpBook() {
  TheHelpInstance.reset();
  BookLoaded = false;
}
