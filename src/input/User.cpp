#include "input/User.h"

#include "platform/core/Object.h"

namespace kestrune {

void User::SetOwnedActions(std::unique_ptr<UserActions> set) {
    shared_ = nullptr;
    owned_ = std::move(set);
}

void User::SetSharedActions(UserActions* set) {
    owned_.reset();
    shared_ = set;
}

std::unique_ptr<UserActions> User::ReleaseActions() {
    shared_ = nullptr;
    return std::move(owned_);
}

void User::OnCreate() {
    plat::Object* kept = _keptObject ? _keptObject.get() : object();
    kept->KeepAcrossLoads();
}

// Only a set the user owns is freed; the shared keyboard set belongs to the manager.
void User::OnDestroy() {
    owned_.reset();
    shared_ = nullptr;
}

}  // namespace kestrune
