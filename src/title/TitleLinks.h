#pragma once
// The title menu's web pages: each link operation opens one page in the desktop's browser (the
// platform passes on plain web addresses only, and logs where no browser can be started) and
// changes nothing else.
#include <span>
#include <string_view>

namespace kestrune::plat {
class Engine;
}

namespace kestrune {

struct TitleLink {
    const char* operation;
    const char* address;
};

class TitleLinks {
public:
    static std::span<const TitleLink> All();
    // The page of `operation` ("LinkToManual", ...); false when there is none or it did not open.
    static bool Open(plat::Engine& engine, std::string_view operation);
};

}  // namespace kestrune
