/*
 * Joins a failed condition and its place into one line for Log; returning is left to the macros.
 */
#include "platform/core/Guard.h"

#include <string>

#include "platform/core/Log.h"

namespace kestrune::plat {

void GuardFailed(std::string_view expr, std::string_view file, int line) {
    std::string text = "guard failed: ";
    text += expr;
    text += " at ";
    text += file;
    text += ':';
    text += std::to_string(line);
    Log(text);
}

}  // namespace kestrune::plat
