#pragma once
// The match scene's presentation: stadium, field, posts, crowd, lighting and weather. The Game
// scene builder calls it last, once every match object exists.
namespace kestrune {

namespace plat {
class Engine;
}

struct GameSceneObjects;

void BuildGamePresentation(plat::Engine& engine, const GameSceneObjects& objects);

}  // namespace kestrune
