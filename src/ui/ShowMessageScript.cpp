#include "ui/ShowMessageScript.h"

#include "platform/core/Singleton.h"

namespace kestrune {

void ShowMessageScript::OnCreate() { plat::ClaimFirst(self, this); }

}  // namespace kestrune
