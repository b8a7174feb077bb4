#pragma once
// The GL driver and the session bus library keep allocations for the life of the process that
// the leak checker would report at exit. They are pinned in memory (so the report can name
// them) and left out of the report; leaks of our own code are still reported.
namespace kestrune::test {

// Keeps every shared library loaded now from being unloaded before the leak check.
void PinLoadedLibraries();

}  // namespace kestrune::test
