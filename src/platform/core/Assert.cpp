/*
 * Routes a failed assertion to the installed hook, or to the default that prints and aborts. One
 * hook serves the whole process.
 */
#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace kestrune::plat {

namespace {
// Built on first use, so an assertion during static initialisation finds it ready.
AssertHook& Hook() {
    static AssertHook hook;
    return hook;
}
}  // namespace

AssertHook SetAssertHook(AssertHook hook) {
    AssertHook old = std::move(Hook());
    Hook() = std::move(hook);
    return old;
}

void AssertFailedDefault(std::string_view expr, std::string_view message, std::string_view file,
                         int line) {
    // The views need not end in a null, so each is printed with its length.
    std::fprintf(stderr, "Assertion failed: %.*s (%.*s) at %.*s:%d\n", int(expr.size()),
                 expr.data(), int(message.size()), message.data(), int(file.size()), file.data(),
                 line);
    std::fflush(stderr);
    // abort runs no destructors, so buffered log lines must be written out first.
    if (Engine* e = Engine::Current()) e->log.Flush();
    std::abort();
}

void AssertFailed(std::string_view expr, std::string_view message, std::string_view file,
                  int line) {
    if (Hook()) {
        Hook()(expr, message, file, line);
        // When a hook returns, the code after the assertion goes on running.
        return;
    }
    AssertFailedDefault(expr, message, file, line);
}

}  // namespace kestrune::plat
