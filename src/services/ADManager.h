#pragma once
// The advert break after a turnover: the announcer leads into it, an advert is asked for, the
// announcer welcomes the viewers back, then the match is told the break is over. When no advert
// is ready the match is told at once. The newest copy in a scene wins `instance`.
//
// The completion runs exactly once per ShowAd: at once without an advert, at the end of the
// break, at once when a break is already running, or, should the break be cut short because
// this object goes away, at that moment.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace kestrune {

// What is said around the advert: the match's announcer implements it.
class AdvertBreakVoice {
public:
    virtual void PlayBeforeCommercial() = 0;
    virtual void PlayAfterCommercial() = 0;

protected:
    ~AdvertBreakVoice() = default;
};

class ADManager : public plat::Component {
public:
    using Completion = std::function<void(bool)>;

    static inline plat::Ref<ADManager> instance;
    // Wired by the scene; a break without one is silent.
    plat::Ref<AdvertBreakVoice> voice;

    void OnCreate() override;
    void OnDisable() override;

    void ShowAd(Completion complete);
    bool breakRunning() const { return static_cast<bool>(pending_); }

private:
    plat::Routine Break();
    void Finish();

    Completion pending_;
};

}  // namespace kestrune
