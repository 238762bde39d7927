// The back hint has no behaviour of its own beyond its header.
// Depends on: tilegame/logic/BackHint.
#include "tilegame/logic/BackHint.h"
