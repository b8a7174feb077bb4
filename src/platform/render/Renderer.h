#pragma once
// The drawing back end. Each frame the render system hands it the frame's draw list, which the
// render and UI layers built from the game's state; the back end draws exactly that.
namespace kestrune::plat {

class DrawList;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void RenderFrame(const DrawList& frame) = 0;
    // True when nothing is shown (tests, headless runs): the list is then built only on request.
    virtual bool headless() const = 0;
};

}  // namespace kestrune::plat
