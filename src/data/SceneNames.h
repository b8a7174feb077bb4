#pragma once
// The scenes by name: what the scene registry knows them by and every load asks for.
namespace kestrune {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kTitleScene = "Title Screen";
inline constexpr const char* kGameScene = "Game";

}  // namespace kestrune
