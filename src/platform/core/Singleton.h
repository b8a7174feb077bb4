#pragma once
// The three rules by which a game class claims its static singleton field. Call from the
// component's own OnCreate (or OnStart where the class registers at start):
//
//   if (!plat::ClaimFirst(self, this)) return;       // first wins, later copies destroy themselves
//   if (!plat::ClaimFirstKeepIdle(self, this)) return;  // first wins, later copies stay but idle
//   plat::ClaimNewest(instance, this);               // newest wins
//
// The field is a Ref, so it reads as empty again once its object has died with its scene and
// the next scene's copy can claim it.
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace kestrune::plat {

// True when `self` claimed (or already held) the field; otherwise its whole object is destroyed.
template <class T>
bool ClaimFirst(Ref<T>& field, T* self) {
    if (field && field.get() != self) {
        self->engine().Destroy(self->object());
        return false;
    }
    field = self;
    return true;
}

// True when `self` claimed (or already held) the field; otherwise the copy is left as it is.
template <class T>
bool ClaimFirstKeepIdle(Ref<T>& field, T* self) {
    if (field && field.get() != self) return false;
    field = self;
    return true;
}

template <class T>
void ClaimNewest(Ref<T>& field, T* self) {
    field = self;
}

}  // namespace kestrune::plat
