/*
 * Turns colour recipes into small RGBA pictures, drawn pixel by pixel. The public functions pair a
 * name and a size with a painter lambda, and Make wraps the three in a shared ArtImage. A painter
 * puts a Canvas over the pixel buffer it is handed and draws back to front: later shapes overwrite
 * earlier ones, so the order of calls inside a painter is part of the picture. No clock or random
 * source is read; the crowd's variety comes from hashing the team key with the pixel position,
 * which keeps the result repeatable.
 */
#include "data/ProceduralArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "data/ContentText.h"

namespace kestrune {

namespace {

// Both stop short of the ends of the range. They are the fallbacks of Contrasting, and kWhite is
// also one of the crowd's shirts.
constexpr Rgb kWhite{245, 245, 245};
constexpr Rgb kBlack{20, 20, 24};

// Brightness from 0 to 255, green counting most and blue least. The weights add up to 1, so a grey
// keeps its own value: kWhite gives 245.
float Luminance(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// The first colour that stands out on `ground`, else white or black.
Rgb Contrasting(Rgb ground, std::initializer_list<Rgb> options) {
    // Options are tried in order, so callers put the preferred colour first. On a ground of {200,
    // 30, 30}, luminance about 81, the option {0, 0, 160} at about 18 is 63 away and passed over,
    // while kWhite is 164 away and taken.
    for (Rgb c : options)
        if (std::fabs(Luminance(c) - Luminance(ground)) >= 90.0f) return c;
    // The fallback takes the far end of the scale, so it too clears the limit of 90: a ground just
    // under 128 is 117 from white, and one at 128 is about 107 from black.
    return Luminance(ground) < 128.0f ? kWhite : kBlack;
}

// Scales each channel by f: below 1 darkens, above 1 brightens. The clamp comes before the
// narrowing cast, since 200 * 1.6 = 320 would otherwise wrap to 64 instead of stopping at 255.
Rgb Shade(Rgb c, float f) {
    auto ch = [f](uint8_t v) {
        return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(v * f)), 0, 255));
    };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

// Mixes a pixel position and a seed into 32 bits. Each input has its own multiplier, so swapping x
// and y gives another value, and the shifts and multiplications spread the input over the high and
// low bits that the crowd painter uses separately. Unsigned overflow wraps by definition, so the
// result is the same on every platform.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// 32-bit FNV-1a. The cast to uint8_t makes bytes above 127 hash alike whether char is signed or
// not.
uint32_t HashText(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// 5 x 7 capitals and digits for wordmarks, icons and jersey numbers.
const char* const* Glyph(char c) {
    // Rows run from top to bottom and '1' marks ink. The lookup below is plain arithmetic, so the
    // letters must stay in alphabetical order, followed by the digits from index 26. The table is
    // static, so the returned pointer stays valid.
    static const char* const kGlyphs[36][7] = {
        {"01110", "10001", "10001", "11111", "10001", "10001", "10001"},  // A
        {"11110", "10001", "10001", "11110", "10001", "10001", "11110"},  // B
        {"01110", "10001", "10000", "10000", "10000", "10001", "01110"},  // C
        {"11110", "10001", "10001", "10001", "10001", "10001", "11110"},  // D
        {"11111", "10000", "10000", "11110", "10000", "10000", "11111"},  // E
        {"11111", "10000", "10000", "11110", "10000", "10000", "10000"},  // F
        {"01110", "10001", "10000", "10111", "10001", "10001", "01111"},  // G
        {"10001", "10001", "10001", "11111", "10001", "10001", "10001"},  // H
        {"01110", "00100", "00100", "00100", "00100", "00100", "01110"},  // I
        {"00111", "00010", "00010", "00010", "00010", "10010", "01100"},  // J
        {"10001", "10010", "10100", "11000", "10100", "10010", "10001"},  // K
        {"10000", "10000", "10000", "10000", "10000", "10000", "11111"},  // L
        {"10001", "11011", "10101", "10101", "10001", "10001", "10001"},  // M
        {"10001", "10001", "11001", "10101", "10011", "10001", "10001"},  // N
        {"01110", "10001", "10001", "10001", "10001", "10001", "01110"},  // O
        {"11110", "10001", "10001", "11110", "10000", "10000", "10000"},  // P
        {"01110", "10001", "10001", "10001", "10101", "10010", "01101"},  // Q
        {"11110", "10001", "10001", "11110", "10100", "10010", "10001"},  // R
        {"01111", "10000", "10000", "01110", "00001", "00001", "11110"},  // S
        {"11111", "00100", "00100", "00100", "00100", "00100", "00100"},  // T
        {"10001", "10001", "10001", "10001", "10001", "10001", "01110"},  // U
        {"10001", "10001", "10001", "10001", "10001", "01010", "00100"},  // V
        {"10001", "10001", "10001", "10101", "10101", "10101", "01010"},  // W
        {"10001", "10001", "01010", "00100", "01010", "10001", "10001"},  // X
        {"10001", "10001", "10001", "01010", "00100", "00100", "00100"},  // Y
        {"11111", "00001", "00010", "00100", "01000", "10000", "11111"},  // Z
        {"01110", "10001", "10011", "10101", "11001", "10001", "01110"},  // 0
        {"00100", "01100", "00100", "00100", "00100", "00100", "01110"},  // 1
        {"01110", "10001", "00001", "00010", "00100", "01000", "11111"},  // 2
        {"11111", "00010", "00100", "00010", "00001", "10001", "01110"},  // 3
        {"00010", "00110", "01010", "10010", "11111", "00010", "00010"},  // 4
        {"11111", "10000", "11110", "00001", "00001", "10001", "01110"},  // 5
        {"00110", "01000", "10000", "11110", "10001", "10001", "01110"},  // 6
        {"11111", "00001", "00010", "00100", "01000", "01000", "01000"},  // 7
        {"01110", "10001", "10001", "01110", "10001", "10001", "01110"},  // 8
        {"01110", "10001", "10001", "01111", "00001", "00010", "01100"},  // 9
    };
    // Small letters share the capitals' pictures, so text need not be converted before it is
    // drawn.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return kGlyphs[c - 'A'];
    if (c >= '0' && c <= '9') return kGlyphs[26 + c - '0'];
    // Text still advances by one cell, so a space or hyphen leaves a gap. A letter encoded in
    // several bytes leaves one gap per byte.
    return nullptr;  // blank
}

// A corner in box units: (0, 0) is the top left, (1, 1) the bottom right, and y grows downwards.
struct Point {
    float x, y;
};
using Polygon = std::vector<Point>;

// A drawing surface over a pixel buffer that it does not own: row by row from the top, four bytes
// a pixel in the order r, g, b, a. The buffer must hold w * h * 4 bytes and outlive the canvas.
// Pixels that nothing draws on keep the value they came with.
class Canvas {
public:
    Canvas(std::vector<uint8_t>& px, int w, int h) : px_(px), w_(w), h_(h) {}
    int w() const { return w_; }
    int h() const { return h_; }

    // Replaces the pixel, alpha included; there is no blending. The bounds test lets callers draw
    // past the edges, and the size_t cast keeps the index arithmetic from being done in int.
    void Set(int x, int y, Rgb c, uint8_t a = 255) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = a;
    }
    void Fill(Rgb c, uint8_t a = 255) { Rect(0, 0, w_, h_, c, a); }
    // [x0, x1) x [y0, y1)
    void Rect(int x0, int y0, int x1, int y1, Rgb c, uint8_t a = 255) {
        // Clipping the loops to the canvas keeps the cost down for boxes that lie partly outside.
        // A box with x1 <= x0 or y1 <= y0 draws nothing.
        for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) Set(x, y, c, a);
    }
    // Pixels whose centre, in the unit square of box (bx, by, bw, bh), passes `inside`.
    template <class F>
    void Area(float bx, float by, float bw, float bh, F inside, Rgb c) {
        // Visits the whole canvas, not just the box, so `inside` also gets u and v below 0 or
        // above 1 and must reject them itself if the shape is to end at the box. The half pixel
        // samples the centre: in a box at 4 and 120 wide, pixel 4 has u = 0.5 / 120. bw and bh
        // must not be zero.
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const float u = (x + 0.5f - bx) / bw;
                const float v = (y + 0.5f - by) / bh;
                if (inside(u, v)) Set(x, y, c);
            }
    }
    // A polygon in unit coordinates, scaled about the box centre by `grow`.
    void Poly(const Polygon& poly, float bx, float by, float bw, float bh, Rgb c,
              float grow = 1.0f) {
        // Even-odd test: a ray from the point flips `in` at each edge it crosses, so concave
        // outlines work and an odd number of crossings means inside. Dividing by `grow` moves the
        // sample instead of the corners: with 0.5, a sample at u = 0.9 is tested at 1.3, which
        // halves the shape.
        Area(bx, by, bw, bh, [&](float u, float v) {
            u = (u - 0.5f) / grow + 0.5f;
            v = (v - 0.5f) / grow + 0.5f;
            bool in = false;
            for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
                const Point a = poly[i], b = poly[j];
                // The first condition holds just when the edge's ends lie on different sides of v.
                // That also keeps b.y - a.y from being zero in the division, so it must stay in
                // front.
                if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x)
                    in = !in;
            }
            return in;
        }, c);
    }
    // Text in the 5 x 7 capitals, each font pixel `scale` pixels; one blank column between.
    // Texts come from content: only the first kMaxTextChars are drawn (no picture is that wide).
    void Text(std::string_view s, int x, int y, int scale, Rgb c) {
        for (char ch : Bounded(s)) {
            if (const char* const* g = Glyph(ch))
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col)
                        if (g[row][col] == '1')
                            Rect(x + col * scale, y + row * scale, x + (col + 1) * scale,
                                 y + (row + 1) * scale, c);
            // Five columns of glyph and one of gap, also for characters without a glyph. TextWidth
            // counts on the same 6.
            x += 6 * scale;
        }
    }
    // Leaves out the gap after the last character: four characters at scale 3 take 4 * 18 - 3 = 69
    // pixels. It bounds the text as Text does, so measured and drawn widths agree, and a very long
    // text cannot overflow the int.
    static int TextWidth(std::string_view s, int scale) {
        s = Bounded(s);
        return s.empty() ? 0 : static_cast<int>(s.size()) * 6 * scale - scale;
    }
    static constexpr size_t kMaxTextChars = 64;
    static std::string_view Bounded(std::string_view s) { return s.substr(0, kMaxTextChars); }
    // Centred in the canvas, at the largest scale that fits `maxWidth` (at most maxScale).
    void CentredText(std::string_view s, int cy, int maxWidth, int maxScale, Rgb c) {
        // Steps down until the text fits, but not below 1. With 244 pixels and scale 3, 13
        // characters (231) fit, while 14 (249) drop to scale 2 (166). A text too wide even at
        // scale 1 gets a negative x, and Rect clips both its ends.
        int scale = maxScale;
        while (scale > 1 && TextWidth(s, scale) > maxWidth) --scale;
        Text(s, (w_ - TextWidth(s, scale)) / 2, cy - (7 * scale) / 2, scale, c);
    }
    // Swaps whole pixels, alpha included, between the left and right halves. With an odd width the
    // middle column stays where it is.
    void MirrorX() {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_ / 2; ++x)
                for (int k = 0; k < 4; ++k)
                    std::swap(px_[(static_cast<size_t>(y) * w_ + x) * 4 + k],
                              px_[(static_cast<size_t>(y) * w_ + (w_ - 1 - x)) * 4 + k]);
    }

private:
    std::vector<uint8_t>& px_;
    int w_;
    int h_;
};

// Outlines of a named emblem in box units, filled one by one by Emblem. Names are matched exactly,
// and one that matches nothing gets the shield, so a recipe always has a drawable emblem.
std::vector<Polygon> EmblemShape(const std::string& logo) {
    // Corners go clockwise from the top, even ones at radius r0 and odd ones at r1. Equal radii
    // give a regular polygon; ten corners alternating 0.48 and 0.2 give a star with five tips.
    // `turn` is in radians: the hexagon's 30 degrees puts a flat side on top.
    auto ring = [](int n, float r0, float r1, float turn) {
        Polygon p;
        for (int i = 0; i < n; ++i) {
            const float a = turn + 6.2831853f * i / n;
            const float r = (i % 2 == 0) ? r0 : r1;
            p.push_back({0.5f + r * std::sin(a), 0.5f - r * std::cos(a)});
        }
        return p;
    };
    if (logo == "circle") return {ring(32, 0.45f, 0.45f, 0.0f)};
    if (logo == "hexagon") return {ring(6, 0.46f, 0.46f, 0.5235988f)};
    if (logo == "star") return {ring(10, 0.48f, 0.2f, 0.0f)};
    if (logo == "diamond") return {{{0.5f, 0.04f}, {0.96f, 0.5f}, {0.5f, 0.96f}, {0.04f, 0.5f}}};
    if (logo == "chevron")
        return {{{0.08f, 0.25f}, {0.5f, 0.6f}, {0.92f, 0.25f}, {0.92f, 0.52f}, {0.5f, 0.9f},
                 {0.08f, 0.52f}}};
    if (logo == "tower")
        return {{{0.26f, 0.92f}, {0.26f, 0.32f}, {0.18f, 0.32f}, {0.18f, 0.1f}, {0.32f, 0.1f},
                 {0.32f, 0.2f}, {0.43f, 0.2f}, {0.43f, 0.1f}, {0.57f, 0.1f}, {0.57f, 0.2f},
                 {0.68f, 0.2f}, {0.68f, 0.1f}, {0.82f, 0.1f}, {0.82f, 0.32f}, {0.74f, 0.32f},
                 {0.74f, 0.92f}}};
    if (logo == "peaks")
        return {{{0.04f, 0.86f}, {0.34f, 0.24f}, {0.5f, 0.5f}, {0.66f, 0.12f}, {0.96f, 0.86f}}};
    if (logo == "bolt")
        return {{{0.58f, 0.04f}, {0.2f, 0.56f}, {0.46f, 0.56f}, {0.34f, 0.96f}, {0.82f, 0.4f},
                 {0.56f, 0.4f}, {0.72f, 0.04f}}};
    if (logo == "arrow")
        return {{{0.04f, 0.4f}, {0.58f, 0.4f}, {0.58f, 0.18f}, {0.96f, 0.5f}, {0.58f, 0.82f},
                 {0.58f, 0.6f}, {0.04f, 0.6f}}};
    if (logo == "wing")
        return {{{0.08f, 0.74f}, {0.28f, 0.3f}, {0.92f, 0.12f}, {0.7f, 0.34f}, {0.86f, 0.4f},
                 {0.6f, 0.52f}, {0.72f, 0.6f}, {0.4f, 0.72f}}};
    if (logo == "pick")
        return {{{0.08f, 0.26f}, {0.55f, 0.06f}, {0.92f, 0.3f}, {0.58f, 0.22f}, {0.54f, 0.94f},
                 {0.43f, 0.92f}, {0.47f, 0.22f}}};
    if (logo == "flame")
        return {{{0.5f, 0.04f}, {0.7f, 0.36f}, {0.8f, 0.2f}, {0.86f, 0.62f}, {0.66f, 0.96f},
                 {0.34f, 0.96f}, {0.14f, 0.62f}, {0.3f, 0.4f}, {0.4f, 0.52f}}};
    // Two overlapping outlines, the second being the crossbar. Each is filled on its own, so the
    // overlap is solid; as a single even-odd outline it would become a hole.
    if (logo == "anchor")
        return {{{0.45f, 0.08f}, {0.55f, 0.08f}, {0.55f, 0.78f}, {0.8f, 0.6f}, {0.87f, 0.7f},
                 {0.5f, 0.94f}, {0.13f, 0.7f}, {0.2f, 0.6f}, {0.45f, 0.78f}},
                {{0.28f, 0.24f}, {0.72f, 0.24f}, {0.72f, 0.33f}, {0.28f, 0.33f}}};
    if (logo == "wave")
        return {{{0.04f, 0.6f}, {0.2f, 0.4f}, {0.36f, 0.34f}, {0.5f, 0.44f}, {0.6f, 0.28f},
                 {0.76f, 0.22f}, {0.96f, 0.38f}, {0.8f, 0.44f}, {0.7f, 0.52f}, {0.96f, 0.6f},
                 {0.96f, 0.86f}, {0.04f, 0.86f}}};
    // shield
    return {{{0.14f, 0.08f}, {0.86f, 0.08f}, {0.86f, 0.5f}, {0.5f, 0.94f}, {0.14f, 0.5f}}};
}

// The team emblem in the box: an outline in the secondary colour around a primary body.
void Emblem(Canvas& c, const TeamArtRecipe& r, float bx, float by, float bw, float bh) {
    const std::vector<Polygon> shape = EmblemShape(r.logo);
    // Without a tertiary colour the secondary stands in for it. If neither stands out on the
    // primary, the outline becomes white or black.
    const Rgb edge = Contrasting(r.primary, {r.secondary, r.tertiary.value_or(r.secondary)});
    // The layers shrink towards the box centre, from full size to 0.86 and 0.4. Each layer covers
    // all the outlines before the next begins; otherwise the outline of the anchor's crossbar
    // would be painted over the body of its stem.
    for (const Polygon& p : shape) c.Poly(p, bx, by, bw, bh, edge, 1.0f);
    for (const Polygon& p : shape) c.Poly(p, bx, by, bw, bh, r.primary, 0.86f);
    if (r.tertiary)
        for (const Polygon& p : shape) c.Poly(p, bx, by, bw, bh, *r.tertiary, 0.4f);
}

// Left-facing helmet: shell, stripes over the crown, ear-hole emblem, face mask at the front.
void Helmet(Canvas& c, const TeamArtRecipe& r) {
    const float w = static_cast<float>(c.w()), h = static_cast<float>(c.h());
    // A disc of radius 0.4 around (0.55, 0.52), cut flat at v = 0.84. The rim and the stripes use
    // the same centre, so moving the shell means changing all three.
    auto shell = [](float u, float v) {
        const float du = u - 0.55f, dv = v - 0.52f;
        return du * du + dv * dv < 0.16f && v < 0.84f;
    };
    c.Area(0, 0, w, h, shell, r.primary);
    c.Area(0, 0, w, h, [&](float u, float v) {
        const float du = u - 0.55f, dv = v - 0.52f;
        return shell(u, v) && du * du + dv * dv > 0.13f && v > 0.6f;  // rim
    }, Shade(r.primary, 0.7f));
    const int stripes = r.helmetStripe == "single" ? 1 : r.helmetStripe == "double" ? 2
                      : r.helmetStripe == "triple" ? 3 : 0;
    // Stripes run front to back over the crown: arcs inside the shell's upper edge.
    for (int s = 0; s < stripes; ++s) {
        // Stripe s starts 0.045 further in and is 0.025 thick, which leaves 0.02 of shell between
        // stripes: outer radii 0.385, 0.34 and 0.295. The test on dv below keeps them to the upper
        // part of the shell.
        const float outer = 0.385f - s * 0.045f;
        c.Area(0, 0, w, h, [&](float u, float v) {
            const float du = u - 0.55f, dv = v - 0.52f;
            const float rr = std::sqrt(du * du + dv * dv);
            return dv < -0.05f && rr < outer && rr > outer - 0.025f;
        }, r.secondary);
    }
    Emblem(c, r, w * 0.48f, h * 0.4f, w * 0.24f, h * 0.24f);
    const Rgb mask = r.facemask;
    c.Area(0, 0, w, h, [](float u, float v) {
        // Two level bars joined by an upright near the left edge. The bars run on to u = 0.22,
        // past the shell's front at about 0.16, and the mask is painted last so that it lies over
        // the shell.
        const bool bars = (std::fabs(v - 0.6f) < 0.025f || std::fabs(v - 0.72f) < 0.025f) &&
                          u > 0.06f && u < 0.22f;
        const bool upright = std::fabs(u - 0.08f) < 0.025f && v > 0.55f && v < 0.8f;
        return bars || upright;
    }, mask);
}

// The picture is shared and const, so several assets can hold one image without one of them
// changing it for the others.
ArtRef Make(std::string name, int w, int h, ArtImage::Painter painter) {
    return std::make_shared<const ArtImage>(std::move(name), w, h, std::move(painter));
}

}  // namespace

void ProceduralArt::DressTeam(TeamAsset& team, const TeamArtRecipe& recipe, std::string_view key,
                              std::string_view nickname, std::string_view abbrev) {
    const std::string base = "teams/" + std::string(key) + "/";
    const std::string nick = ContentText::ToUpper(nickname);
    const std::string abbr = ContentText::ToUpper(abbrev);
    // The painters capture copies of the recipe and texts, not references, so they do not depend
    // on the caller's objects staying alive.
    const TeamArtRecipe r = recipe;
    // Seeding from the key gives each team its own crowd pattern and the same one every time.
    const uint32_t seed = HashText(key);
    const Rgb text = Contrasting(r.primary, {r.secondary, kWhite});

    team.endzoneGraphic = Make(base + "Endzone", 256, 32, [r, nick, text](auto& px, int w, int h) {
        Canvas c(px, w, h);
        c.Fill(r.primary);
        c.Rect(0, 0, w, 2, r.secondary);
        c.Rect(0, h - 2, w, h, r.secondary);
        c.CentredText(nick, h / 2, w - 12, 3, text);
    });
    team.midfieldGraphic = Make(base + "Midfield", 128, 128, [r](auto& px, int w, int h) {
        Canvas c(px, w, h);
        Emblem(c, r, 4, 4, w - 8.0f, h - 8.0f);
    });
    team.crowdGraphic = Make(base + "Crowd", 128, 64, [r, seed](auto& px, int w, int h) {
        Canvas c(px, w, h);
        c.Fill(Shade(r.secondary, 0.35f));
        const Rgb shirts[] = {r.primary, r.primary, r.secondary, kWhite,
                              r.tertiary.value_or(r.primary)};
        // A seat every 3 pixels in rows 4 apart, every other row shifted by one so that the heads
        // do not line up in columns.
        for (int y = 1; y < h; y += 4)
            for (int x = (y / 4) % 2; x < w; x += 3) {
                const uint32_t k = Hash(x, y, seed);
                if (k % 7 == 0) continue;  // empty seat
                // Different bits of the hash choose the empty seat, the shirt and the skin shade,
                // so the three do not follow one another. The primary colour is listed twice and
                // gets about two shirts in five, or three without a tertiary.
                c.Rect(x, y + 1, x + 2, y + 3, shirts[(k >> 8) % 5]);
                c.Set(x, y, Shade({224, 184, 150}, 0.6f + ((k >> 16) % 5) * 0.1f));
            }
    });
    team.cheerleaderUniforms = Make(base + "Cheerleader", 64, 64, [r](auto& px, int w, int h) {
        Canvas c(px, w, h);
        c.Rect(0, 0, w, h / 2, r.primary);
        // A wedge that widens downwards. Area does not stop it at the box, so it runs on into the
        // lower half, where the next Rect covers it; the pleats have to come after that.
        c.Area(0, 0, w, h / 2.0f, [](float u, float v) { return std::fabs(u - 0.5f) < v * 0.3f; },
               r.secondary);
        c.Rect(0, h / 2, w, h, r.secondary);
        for (int x = 0; x < w; x += 8) c.Rect(x, h / 2, x + 3, h, r.primary);
    });
    team.logoGraphic = Make(base + "Logo", 64, 64, [r](auto& px, int w, int h) {
        Canvas c(px, w, h);
        Emblem(c, r, 2, 2, w - 4.0f, h - 4.0f);
    });
    team.teamIcon = Make(base + "Icon", 32, 32, [r](auto& px, int w, int h) {
        Canvas c(px, w, h);
        Emblem(c, r, 1, 1, w - 2.0f, h - 2.0f);
    });
    team.helmetGraphic = Make(base + "Helmet", 64, 64, [r](auto& px, int w, int h) {
        Canvas c(px, w, h);
        Helmet(c, r);
    });
    // Cleared first, so a team dressed again with a recipe without a right-facing helmet does not
    // keep the earlier picture.
    team.helmetGraphicR = nullptr;
    if (r.helmetRight)
        team.helmetGraphicR = Make(base + "HelmetR", 64, 64, [r](auto& px, int w, int h) {
            Canvas c(px, w, h);
            Helmet(c, r);
            c.MirrorX();
        });
    team.scoreclockIcon = Make(base + "Scoreclock", 48, 24, [r, abbr, text](auto& px, int w,
                                                                          int h) {
        Canvas c(px, w, h);
        c.Fill(r.primary);
        c.Rect(0, h - 3, w, h, r.secondary);
        // Centred in the 21 rows above the bar. Three letters fit at scale 2 (34 of 44 pixels);
        // four would need 46 and drop to scale 1.
        c.CentredText(abbr, (h - 3) / 2, w - 4, 2, text);
    });
    team.previewImage = Make(base + "Preview", 128, 64, [r, abbr, text](auto& px, int w, int h) {
        Canvas c(px, w, h);
        for (int y = 0; y < h; ++y)
            c.Rect(0, y, w, y + 1, Shade(r.primary, 1.0f - 0.4f * y / h));
        // A square box as high as the picture allows, 52 pixels with its margins of 6. The text
        // starts right of that square, at x = 68, where three letters at scale 3 take 51 of the
        // remaining 60 pixels.
        Emblem(c, r, 6, 6, h - 12.0f, h - 12.0f);
        c.Text(abbr, h + 4, h / 2 - 10, 3, text);
    });

    // Rebuilt from nothing, so the list follows the recipe's order and dressing a team twice does
    // not double it.
    team.uniforms.clear();
    for (const TeamArtRecipe::UniformRecipe& u : r.uniforms)
        team.uniforms.push_back(Make(base + "uniforms/" + u.name, 128, 128,
                                     [u](auto& px, int w, int h) {
            Canvas c(px, w, h);
            // The jersey takes the upper three fifths, 76 of 128 rows. The trim is painted after
            // the cloth it lies on, so the pants stripe must follow the pants.
            const int waist = h * 3 / 5;
            c.Rect(0, 0, w, waist, u.jersey);
            c.Rect(0, 0, w, 6, u.trim);                       // collar
            c.Rect(0, waist / 3, 10, waist / 3 + 6, u.trim);  // sleeve bands
            c.Rect(w - 10, waist / 3, w, waist / 3 + 6, u.trim);
            c.Rect(0, waist, w, h, u.pants);
            c.Rect(w / 2 - 3, waist, w / 2 + 3, h, u.trim);   // pants stripe
        }));
}

void ProceduralArt::DressStadium(StadiumAsset& stadium, const StadiumArtRecipe& recipe,
                                 std::string_view key) {
    const std::string base = "stadiums/" + std::string(key) + "/";
    const StadiumArtRecipe r = recipe;
    const std::string sponsor = ContentText::ToUpper(r.sponsor);

    // Length along y: 10 px a yard from end line to end line (120 yards), 53 px across.
    stadium.fieldTexture = Make(base + "Field", 64, 256, [r](auto& px, int w, int h) {
        Canvas c(px, w, h);
        // Yards are counted from one end line, so the goal lines are at 10 and 110. With 256 rows
        // a yard is about 2.13 pixels, so positions stay fractional until each mark is rounded:
        // yard 10 falls on row 21 and yard 110 on row 235.
        const float yard = h / 120.0f;
        for (int y = 0; y < h; ++y) {
            // The grass changes every 5 yards, about 10.67 rows: row 10 is still in band 0 and row
            // 11 is in band 1.
            const int band = static_cast<int>(y / (5 * yard));
            c.Rect(0, y, w, y + 1, band % 2 ? r.stripe : r.grass);
        }
        for (int yd = 10; yd <= 110; yd += 5) {
            const int y = static_cast<int>(std::lround(yd * yard));
            c.Rect(1, y, w - 1, y + 1, r.lines);
        }
        for (int yd = 11; yd < 110; ++yd) {
            const int y = static_cast<int>(std::lround(yd * yard));
            // Columns 28 and 35 of 64, equally far from the two sides. On rows that already have a
            // five-yard line the marks repaint the same colour.
            c.Set(w / 2 - 4, y, r.lines);
            c.Set(w / 2 + 3, y, r.lines);
        }
        c.Rect(0, 0, 1, h, r.lines);
        c.Rect(w - 1, 0, w, h, r.lines);
    });
    stadium.stadiumBannerAd = Make(base + "Banner", 256, 32, [r, sponsor](auto& px, int w, int h) {
        Canvas c(px, w, h);
        c.Fill(r.banner);
        c.CentredText(sponsor, h / 2, w - 8, 3, r.bannerText);
    });
    stadium.fieldGoalNets = Make(base + "Nets", 64, 64, [r](auto& px, int w, int h) {
        Canvas c(px, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x % 8 == 0 || y % 8 == 0) c.Set(x, y, r.net, 220);
    });
    stadium.jumbotron = Make(base + "Jumbotron", 128, 72, [r](auto& px, int w, int h) {
        Canvas c(px, w, h);
        c.Fill(Shade(r.screen, 0.5f));
        c.Rect(4, 4, w - 4, h - 4, r.screen);
        // Brighter lines on every third row. Shade caps the channels at 255, so a pale screen
        // colour loses the contrast between the lines and the ground.
        for (int y = 4; y < h - 4; y += 3) c.Rect(4, y, w - 4, y + 1, Shade(r.screen, 1.6f));
    });
    stadium.previewImages = Make(base + "Preview", 128, 72, [r](auto& px, int w, int h) {
        Canvas c(px, w, h);
        const Rgb sky = r.dome ? Rgb{70, 74, 84} : Rgb{120, 170, 220};
        for (int y = 0; y < h / 3; ++y) c.Rect(0, y, w, y + 1, Shade(sky, 1.0f - 0.3f * y / h));
        c.Rect(0, h / 3, w, h / 2, Shade(r.banner, 0.6f));  // stands
        // Lies over the lowest 3 rows of the stands, so it has to be painted after them.
        c.Rect(0, h / 2 - 3, w, h / 2, r.banner);
        for (int y = h / 2; y < h; ++y)
            c.Rect(0, y, w, y + 1, (y / 4) % 2 ? r.stripe : r.grass);
    });
}

std::vector<ArtRef> ProceduralArt::JerseyNumbers() {
    std::vector<ArtRef> numbers;
    numbers.reserve(kJerseyNumberCount);
    for (int n = 1; n <= kJerseyNumberCount; ++n) {
        const std::string digits = std::to_string(n);
        numbers.push_back(Make("numbers/" + digits, 32, 32, [digits](auto& px, int w, int h) {
            Canvas c(px, w, h);
            // The largest scale that fits differs: one digit takes 15 of the 30 pixels at scale 3,
            // while two would need 33 and are drawn at scale 2, 22 wide.
            c.CentredText(digits, h / 2, w - 2, 3, {255, 255, 255});
        }));
    }
    return numbers;
}

ArtRef ProceduralArt::Wordmark(std::string_view word, int width, int height, Rgb ink) {
    const std::string text(word);
    return Make("logos/" + text, width, height, [text, ink](auto& px, int w, int h) {
        Canvas c(px, w, h);
        // A glyph is 7 cells high, so a limit of h / 8 keeps the word within the height: at 64
        // pixels the cells are at most 8 and the word at most 56 high.
        c.CentredText(text, h / 2, w - 4, h / 8, ink);
    });
}

std::vector<ArtRef> ProceduralArt::FaceSkins(const std::vector<Rgb>& tones) {
    std::vector<ArtRef> faces;
    for (size_t i = 0; i < tones.size(); ++i) {
        const Rgb tone = tones[i];
        // Picture names count from 1 while the list counts from 0. BodySkins does the same, so a
        // tone's face and body share both index and number.
        faces.push_back(Make("skins/Face" + std::to_string(i + 1), 32, 32,
                             [tone](auto& px, int w, int h) {
            Canvas c(px, w, h);
            c.Fill(tone);
            // The features are darker shades of the tone itself, so they suit light and dark skins
            // alike. Positions are fractions of the size and mirror each other: in 32 pixels the
            // eyes cover columns 8 to 10 and 21 to 23.
            const Rgb dark = Shade(tone, 0.45f);
            c.Rect(w / 4, h * 3 / 8, w / 4 + 3, h * 3 / 8 + 3, dark);  // eyes
            c.Rect(w * 3 / 4 - 3, h * 3 / 8, w * 3 / 4, h * 3 / 8 + 3, dark);
            c.Rect(w / 4, h * 3 / 8 - 3, w / 4 + 4, h * 3 / 8 - 2, dark);  // brows
            c.Rect(w * 3 / 4 - 4, h * 3 / 8 - 3, w * 3 / 4, h * 3 / 8 - 2, dark);
            c.Rect(w * 3 / 8, h * 3 / 4, w * 5 / 8, h * 3 / 4 + 1, Shade(tone, 0.7f));  // mouth
        }));
    }
    return faces;
}

std::vector<ArtRef> ProceduralArt::BodySkins(const std::vector<Rgb>& tones) {
    std::vector<ArtRef> bodies;
    for (size_t i = 0; i < tones.size(); ++i) {
        const Rgb tone = tones[i];
        bodies.push_back(Make("skins/Body" + std::to_string(i + 1), 8, 8,
                              [tone](auto& px, int w, int h) { Canvas(px, w, h).Fill(tone); }));
    }
    return bodies;
}

}  // namespace kestrune
