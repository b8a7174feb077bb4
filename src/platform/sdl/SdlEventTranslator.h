#pragma once
#include "platform/sdl/BackEndOnly.h"
// Turns SDL's input events into DeviceEvents. Knows the drawable size (to flip y and scale touch
// positions) and opens game controllers as they are plugged in, through SDL's game controller
// API and its mapping database.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/sdl/DeviceEvent.h"

union SDL_Event;
struct _SDL_GameController;

namespace kestrune::plat {

class SdlEventTranslator {
public:
    SdlEventTranslator() = default;
    ~SdlEventTranslator();
    SdlEventTranslator(const SdlEventTranslator&) = delete;
    SdlEventTranslator& operator=(const SdlEventTranslator&) = delete;

    // Starts SDL's game controller subsystem and adds the mappings in `mappingFile` when it
    // exists (SDL's own database is always there). False when the subsystem cannot start.
    bool OpenControllers(const std::string& mappingFile = "");
    // Sizes of the window (events' coordinates) and of its drawable (our pixels).
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // The DeviceEvent for `e`, or nothing for events that are not input.
    std::optional<DeviceEvent> Translate(const SDL_Event& e);
    int controllerCount() const { return static_cast<int>(controllers_.size()); }
    // The name SDL's mapping gives the controller, or "" for an unknown id.
    std::string ControllerName(int32_t pad) const;
    // The controller's model (SDL's GUID), the same each time that pad is plugged in.
    std::string ControllerModel(int32_t pad) const;

    // Our key for an SDL scancode (Key::None for keys the game does not name).
    static Key KeyForScancode(int scancode);

private:
    std::map<int32_t, _SDL_GameController*> controllers_;  // by instance id
    bool controllersOpen_ = false;
    int windowWidth_ = 1, windowHeight_ = 1, pixelWidth_ = 1, pixelHeight_ = 1;
};

}  // namespace kestrune::plat
