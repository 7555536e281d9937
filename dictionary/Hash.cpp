#include "Hash.h"
