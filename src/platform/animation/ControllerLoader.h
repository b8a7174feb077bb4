#pragma once
// Reads an animator controller from its content text (content/animation/*.controller) into a
// finished AnimatorController. One statement per line, '#' starts a comment, names with spaces
// in double quotes. Lengths and durations in seconds, event and exit times normalised (0..1 of a
// pass), root motion in units per second in the body frame (lateral x, forward z).
//
//   controller NAME
//   parameter float|int|bool|trigger NAME [DEFAULT]
//   attachment NAME X Y Z [PITCH YAW ROLL]           default local pose of an attachment point
//   clip NAME LENGTH [loop] [motion PARAM B:X,Z ...] [velocity X,Z]
//                    [event TIME OPERATION[(INT)]]... [curve PARAM T:V ...]...
//   pose CLIP ATTACHMENT X Y Z [PITCH YAW ROLL]
//   layer NAME [weight W]
//   state NAME [clip CLIP] [speed S]                 the clip defaults to the state's name
//   entry STATE
//   transition FROM|any TO [exit T] [duration D] [offset O] [self] [interrupt]
//                    [when COND [and COND]...]      COND: P > V, P < V, P == V, P != V, P, !P
//                    (interrupt: an any-state transition also taken while the layer blends)
//
// States and transitions belong to the layer above them; clips and parameters come before use.
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Result.h"

namespace kestrune::plat {

class Files;

class ControllerLoader {
public:
    // The finished controller, or "<source>:<line>: what is wrong". Lengths, speeds, times
    // and counts are bounded here, so no text can make a step do unbounded work.
    using Result = plat::Result<std::shared_ptr<const AnimatorController>>;

    static Result Parse(std::string_view text, std::string_view sourceName = "controller");
    static Result Load(const Files& files, const std::string& path);
    // Where a built-in controller lives: animation/<fileName> in Files::ContentFolder.
    static std::string ContentPath(const Files& files, std::string_view fileName);
};

}  // namespace kestrune::plat
