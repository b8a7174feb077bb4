#pragma once
// Where real device events come from (the window's event loop). Polled once per frame by the
// input system before it takes the frames' snapshots; it adds, attaches and detaches devices
// and writes their live state.
namespace kestrune::plat {

class InputSystem;

class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual void Poll(InputSystem& input) = 0;
};

}  // namespace kestrune::plat
