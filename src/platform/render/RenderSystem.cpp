#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WidgetDrawList.h"

namespace kestrune::plat {

RenderSystem::RenderSystem() : renderer_(std::make_unique<NullRenderer>()) {}

void RenderSystem::PollInput() {
    // Nothing shown, nothing recorded: the widgets are laid out only when something reads them.
    if (auto* ui = engine_->GetSystem<UISystem>()) ui->layoutEveryFrame = !renderer_->headless() || recordDrawList;
    // Settings kept at the last pass can only lose their scene when the scene list changes;
    // new ones are looked at once.
    if (prunedAt_ == engine_->sceneListVersion() && prunedSize_ == settings_.size()) return;
    for (auto it = settings_.begin(); it != settings_.end();) {
        // Settings of the unnamed start-up scene stay: objects made outside any load live there.
        const bool keep = it->first.empty() || engine_->IsSceneLoaded(it->first);
        it = keep ? std::next(it) : settings_.erase(it);
    }
    prunedAt_ = engine_->sceneListVersion();
    prunedSize_ = settings_.size();
}

void RenderSystem::Render() {
    if (!renderer_->headless() || recordDrawList) BuildDrawList();
    renderer_->RenderFrame(frame_);
}

const DrawList& RenderSystem::BuildDrawList() {
    frame_.Clear();
    BuildSceneDrawList(*engine_, sceneSettings(), frame_);
    AppendWidgetDrawList(*engine_, frame_);
    return frame_;
}

RenderSettings& RenderSystem::sceneSettings() { return settings_[engine_->activeSceneName()]; }

void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

}  // namespace kestrune::plat
