#pragma once
// The message banner ("TOUCHDOWN", "TIMEOUT", ...): the message appears in the middle of the
// screen; a copy grows and fades out over it, then the message itself fades and both go.
#include <string>

#include "match/MatchBanner.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace kestrune {

class ShowMessageScript : public plat::Component, public MatchBanner {
public:
    static inline plat::Ref<ShowMessageScript> self;
    static constexpr int kShowFrames = 90;
    static constexpr int kFadingFontSize = 40;
    static constexpr int kStaticFontSize = 56;

    plat::Ref<plat::Text> staticText;
    plat::Ref<plat::Text> fadingText;
    int showTimer = 0;  // frames left
    float alphaAdjust = 0.02f;
    bool showingText = false;
    std::string lastMessage;  // the last message asked for

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    // Builds the banner's two texts on a canvas of their own when they are not wired; hidden.
    void BuildDefaultWidgets();
    void ShowMessage(const std::string& m);
};

}  // namespace kestrune
