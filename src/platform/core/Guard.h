#pragma once
// Guards for states a caller should never bring about but that need not stop the game (an
// operation called before its scene has wired it, a reference that went away): the failed
// condition is logged with its place and the operation returns. A broken invariant that would
// corrupt a match is KESTRUNE_ASSERT instead; an absent part a scene may legally leave out is a
// plain `if`, not a guard.
#include <string_view>

namespace kestrune::plat {

// Logs "guard failed: <condition> at <file>:<line>".
void GuardFailed(std::string_view expr, std::string_view file, int line);

}  // namespace kestrune::plat

#define KESTRUNE_GUARD(cond)                                                  \
    do {                                                                      \
        if (!(cond)) {                                                        \
            ::kestrune::plat::GuardFailed(#cond, __FILE__, __LINE__);        \
            return;                                                           \
        }                                                                     \
    } while (0)

// The same for an operation that returns a value: `fallback` on failure.
#define KESTRUNE_GUARD_OR(cond, fallback)                                     \
    do {                                                                      \
        if (!(cond)) {                                                        \
            ::kestrune::plat::GuardFailed(#cond, __FILE__, __LINE__);        \
            return (fallback);                                                \
        }                                                                     \
    } while (0)
