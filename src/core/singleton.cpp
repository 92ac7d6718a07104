// The scene-singleton base is a template; this file gives the core library a translation unit.
#include "core/singleton.h"
