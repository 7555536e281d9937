// winkx32, the crossword program.
#include "crossword/app/KestrixApp.h"

wxIMPLEMENT_APP(KestrixApp);
