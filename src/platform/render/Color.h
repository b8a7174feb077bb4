/*
 * Component-wise colour arithmetic that neither clamps nor wraps, so intermediate values may leave
 * 0..1. The operators treat alpha like the other channels, and Lerp is built from them.
 */
#pragma once
// A linear colour with alpha, components nominally 0..1.
#include <cmath>

#include "platform/math/Mathf.h"

namespace kestrune::plat {

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: white times 0.5 is half transparent as well as grey. WithAlpha puts a
    // chosen alpha back.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Approximate equality, as colours come out of fades.
    bool operator==(Color o) const {
        // The tolerance applies to each channel separately, so equality is not transitive and does
        // not suit hashing or sorting.
        return std::fabs(r - o.r) < 1e-4f && std::fabs(g - o.g) < 1e-4f &&
               std::fabs(b - o.b) < 1e-4f && std::fabs(a - o.a) < 1e-4f;
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static Color Lerp(Color x, Color y, float t) {
        // Clamping keeps the result between x and y: t = 1.5 gives y.
        t = Mathf::Clamp01(t);
        return x + (y - x) * t;
    }
};

}  // namespace kestrune::plat
