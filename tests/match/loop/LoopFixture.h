#pragma once
// The referee's scene of MatchFixture with the frame and step loops switched on and one
// physics step per frame (the clock advances 0.02 s a frame).
#include <algorithm>
#include <memory>
#include <string>

#include "match/MatchFixture.h"
#include "platform/core/Time.h"

namespace kestrune::test {

class LoopFixture : public MatchFixture {
protected:
    explicit LoopFixture(QuickMatchType kind = QuickMatchType::AIVsAI) : MatchFixture(kind) {
        t->SetClock(std::make_unique<plat::VirtualClock>(0.02));
        mm->driveMatch = true;
        mm->runClock = false;
        hud->displayMinutes = 5.0f;  // the clock shows time left
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) t->RunFrame();
    }
    // Ends the play in progress (or a fresh one) the way a tackle does.
    void EndPlayNow(PlayEndType type) {
        play->playActive = true;
        mm->EndPlay(type);
    }
    int LogCount(const std::string& part) const {
        const auto& lines = t.engine.log.Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        }));
    }
    // The clock shows 0:00 with the last play cleaned up.
    void ReachPeriodEnd() {
        mm->checkForEnd = true;
        mm->clockTimer = static_cast<float>(mm->gameLength);
        hud->displayMinutes = 0.0f;
        hud->displaySeconds = 0.0f;
    }
};

}  // namespace kestrune::test
