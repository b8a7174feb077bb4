#pragma once
// The drawing stage of the frame (order 400): keeps the sky and fog settings of every loaded
// scene, builds the frame's draw list (scene and widgets) and hands it to the back end (the
// null renderer unless a window sets another). Headless, the list is built only when
// `recordDrawList` is set, so headless matches pay nothing for it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/core/System.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace kestrune::plat {

class RenderSystem : public System {
public:
    RenderSystem();
    int Order() const override { return 400; }
    // Drops the settings of scenes that are no longer loaded, so a scene loaded after it was
    // unloaded starts from the defaults and its builder's values.
    void PollInput() override;
    void Render() override;

    // The settings of the active scene; a builder of an additively loaded scene (lighting)
    // writes into the active scene's, as the scene it dresses.
    RenderSettings& sceneSettings();
    RenderSettings& SettingsOf(const std::string& scene) { return settings_[scene]; }

    Renderer& renderer() { return *renderer_; }
    // The list of the last frame drawn (or built by BuildDrawList).
    const DrawList& lastFrame() const { return frame_; }
    // Builds the list of what the current state shows, as the next frame would draw it.
    const DrawList& BuildDrawList();
    bool recordDrawList = false;
    // Frames are drawn (a window) or recorded: what the screen shows is being read.
    bool showsFrames() const { return !renderer_->headless() || recordDrawList; }
    void SetRenderer(std::unique_ptr<Renderer> renderer);

private:
    std::map<std::string, RenderSettings> settings_;
    // The scene list version and the size settings_ had when it was last pruned.
    uint64_t prunedAt_ = ~uint64_t{0};
    size_t prunedSize_ = 0;
    std::unique_ptr<Renderer> renderer_;
    DrawList frame_;
};

}  // namespace kestrune::plat
