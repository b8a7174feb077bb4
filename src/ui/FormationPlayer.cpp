#include "ui/FormationPlayer.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/FormationSubs.h"

namespace kestrune {

void FormationPlayer::SetNumber(int n) {
    if (playerNumber) playerNumber->text = std::to_string(n);
}

void FormationPlayer::SetFatigueColor(plat::Color c) {
    if (circleCenter) circleCenter->color = c;
}

void FormationPlayer::SetReferenceToParent(FormationSubs* f, plat::Text* /*p*/) { formSubs = f; }

void FormationPlayer::OnSelect(const plat::UiEventData& /*event*/) {
    // Only pad focus highlights: a mouse press also selects, and its click does the highlighting.
    FormationSubs* subs = formSubs.get();
    if (subs && subs->IsUsingController()) subs->HighlightPlayer(iconIndex);
}

void FormationPlayer::Choose() {
    FormationSubs* subs = formSubs.get();
    if (!subs) return;
    if (subs->starterIndex >= 0 && subs->iconIndex == iconIndex) subs->SelectPlayer();
    else subs->HighlightPlayer(iconIndex);
}

}  // namespace kestrune
