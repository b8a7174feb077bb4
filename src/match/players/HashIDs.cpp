#include "match/players/HashIDs.h"

#include "platform/core/Singleton.h"

namespace kestrune {

void HashIDs::OnCreate() {
    plat::ClaimFirstKeepIdle(self, this);
    Fill();
}

void HashIDs::Fill() {
    using plat::Animator;
    linemanBeforePlayState = Animator::StringToHash("Base Layer.LinemanBeforePlay");
    locomotionState = Animator::StringToHash("Base Layer.Locomotion");
    qbBeforePlayState = Animator::StringToHash("Base Layer.QBBeforePlay");
    qbDropBackState = Animator::StringToHash("Base Layer.QBDropBack");
    qbHasBallIdleState = Animator::StringToHash("Base Layer.QBHasBallIdle");
    qbThrowState = Animator::StringToHash("Base Layer.QBThrow");
    qbThrowEndState = Animator::StringToHash("Base Layer.QBThrowEnd");
    idleState = Animator::StringToHash("Base Layer.Idle");
    divingCatchState = Animator::StringToHash("Base Layer.DivingCatch");
    runningHighCatchState = Animator::StringToHash("Base Layer.RunningHighCatch");
    lowCatchState = Animator::StringToHash("Base Layer.LowCatch");
    midCatchState = Animator::StringToHash("Base Layer.MidCatch");
    jumpCatchState = Animator::StringToHash("Base Layer.HighCatch");
    tackleState = Animator::StringToHash("Base Layer.Tackle");
    tackledFromLeft = Animator::StringToHash("Base Layer.TackledFromLeft");
    tackledFromRight = Animator::StringToHash("Base Layer.TackledFromRight");
    tackledFromBehind = Animator::StringToHash("Base Layer.TackledFromBehind");
    kickBallEnd = Animator::StringToHash("Base Layer.KickBallEnd");
    backpedalState = Animator::StringToHash("Base Layer.Backpedal");

    speedFloat = Animator::StringToHash("Speed");
    playActiveBool = Animator::StringToHash("PlayActive");
    hasBallBool = Animator::StringToHash("HasBall");
    throwBallBool = Animator::StringToHash("ThrowBall");
    stanceInt = Animator::StringToHash("Stance");
    catchTypeInt = Animator::StringToHash("CatchType");
    playTypeInt = Animator::StringToHash("PlayType");
    handBallBool = Animator::StringToHash("HandBall");
    isBlockingBool = Animator::StringToHash("IsBlocking");
    shiftInt = Animator::StringToHash("Shift");
    tackleTypeInt = Animator::StringToHash("TackleType");
    defenseTypeInt = Animator::StringToHash("DefenseType");
    playOverBool = Animator::StringToHash("PlayOver");
    runnerActionInt = Animator::StringToHash("RunnerAction");
    handoffDirection = Animator::StringToHash("HandoffDirection");
    takeHandoffBool = Animator::StringToHash("TakeHandoff");
    blockTypeInt = Animator::StringToHash("BlockType");
    audibleInt = Animator::StringToHash("Audible");
    colliderHeightFloat = Animator::StringToHash("ColliderHeight");
    ballStateInt = Animator::StringToHash("BallState");
    cheerActionInt = Animator::StringToHash("Action");
    indexInFormation = Animator::StringToHash("IndexInFormation");
    onOffenseBool = Animator::StringToHash("OnOffense");
    leftSideOfBallBool = Animator::StringToHash("LeftSideOfBall");
    leftSideOfBlockerBool = Animator::StringToHash("LeftSideOfBlocker");
    controlledByUser = Animator::StringToHash("ControlledByUser");
}

}  // namespace kestrune
