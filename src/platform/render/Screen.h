#pragma once
// The screen the game draws to: its size in pixels, full screen or windowed, and the display
// modes on offer. Headless, a change is applied at once and recorded; the window back end reads
// the requests and follows them.
#include <vector>

#include "platform/core/System.h"

namespace kestrune::plat {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz; 0 when unknown
    bool operator==(const Resolution&) const = default;
};

struct ScreenRequest {
    Resolution resolution;
    bool fullScreen = false;
    bool operator==(const ScreenRequest&) const = default;
};

class Screen : public System {
public:
    Screen();

    int width() const { return current_.width; }
    int height() const { return current_.height; }
    bool fullScreen() const { return fullScreen_; }
    Resolution currentResolution() const { return current_; }
    // The display's modes, in the display's order.
    const std::vector<Resolution>& resolutions() const { return resolutions_; }

    // Sizes below 1 pixel are refused (false, logged) and change nothing.
    bool SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);
    void SetFullScreen(bool on);

    // What the game asked for, in order (both setters).
    const std::vector<ScreenRequest>& requests() const { return requests_; }

    // Back ends and tests: the modes the display offers, and its actual size.
    void SetAvailableResolutions(std::vector<Resolution> modes) { resolutions_ = std::move(modes); }
    void SetSize(int width, int height);
    // Back ends: whether the window really is full screen (no request is made).
    void SetActualFullScreen(bool on) { fullScreen_ = on; }

private:
    Resolution current_;
    bool fullScreen_ = false;
    std::vector<Resolution> resolutions_;
    std::vector<ScreenRequest> requests_;
};

}  // namespace kestrune::plat
