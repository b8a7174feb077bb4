#pragma once
#include "platform/sdl/BackEndOnly.h"
// Hands a web address to the desktop's opener (xdg-open), started directly with the address
// as its one argument: no shell ever reads the address. Where the desktop has no opener the
// address is logged and nothing starts. The opener is not waited for; it is reaped when it ends.
#include <optional>
#include <string>

namespace kestrune::plat {

class DesktopOpener {
public:
    static constexpr const char* kOpener = "xdg-open";

    // The first executable `program` in the folders of `searchPath` (a PATH-style list).
    static std::optional<std::string> FindOnPath(const std::string& program, const std::string& searchPath);
    // False (logged) when there is no opener or it could not be started.
    static bool Open(const std::string& url);
};

}  // namespace kestrune::plat
