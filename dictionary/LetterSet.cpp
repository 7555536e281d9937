#include "LetterSet.h"
