/*
 * Builds the table of animator ids in two stages. Fill hashes the state paths and parameter names,
 * which leaves the parameter handles holding an id only; ResolveOn then exchanges those handles
 * for ones looked up on a given animator. Fill has to come first, because ResolveOn finds each
 * parameter by the id stored in its handle. The controller's serial is remembered so that many
 * players sharing one controller cost a single lookup pass.
 */
#include "match/players/HashIDs.h"

#include "platform/core/Singleton.h"

namespace kestrune {

// Fill runs whether or not this instance became `self`, so a later table holds usable ids too.
void HashIDs::OnCreate() {
    plat::ClaimFirstKeepIdle(self, this);
    Fill();
}

namespace {

// A handle by id only, until ResolveOn finds its slot.
plat::AnimatorParameterHandle Parameter(const char* name) {
    plat::AnimatorParameterHandle h;
    h.id = plat::Animator::StringToHash(name);
    return h;
}

}  // namespace

void HashIDs::Fill() {
    using plat::Animator;
    // The handles set below are id-only again. Without this reset, ResolveOn would take the same
    // controller as done and leave them unresolved.
    resolvedOn_ = 0;
    // A state's hash covers its full path, layer name included, so renaming a layer or state in
    // the controller means changing the string here.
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

    // Parameters belong to the whole controller, so their names carry no layer prefix.
    speedFloat = Parameter("Speed");
    playActiveBool = Parameter("PlayActive");
    hasBallBool = Parameter("HasBall");
    throwBallBool = Parameter("ThrowBall");
    stanceInt = Parameter("Stance");
    catchTypeInt = Parameter("CatchType");
    playTypeInt = Parameter("PlayType");
    handBallBool = Parameter("HandBall");
    isBlockingBool = Parameter("IsBlocking");
    shiftInt = Parameter("Shift");
    tackleTypeInt = Parameter("TackleType");
    defenseTypeInt = Parameter("DefenseType");
    playOverBool = Parameter("PlayOver");
    runnerActionInt = Parameter("RunnerAction");
    handoffDirection = Parameter("HandoffDirection");
    takeHandoffBool = Parameter("TakeHandoff");
    blockTypeInt = Parameter("BlockType");
    audibleInt = Parameter("Audible");
    colliderHeightFloat = Parameter("ColliderHeight");
    ballStateInt = Parameter("BallState");
    cheerActionInt = Parameter("Action");
    indexInFormation = Parameter("IndexInFormation");
    onOffenseBool = Parameter("OnOffense");
    leftSideOfBallBool = Parameter("LeftSideOfBall");
    leftSideOfBlockerBool = Parameter("LeftSideOfBlocker");
    controlledByUser = Parameter("ControlledByUser");
}

// The caller names the field by member pointer, as in Or(ids, &HashIDs::speedFloat, "Speed"). With
// a null table the name is hashed on every call and the handle has an id only.
plat::AnimatorParameterHandle HashIDs::Or(const HashIDs* ids, plat::AnimatorParameterHandle HashIDs::*field,
                                          const char* name) {
    return ids ? ids->*field : Parameter(name);
}

void HashIDs::ResolveOn(const plat::Animator& animator) {
    const plat::AnimatorController* c = animator.controller();
    // Without a controller there is nothing to resolve against, and the handles stay as they are.
    if (!c || c->serial() == resolvedOn_) return;
    // One serial is kept, so an animator with another controller resolves the whole set again and
    // replaces the earlier result.
    resolvedOn_ = c->serial();
    // A parameter field added to Fill belongs in this list as well; left out, it would keep its
    // id-only handle.
    for (plat::AnimatorParameterHandle* h :
         {&speedFloat, &playActiveBool, &hasBallBool, &throwBallBool, &stanceInt, &catchTypeInt, &playTypeInt,
          &handBallBool, &isBlockingBool, &shiftInt, &tackleTypeInt, &defenseTypeInt, &playOverBool,
          &runnerActionInt, &handoffDirection, &takeHandoffBool, &blockTypeInt, &audibleInt,
          &colliderHeightFloat, &ballStateInt, &cheerActionInt, &indexInFormation, &onOffenseBool,
          &leftSideOfBallBool, &leftSideOfBlockerBool, &controlledByUser})
        *h = animator.Parameter(h->id);
}

}  // namespace kestrune
