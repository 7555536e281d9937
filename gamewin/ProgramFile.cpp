#include "gamewin/ProgramFile.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

// Tries the name as given from the working directory, then the same name in the executable's
// folder.
wxString FindProgramFile(const wxString& fileName) {
  if (wxFileName::FileExists(fileName)) return fileName;
  wxFileName besideProgram(wxStandardPaths::Get().GetExecutablePath());
  besideProgram.SetFullName(fileName);
  return besideProgram.FileExists() ? besideProgram.GetFullPath() : wxString();
}
