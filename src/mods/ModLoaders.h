#pragma once
// Wires the mod loaders into a mod root, as a scene places them, the audio loader to the
// content registry's clip store. They load nothing until the root's Init runs.
namespace kestrune {

class ModManager;

void AddModLoaders(ModManager& root);

}  // namespace kestrune
