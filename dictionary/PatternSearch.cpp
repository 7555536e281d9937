#include "PatternSearch.h"
