// The program winvl32.
#include "boardgame/app/VLApp.h"

wxIMPLEMENT_APP(VLApp);
