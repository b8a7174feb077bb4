#include "platform/sdl/SdlWindowSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Screen.h"

namespace kestrune::plat {

SdlWindowSystem::SdlWindowSystem(std::shared_ptr<SdlWindow> window) : window_(std::move(window)) {
    events_.reserve(256);
}

SdlWindowSystem::~SdlWindowSystem() {
    // A size the player left the window at is kept for the next start.
    if (screenDirty_ && engine_) StoreScreen(true);
}

void SdlWindowSystem::PollInput() {
    Engine& engine = *engine_;
    events_.clear();
    window_->PollEvents(events_);
    if (window_->closeRequested() && !engine.quitRequested()) {
        if (screenDirty_) StoreScreen(true);
        engine.Quit();
    }

    FollowScreenRequests();
    SyncScreen();
}

void SdlWindowSystem::SyncScreen() {
    Screen& screen = engine_->Use<Screen>();
    if (!modesListed_) {
        modesListed_ = true;
        std::vector<Resolution> modes;
        // The display lists its largest mode first; the game lists them smallest first.
        for (const DisplayMode& m : window_->DisplayModes())
            modes.push_back({m.width, m.height, m.refreshRate});
        std::reverse(modes.begin(), modes.end());
        if (!modes.empty()) screen.SetAvailableResolutions(std::move(modes));
        // Requests made before the window opened are history: the window opened as stored.
        requestsSeen_ = screen.requests().size();
        storedWidth_ = window_->width();
        storedHeight_ = window_->height();
    }
    if (screen.fullScreen() != window_->fullscreen()) screen.SetActualFullScreen(window_->fullscreen());
    // The drawable is what the game sees as the screen (the player may resize the window).
    if (screen.width() != window_->width() || screen.height() != window_->height()) {
        screen.SetSize(window_->width(), window_->height());
        if (!window_->fullscreen() &&
            (window_->width() != storedWidth_ || window_->height() != storedHeight_)) {
            StoreScreen(false);
            screenDirty_ = true;
        }
    }
}

void SdlWindowSystem::FollowScreenRequests() {
    Screen& screen = engine_->Use<Screen>();
    const auto& requests = screen.requests();
    if (requests.size() <= requestsSeen_) return;
    // Only the latest request of a frame matters.
    const ScreenRequest r = requests.back();
    requestsSeen_ = requests.size();
    modeWidth_ = r.resolution.width;
    modeHeight_ = r.resolution.height;
    window_->SetMode(r.resolution.width, r.resolution.height, r.fullScreen);
    StoreScreen(true);
}

void SdlWindowSystem::StoreScreen(bool save) {
    Settings& s = engine_->settings;
    // Full screen keeps the asked-for mode; windowed keeps the window's size. (No Screen here:
    // this also runs while the engine takes its systems down.)
    const bool full = window_->fullscreen();
    const int w = full && modeWidth_ > 0 ? modeWidth_ : window_->width();
    const int h = full && modeHeight_ > 0 ? modeHeight_ : window_->height();
    s.SetInt(kWidthKey, w);
    s.SetInt(kHeightKey, h);
    s.SetInt(kFullscreenKey, full ? 1 : 0);
    storedWidth_ = w;
    storedHeight_ = h;
    if (save) {
        s.Save();
        screenDirty_ = false;
    }
}

}  // namespace kestrune::plat
