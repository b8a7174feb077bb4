#pragma once
// The sideline extras belong to the match's presentation (src/ui); team creation dresses them
// through SidelineManager.players and each extra's uniManager.
#include "ui/SidelineManager.h"
