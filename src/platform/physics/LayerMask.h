#pragma once
// Layer masks for ray casts: bit n stands for Object::layer n (0 to 31).
namespace kestrune::plat::LayerMask {

inline constexpr int All = -1;
inline constexpr int None = 0;

constexpr int Of(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }
constexpr bool Contains(int mask, int layer) { return (mask & Of(layer)) != 0; }

}  // namespace kestrune::plat::LayerMask
