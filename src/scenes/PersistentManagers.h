#pragma once
// The records and managers that live for the whole run, kept across scene loads: the content
// registry, the match record, mods, the depth chart, the play library, achievements and the
// input users. Every scene builder calls Ensure first, so any scene loads alone (in tests, or
// `--match` straight into a match) and the title and the match share one set.
namespace kestrune::plat {
class Engine;
}

namespace kestrune {

class PersistentManagers {
public:
    // Creates whichever is missing; those already there are left as they are.
    static void Ensure(plat::Engine& engine);
};

}  // namespace kestrune
