#pragma once
#include "platform/sdl/BackEndOnly.h"
// Keeps the engine and the window in step, first thing each frame: drains the window's events
// (the close button ends the run; input events wait for the input back end), follows the game's
// screen requests (size, full screen) and writes them to the stored screen keys, and tells the
// Screen the drawable's size and the display's modes.
#include <memory>
#include <vector>

#include "platform/core/System.h"
#include "platform/sdl/DeviceEvent.h"
#include "platform/sdl/SdlWindow.h"

namespace kestrune::plat {

class SdlWindowSystem : public System {
public:
    // The stored screen keys.
    static constexpr const char* kWidthKey = "Screenmanager Resolution Width";
    static constexpr const char* kHeightKey = "Screenmanager Resolution Height";
    static constexpr const char* kFullscreenKey = "Screenmanager Is Fullscreen mode";

    explicit SdlWindowSystem(std::shared_ptr<SdlWindow> window);
    ~SdlWindowSystem() override;

    // Before the input system (0).
    int Order() const override { return -100; }
    void PollInput() override;
    // Tells the Screen the display's modes and the drawable's size (done at once when the
    // window opens, so scene builders of the first frame see the real screen).
    void SyncScreen();

    SdlWindow& window() const { return *window_; }
    const std::shared_ptr<SdlWindow>& sharedWindow() const { return window_; }
    // This frame's input events, in order; the input back end takes them.
    std::vector<DeviceEvent>& events() { return events_; }

private:
    void FollowScreenRequests();
    void StoreScreen(bool save);

    std::shared_ptr<SdlWindow> window_;
    std::vector<DeviceEvent> events_;
    size_t requestsSeen_ = 0;
    bool modesListed_ = false;
    bool screenDirty_ = false;
    int storedWidth_ = 0, storedHeight_ = 0;
    int modeWidth_ = 0, modeHeight_ = 0;  // the last full-screen or window size asked for
};

}  // namespace kestrune::plat
