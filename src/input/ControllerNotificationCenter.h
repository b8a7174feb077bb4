#pragma once
// The match scene's switchboard for touch gestures: the gesture recogniser posts each gesture
// here and it is passed to every subscribed listener, in subscription order. It holds weak
// handles only; a listener is listed at most once, and one that died is skipped and dropped.
//
// Lifetime: the first centre of a scene becomes `instance` (a later one destroys its object);
// it dies with its scene.
#include <vector>

#include "input/ControllerListenerBase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace kestrune {

class ControllerNotificationCenter : public plat::Component {
public:
    static inline plat::Ref<ControllerNotificationCenter> instance;

    std::vector<plat::Ref<ControllerListenerBase>> subscriptions;

    void SubscribeToControllerNotification(ControllerListenerBase* subscription);
    void UnsubscribeToControllerNotification(ControllerListenerBase* subscription);

    void PostInputDownNoification(plat::Vector2 inputPosition);
    void PostInputUpNoification(plat::Vector2 inputPosition);
    void PostSwipeRightNoification();
    void PostSwipeLeftNoification();
    void PostSwipeUpNoification();
    void PostSwipeDownNoification();
    void PostCycleDefensivePlayerRightNoification();
    void PostCycleDefensivePlayerLeftNoification();

    void OnCreate() override;

private:
    template <class F>
    void Post(F&& call);
};

}  // namespace kestrune
