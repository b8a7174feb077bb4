#pragma once
// The message banner ("TOUCHDOWN", "TIMEOUT", ...). The match shows no banner: the message is
// kept as the last one asked for, and nothing is drawn.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class ShowMessageScript : public plat::Component {
public:
    static inline plat::Ref<ShowMessageScript> self;

    std::string lastMessage;

    void OnCreate() override;
    void ShowMessage(const std::string& m) { lastMessage = m; }
};

}  // namespace kestrune
