#pragma once
// Engine-wide services that take part in the frame: input polling, the physics integration,
// UI layout, drawing. Added to an engine, called in the order they were added.
namespace kestrune::plat {

class Engine;

class System {
public:
    virtual ~System() = default;
    // Systems run in ascending order, ties in the order they were added: input 0, animation
    // 100, physics 200, UI 300, drawing 400.
    virtual int Order() const { return 0; }
    virtual void PollInput() {}
    // After every component's step callback of one physics step.
    virtual void Step(float /*dt*/) {}
    // After the late callbacks (UI layout).
    virtual void LateFrame() {}
    virtual void Render() {}

protected:
    friend class Engine;
    Engine* engine_ = nullptr;
};

}  // namespace kestrune::plat
