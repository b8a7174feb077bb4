/*
 * Supplies the leak checker's options and suppression list, and pins loaded libraries so their
 * names can still be matched at exit.
 */
#include "platform/sdl/SystemLeaks.h"

#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>

// Read by the leak checker of sanitizer builds; unused otherwise.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" const char* __lsan_default_suppressions() {
    // Patterns match parts of names, so libLLVM also covers files with a version in the name.
    return "leak:libdbus-1.so\n"
           "leak:swrast_dri.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libLLVM\n"
           "leak:libX11.so\n";
}

namespace kestrune::plat {

void PinLoadedLibraries() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> paths;
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.find('/');
        if (slash == std::string::npos || line.find(".so", slash) == std::string::npos) continue;
        // A library is mapped in several pieces; the set keeps its path once.
        paths.insert(line.substr(slash));
    }
    // RTLD_NOLOAD loads nothing new; RTLD_NODELETE makes the library stay.
    for (const std::string& p : paths) dlopen(p.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace kestrune::plat
