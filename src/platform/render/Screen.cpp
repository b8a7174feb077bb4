/*
 * Applies size and full-screen changes to the current mode at once, and records the ones the game
 * asks for in requests_ as whole snapshots of mode and flag.
 */
#include "platform/render/Screen.h"

#include <string>

#include "platform/core/Log.h"

namespace kestrune::plat {

Screen::Screen()
    : current_{1920, 1080, 60}, resolutions_{{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}} {}

bool Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    if (width < 1 || height < 1) {
        Log("Screen size refused: " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    // A rate of 0 or less keeps the present one: 1280x720 with rate 0 right after start-up gives
    // 60.
    current_ = {width, height, refreshRate > 0 ? refreshRate : current_.refreshRate};
    fullScreen_ = fullScreen;
    requests_.push_back({current_, fullScreen_});
    return true;
}

void Screen::SetFullScreen(bool on) {
    fullScreen_ = on;
    requests_.push_back({current_, fullScreen_});
}

// Adds no request, so a back end reporting its real size does not read that back as a wish of the
// game.
void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) return;
    current_.width = width;
    current_.height = height;
}

}  // namespace kestrune::plat
