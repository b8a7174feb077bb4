#pragma once
// The marker that flashes where a pass will come down: shown opaque at the spot by the pass
// release, it fades by itself while its clip "TLA" plays (frame counted), then stays as it is
// until the next pass.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace kestrune {

namespace plat {
class Material;
}

class LandingSpotScript : public plat::Component {
public:
    // The marker's fade clip: plays from its start for `length` seconds of frame time.
    struct ClipAnimation {
        float length = 1.0f;
        float time = 0.0f;
        bool playing = false;
        bool IsPlaying() const { return playing; }
    };

    ClipAnimation anim;
    std::shared_ptr<plat::Material> mat;
    plat::Ref<plat::Object> trans;

    void ShowPassLocation(plat::Vector3 pos);
    void Hide();
    void OnFrame() override;

private:
    plat::Object* Transform() const { return trans ? trans.get() : object(); }
};

}  // namespace kestrune
