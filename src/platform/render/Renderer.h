#pragma once
// The drawing back end. The render system hands it the engine once per frame; it reads cameras,
// renderers, lights, the scene's sky and fog and the widget tree, and must change nothing the
// game reads.
namespace kestrune::plat {

class Engine;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void RenderFrame(Engine& engine) = 0;
    // True when nothing is shown (tests, headless runs).
    virtual bool headless() const = 0;
};

}  // namespace kestrune::plat
