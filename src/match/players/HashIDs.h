#pragma once
// The match's table of animator ids: every player's animator is addressed through these fields,
// never by name, so per-step code does no hashing. A scene component of the match scene; the
// first one created becomes `self`, later ones still fill their own fields.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class HashIDs : public plat::Component {
public:
    static inline plat::Ref<HashIDs> self;

    // Base-layer states (full paths, compared with layer 0's current state).
    int linemanBeforePlayState = 0;
    int locomotionState = 0;
    int qbBeforePlayState = 0;
    int qbDropBackState = 0;
    int qbHasBallIdleState = 0;
    int qbThrowState = 0;
    int qbThrowEndState = 0;
    int idleState = 0;
    int divingCatchState = 0;
    int runningHighCatchState = 0;
    int lowCatchState = 0;
    int midCatchState = 0;
    int jumpCatchState = 0;
    int rightSidelineState = 0;  // never filled
    int leftSidelineState = 0;   // never filled
    int tackleState = 0;
    int tackledFromLeft = 0;
    int tackledFromRight = 0;
    int tackledFromBehind = 0;
    int kickBallEnd = 0;
    int backpedalState = 0;

    // Parameters: handles, resolved on the players' controller by ResolveOn (each player calls
    // it as it wires up), so per-step code reaches the value without a search. On any other
    // animator (the ball's, the cheerleaders') a handle still works through its id.
    plat::AnimatorParameterHandle speedFloat;
    plat::AnimatorParameterHandle playActiveBool;
    plat::AnimatorParameterHandle hasBallBool;
    plat::AnimatorParameterHandle throwBallBool;
    plat::AnimatorParameterHandle stanceInt;
    plat::AnimatorParameterHandle catchTypeInt;
    plat::AnimatorParameterHandle playTypeInt;
    plat::AnimatorParameterHandle handBallBool;
    plat::AnimatorParameterHandle isBlockingBool;
    plat::AnimatorParameterHandle shiftInt;
    plat::AnimatorParameterHandle tackleTypeInt;
    plat::AnimatorParameterHandle defenseTypeInt;
    plat::AnimatorParameterHandle playOverBool;
    plat::AnimatorParameterHandle runnerActionInt;
    plat::AnimatorParameterHandle handoffDirection;
    plat::AnimatorParameterHandle takeHandoffBool;
    plat::AnimatorParameterHandle blockTypeInt;
    plat::AnimatorParameterHandle audibleInt;
    plat::AnimatorParameterHandle colliderHeightFloat;
    plat::AnimatorParameterHandle ballStateInt;      // on the ball's animator
    plat::AnimatorParameterHandle cheerActionInt;    // on the cheerleaders' animators
    plat::AnimatorParameterHandle indexInFormation;
    plat::AnimatorParameterHandle onOffenseBool;
    plat::AnimatorParameterHandle leftSideOfBallBool;
    plat::AnimatorParameterHandle leftSideOfBlockerBool;
    plat::AnimatorParameterHandle controlledByUser;

    void OnCreate() override;
    // Sets every field from its name (OnCreate calls it; tests and builders may call it early).
    void Fill();
    // `ids`'s handle, or one by `name` where the scene has no table.
    static plat::AnimatorParameterHandle Or(const HashIDs* ids, plat::AnimatorParameterHandle HashIDs::*field,
                                            const char* name);
    // Resolves the parameter handles on `animator`'s controller; again on the same controller
    // it does nothing.
    void ResolveOn(const plat::Animator& animator);

private:
    uint64_t resolvedOn_ = 0;  // serial of the controller the handles were resolved on
};

}  // namespace kestrune
