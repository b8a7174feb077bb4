#pragma once
// The keyboard: keys held, gone down and gone up this frame, by key or by name. A key pressed
// and released between two frames still reads as gone down (and up) in the next frame.
#include <bitset>
#include <set>
#include <string>
#include <string_view>

#include "platform/input/InputDevice.h"
#include "platform/input/Key.h"

namespace kestrune::plat {

class Keyboard : public InputDevice {
public:
    explicit Keyboard(std::string name = "Keyboard");

    // This frame.
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    // By name (KeyFromName); an unknown name reads false and is logged once.
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    bool anyKeyDown() const { return downEdge_.any(); }
    // Arrows and W, A, S, D, as a stick.
    Vector2 Direction() const override;

    // Back end side: takes effect in the next frame's snapshot.
    void SetKey(Key key, bool down);
    void Press(Key key) { SetKey(key, true); }
    void Release(Key key) { SetKey(key, false); }

    void ClearState() override;

protected:
    bool Commit() override;

private:
    Key Lookup(std::string_view name) const;

    std::bitset<kKeyCount> live_;
    std::bitset<kKeyCount> liveDownEdge_;
    std::bitset<kKeyCount> down_;
    std::bitset<kKeyCount> prevDown_;
    std::bitset<kKeyCount> downEdge_;
    mutable std::set<std::string, std::less<>> unknownNames_;  // reported once each
};

}  // namespace kestrune::plat
