#pragma once
// Programmer errors: a broken invariant that no input should reach. The default hook logs the
// place and aborts; tests install a hook that fails the test instead.
#include <functional>
#include <string_view>

namespace kestrune::plat {

using AssertHook = std::function<void(std::string_view expr, std::string_view message,
                                      std::string_view file, int line)>;

// Installs a hook and returns the previous one (an empty hook restores the default).
AssertHook SetAssertHook(AssertHook hook);

[[noreturn]] void AssertFailedDefault(std::string_view expr, std::string_view message,
                                      std::string_view file, int line);
void AssertFailed(std::string_view expr, std::string_view message, std::string_view file, int line);

}  // namespace kestrune::plat

// Checked in every build: the cost is a branch, and a release build that goes on with a broken
// invariant corrupts a match silently.
#define KESTRUNE_ASSERT(cond, message)                                                  \
    do {                                                                                \
        if (!(cond)) ::kestrune::plat::AssertFailed(#cond, (message), __FILE__, __LINE__); \
    } while (0)
