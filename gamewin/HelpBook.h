#pragma once

#include <wx/string.h>

#include <string>

// The program's HTML help book "<appName>.hhp" (with its .hhc contents,
// .hhk index and pages), looked for in the working directory and then
// beside the program. Every menu bar shares it. Without a book the help
// commands do nothing.
void OpenHelpBook(const std::string& appName);
bool HelpBookLoaded();
// The contents page; a keyword search in the index and the pages (the
// whole index for an empty keyword).
void ShowHelpContents();
void SearchHelp(const wxString& keyword);
// Closes the help window and forgets the book: the main frame calls it
// when it closes.
void CloseHelpBook();
