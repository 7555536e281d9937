#pragma once

#include <wx/string.h>

// A data file of the program, such as "winvl.hhp" or "winvl_icn_32.png": the
// one in the working directory, else the one beside the program; "" when
// there is neither.
wxString FindProgramFile(const wxString& fileName);
