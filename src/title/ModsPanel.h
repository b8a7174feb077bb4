#pragma once
// The mods centre: what can be modded and where the game reads mods from (the mods folder as
// the mod loaders find it), with buttons to the mods board and the tutorial videos.
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "title/TitlePanel.h"

namespace kestrune {

class ModsPanel : public TitlePanel {
public:
    plat::Ref<plat::Text> folderText;

    ModsPanel();
    void Build() override;
    plat::Selectable* FirstControl() const override;
    void Opened() override;

    // The mods folder: the application folder (the mod root's, once it has been set up) + "/Mods/".
    static std::string ModsFolder(const plat::Engine& engine);
};

}  // namespace kestrune
