#pragma once
// The message banner ("TOUCHDOWN", "TIMEOUT", ...) as the rules show it. The match's
// presentation implements it and registers the scene's banner in `self`.
#include <string>

#include "platform/core/Ref.h"

namespace kestrune {

class MatchBanner {
public:
    static inline plat::Ref<MatchBanner> self;

    virtual void ShowMessage(const std::string& m) = 0;

protected:
    ~MatchBanner() = default;
};

}  // namespace kestrune
