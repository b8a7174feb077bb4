/*
 * Turns one SDL event at a time into a DeviceEvent, or into nothing when the game has no use for
 * it. Key, mouse and touch events need only the event and the sizes last given to SetSizes, and
 * positions come out in drawable pixels with y growing upwards. Pad events also depend on
 * controllers_, which Translate itself fills and empties on the device added and removed events,
 * so a pad's buttons and axes count only between the two. OpenControllers starts the SDL subsystem
 * behind those events, and the destructor closes whatever is still open.
 */
#include "platform/sdl/SdlEventTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

namespace kestrune::plat {

namespace {

// One row of kKeys, the table for keys that do not lie in a run KeyForScancode can compute.
// Several scancodes may share a Key, as Return and the keypad's Enter do.
struct ScancodeKey {
    SDL_Scancode scancode;
    Key key;
};

// clang-format off
constexpr ScancodeKey kKeys[] = {
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return}, {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_UP, Key::UpArrow}, {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow}, {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl}, {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_MINUS, Key::Minus}, {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_COMMA, Key::Comma}, {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash}, {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote}, {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket}, {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_GRAVE, Key::Backquote}};
// clang-format on

std::optional<PadControl> PadButton(Uint8 button) {
    // An empty result makes Translate drop the event. The triggers have no case here because SDL
    // reports them as axes.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadControl::Action1;
        case SDL_CONTROLLER_BUTTON_B: return PadControl::Action2;
        case SDL_CONTROLLER_BUTTON_X: return PadControl::Action3;
        case SDL_CONTROLLER_BUTTON_Y: return PadControl::Action4;
        case SDL_CONTROLLER_BUTTON_BACK: return PadControl::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadControl::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadControl::LeftBumper;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadControl::RightBumper;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadControl::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadControl::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadControl::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadControl::DPadRight;
        default: return std::nullopt;  // guide and stick clicks: the game names none
    }
}

// Our numbers differ from SDL's, which count left, middle, right from 1. SdlInputBackend relies on
// 0 to 2 being left, right and middle, and on 0 for the mouse standing in for a finger. Any button
// past X1 becomes 4.
int MouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        default: return 4;
    }
}

}  // namespace

// Controllers are closed first, while the subsystem they belong to is still running.
SdlEventTranslator::~SdlEventTranslator() {
    for (auto& [id, gc] : controllers_) SDL_GameControllerClose(gc);
    if (controllersOpen_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlEventTranslator::OpenControllers(const std::string& mappingFile) {
    // A second call succeeds at once and does not read its mapping file.
    if (controllersOpen_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    controllersOpen_ = true;
    // With an error code, exists() returns false instead of throwing when the path cannot be
    // checked. The file is then skipped and the call still succeeds, as it does for a missing
    // file.
    std::error_code ec;
    if (!mappingFile.empty() && std::filesystem::exists(mappingFile, ec))
        SDL_GameControllerAddMappingsFromFile(mappingFile.c_str());
    // Pads already plugged in arrive as "added" events on the next poll.
    return true;
}

// Sizes below 1 are raised to 1, because Translate divides by the window size and a window may
// report 0.
void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int pixelWidth,
                                  int pixelHeight) {
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
}

// Scancodes name a key's place on the keyboard, not its letter: on a French layout the key marked
// Q gives Key::A. The arithmetic needs A to Z, Digit1 to Digit9 and F1 to F12 to be unbroken runs
// in Key, as they are in SDL; SDL_SCANCODE_C, for example, is two past A and gives Key::A + 2.
Key SdlEventTranslator::KeyForScancode(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + scancode - SDL_SCANCODE_A);
    // SDL orders the digit row 1..9, then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + scancode - SDL_SCANCODE_1);
    // Zero has its own test, so Digit0 may stand anywhere in Key.
    if (scancode == SDL_SCANCODE_0) return Key::Digit0;
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + scancode - SDL_SCANCODE_F1);
    // A linear scan is enough for a short table that is read once per key event.
    for (const ScancodeKey& k : kKeys)
        if (k.scancode == scancode) return k.key;
    return Key::None;
}

// Two different fallbacks: an id that is not open gives an empty string, while an open controller
// without a name gives "Gamepad".
std::string SdlEventTranslator::ControllerName(int32_t pad) const {
    auto it = controllers_.find(pad);
    if (it == controllers_.end()) return "";
    const char* name = SDL_GameControllerName(it->second);
    return name ? name : "Gamepad";
}

std::string SdlEventTranslator::ControllerModel(int32_t pad) const {
    auto it = controllers_.find(pad);
    if (it == controllers_.end()) return "";
    // A GUID string is 32 hex digits and a terminator, so 64 bytes hold it whole.
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_GameControllerGetJoystick(it->second)), guid,
                              sizeof guid);
    return guid;
}

std::optional<DeviceEvent> SdlEventTranslator::Translate(const SDL_Event& e) {
    DeviceEvent out;
    // Drawable pixels per window unit. An 800x600 window with a 1600x1200 drawable gives 2 for
    // both.
    const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    // SDL counts y down from the top and the game counts it up from the bottom. With the sizes
    // above, the mouse at (100, 50) becomes x = 200 and y = 1200 - 100 = 1100.
    auto mousePosition = [&](Sint32 x, Sint32 y) {
        out.x = static_cast<float>(x) * sx;
        out.y = static_cast<float>(pixelHeight_) - static_cast<float>(y) * sy;
    };
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so a held key gives one KeyDown until it is released.
            if (e.key.repeat) return std::nullopt;
            out.kind =
                e.type == SDL_KEYDOWN ? DeviceEvent::Kind::KeyDown : DeviceEvent::Kind::KeyUp;
            out.key = KeyForScancode(e.key.keysym.scancode);
            if (out.key == Key::None) return std::nullopt;
            return out;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. Letting them through would report one
            // finger twice, here and in the button and wheel cases.
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return std::nullopt;  // fingers come as touches
            out.kind = DeviceEvent::Kind::MouseMove;
            mousePosition(e.motion.x, e.motion.y);
            return out;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? DeviceEvent::Kind::MouseDown
                                                     : DeviceEvent::Kind::MouseUp;
            out.button = MouseButton(e.button.button);
            mousePosition(e.button.x, e.button.y);
            return out;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // With the flipped direction SDL's amounts have the opposite sign, so multiplying by
            // -1 gives both settings the same meaning.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.kind = DeviceEvent::Kind::MouseWheel;
            out.wheelX = e.wheel.preciseX * flip;
            out.wheelY = e.wheel.preciseY * flip;
            return out;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // The reverse of the check on the mouse cases: these touches were made by SDL from the
            // mouse, which is already reported as a mouse.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
            out.kind = e.type == SDL_FINGERDOWN     ? DeviceEvent::Kind::FingerDown
                       : e.type == SDL_FINGERMOTION ? DeviceEvent::Kind::FingerMove
                                                    : DeviceEvent::Kind::FingerUp;
            out.finger = static_cast<int64_t>(e.tfinger.fingerId);
            // Touch positions run from 0 to 1 across the window, so they scale by the drawable
            // size alone. On a drawable 1200 high, y = 0.25 from the top becomes 0.75 * 1200 = 900
            // from the bottom.
            out.x = e.tfinger.x * static_cast<float>(pixelWidth_);
            out.y = (1.0f - e.tfinger.y) * static_cast<float>(pixelHeight_);
            return out;
        case SDL_CONTROLLERDEVICEADDED: {
            // In an added event `which` is a device index, which shifts as pads come and go. The
            // other pad events carry the instance id, so that id is read from the opened
            // controller and used as the key.
            SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
            if (!gc) return std::nullopt;
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
            // SDL counts opens of the same controller, so the extra close only undoes the open
            // just made and the stored pointer stays valid.
            if (controllers_.count(id)) {
                SDL_GameControllerClose(
                    gc);  // already open: SDL reports pads present at start twice
                return std::nullopt;
            }
            controllers_[id] = gc;
            out.kind = DeviceEvent::Kind::PadAdded;
            out.pad = id;
            return out;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Here `which` is the instance id, not an index, so it can be looked up directly.
            auto it = controllers_.find(e.cdevice.which);
            if (it == controllers_.end()) return std::nullopt;
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
            out.kind = DeviceEvent::Kind::PadRemoved;
            out.pad = e.cdevice.which;
            return out;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto control = PadButton(e.cbutton.button);
            // Buttons from a pad that is not open are dropped, so no pad event comes out for an id
            // without a PadAdded before it.
            if (!control || !controllers_.count(e.cbutton.which)) return std::nullopt;
            out.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? DeviceEvent::Kind::PadButtonDown
                                                          : DeviceEvent::Kind::PadButtonUp;
            out.pad = e.cbutton.which;
            out.control = *control;
            return out;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (!controllers_.count(e.caxis.which)) return std::nullopt;
            // Axis values run from -32768 to 32767. Dividing by 32767 makes full positive travel
            // exactly 1, and the clamp catches -32768, which would fall just below -1.
            const float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
            out.kind = DeviceEvent::Kind::PadAxisMotion;
            out.pad = e.caxis.which;
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    out.axis = PadAxis::LeftX;
                    out.value = v;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    out.axis = PadAxis::LeftY;
                    // SDL's stick y is positive downwards. Negating it makes up positive, in line
                    // with the flipped pointer positions.
                    out.value = -v;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    out.axis = PadAxis::RightX;
                    out.value = v;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    out.axis = PadAxis::RightY;
                    out.value = -v;
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    out.axis = PadAxis::LeftTrigger;
                    // Triggers rest at 0 and have no negative side, so anything below 0 is cut
                    // off.
                    out.value = std::max(0.0f, v);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    out.axis = PadAxis::RightTrigger;
                    out.value = std::max(0.0f, v);
                    break;
                default: return std::nullopt;
            }
            return out;
        }
        default: return std::nullopt;
    }
}

}  // namespace kestrune::plat
