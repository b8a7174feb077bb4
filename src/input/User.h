#pragma once
// One input user: the player index it answers for and its action set. A pad user owns its set
// (bound to its pad); the keyboard user shares the manager's keyboard set and never frees it.
#include <memory>

#include "input/UserActions.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

namespace plat {
class Object;
}

class User : public plat::Component {
public:
    // The object that survives scene loads (the user's own object when left empty).
    plat::Ref<plat::Object> _keptObject;
    int realUserIndex = 0;
    int userIndex = 0;  // template data only

    // The set the user reads, or null.
    UserActions* Actions() const { return owned_ ? owned_.get() : shared_; }
    // Takes ownership of a pad set.
    void SetOwnedActions(std::unique_ptr<UserActions> set);
    // Reads a set somebody else owns (the manager's keyboard set).
    void SetSharedActions(UserActions* set);
    // Drops the reference; an owned set is handed back to the caller (so it can be freed).
    std::unique_ptr<UserActions> ReleaseActions();
    bool ownsActions() const { return owned_ != nullptr; }

    void AssignController(int index) { realUserIndex = index; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<UserActions> owned_;
    UserActions* shared_ = nullptr;
};

}  // namespace kestrune
