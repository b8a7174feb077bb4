/*
 * Fans each gesture out to the subscribed listeners through one shared walk, Post, to which the
 * public methods hand the handler to call. The subscription list is the only state they share.
 * Delivery is direct: a handler runs to its end before the next listener hears the gesture.
 */
#include "input/ControllerNotificationCenter.h"

#include <algorithm>

#include "platform/core/Singleton.h"

namespace kestrune {

void ControllerNotificationCenter::OnCreate() {
    // Only the centre that wins the claim prepares its list; 4 is a starting capacity, not a
    // limit.
    if (!plat::ClaimFirst(instance, this)) return;
    subscriptions.clear();
    subscriptions.reserve(4);
}

void ControllerNotificationCenter::SubscribeToControllerNotification(ControllerListenerBase* s) {
    if (!s) return;
    // A second entry for the same listener would deliver each gesture to it twice.
    for (const auto& r : subscriptions)
        if (r.get() == s) return;
    subscriptions.emplace_back(s);
}

void ControllerNotificationCenter::UnsubscribeToControllerNotification(ControllerListenerBase* s) {
    std::erase_if(subscriptions, [s](const plat::Ref<ControllerListenerBase>& r) {
        return !r || r.get() == s;
    });
}

// Walks by index over the list as it stood: a handler that subscribes or unsubscribes cannot
// invalidate the walk.
template <class F>
void ControllerNotificationCenter::Post(F&& call) {
    // The count is taken before the first call, so a listener added by a handler first hears the
    // next gesture. The second bound covers a list that shrinks: if it drops from three entries to
    // one during the first call, the walk stops there.
    const size_t n = subscriptions.size();
    bool dead = false;
    for (size_t i = 0; i < n && i < subscriptions.size(); ++i) {
        if (ControllerListenerBase* l = subscriptions[i].get()) call(*l);
        else dead = true;
    }
    // Dead handles are erased after the walk, because erasing during it would shift the entries
    // still to be visited.
    if (dead) std::erase_if(subscriptions, [](const plat::Ref<ControllerListenerBase>& r) { return !r; });
}

void ControllerNotificationCenter::PostInputDownNoification(plat::Vector2 p) {
    Post([p](ControllerListenerBase& l) { l.InputDown(p); });
}
void ControllerNotificationCenter::PostInputUpNoification(plat::Vector2 p) {
    Post([p](ControllerListenerBase& l) { l.InputUp(p); });
}
void ControllerNotificationCenter::PostSwipeRightNoification() {
    Post([](ControllerListenerBase& l) { l.SwipeRight(); });
}
void ControllerNotificationCenter::PostSwipeLeftNoification() {
    Post([](ControllerListenerBase& l) { l.SwipeLeft(); });
}
void ControllerNotificationCenter::PostSwipeUpNoification() {
    Post([](ControllerListenerBase& l) { l.SwipeUp(); });
}
void ControllerNotificationCenter::PostSwipeDownNoification() {
    Post([](ControllerListenerBase& l) { l.SwipeDown(); });
}
void ControllerNotificationCenter::PostCycleDefensivePlayerRightNoification() {
    Post([](ControllerListenerBase& l) { l.CycleDefensePlayerRight(); });
}
void ControllerNotificationCenter::PostCycleDefensivePlayerLeftNoification() {
    Post([](ControllerListenerBase& l) { l.CycleDefensePlayerLeft(); });
}

}  // namespace kestrune
