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

    // Parameters.
    int speedFloat = 0;
    int playActiveBool = 0;
    int hasBallBool = 0;
    int throwBallBool = 0;
    int stanceInt = 0;
    int catchTypeInt = 0;
    int playTypeInt = 0;
    int handBallBool = 0;
    int isBlockingBool = 0;
    int shiftInt = 0;
    int tackleTypeInt = 0;
    int defenseTypeInt = 0;
    int playOverBool = 0;
    int runnerActionInt = 0;
    int handoffDirection = 0;
    int takeHandoffBool = 0;
    int blockTypeInt = 0;
    int audibleInt = 0;
    int colliderHeightFloat = 0;
    int ballStateInt = 0;      // on the ball's animator
    int cheerActionInt = 0;    // on the cheerleaders' animators
    int indexInFormation = 0;
    int onOffenseBool = 0;
    int leftSideOfBallBool = 0;
    int leftSideOfBlockerBool = 0;
    int controlledByUser = 0;

    void OnCreate() override;
    // Sets every field from its name (OnCreate calls it; tests and builders may call it early).
    void Fill();
};

}  // namespace kestrune
