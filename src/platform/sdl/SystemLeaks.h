#pragma once
#include "platform/sdl/BackEndOnly.h"
// The GL driver, the X and session bus libraries keep allocations for the life of the process
// that the leak checker would report at exit. They are pinned in memory (so the report can name
// them) and left out of the report; leaks of our own code are still reported. The executable
// and the tests share the one list of suppressions, defined beside this.
namespace kestrune::plat {

// Keeps every shared library loaded now from being unloaded before the leak check; call it
// once the window and sound are open.
void PinLoadedLibraries();

}  // namespace kestrune::plat
