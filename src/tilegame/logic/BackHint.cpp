// The back hint has no behaviour of its own beyond its header.
#include "tilegame/logic/BackHint.h"
