/*
 * Draws and measures text from glyph atlases that are baked on first use, one for each rounded
 * pixel size. Text is decoded into codepoints_, split into lines_ and then turned into one
 * textured quad per visible glyph. Both vectors are scratch space that the next call overwrites,
 * so BreakLines relies on Decode having just run. Widths and metrics are in the units of the baked
 * face until they are scaled by asked size over baked size. Load must succeed before a face can be
 * made.
 */
#include "platform/sdl/GlFont.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace kestrune::plat {

namespace {

// The baked range also bounds the glyph tables, which are indexed by code minus kFirst. Decode
// lets nothing outside it through except the newline, which callers must handle before looking up
// a glyph.
constexpr uint32_t kFirst = 32, kLast = 255;

// Decodes UTF-8; bytes that do not form a character read as '?'. Characters outside Latin-1
// are drawn as '?' too (the baked range).
void Decode(std::string_view s, std::vector<uint32_t>& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp = '?';
        size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < s.size()) {
            // The bytes C3 A9 give (3 << 6) | 0x29 = 233, which is in the baked range.
            cp = ((c & 0x1fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3fu);
            n = 2;
        } else if ((c >> 4) == 0xe && i + 2 < s.size()) {
            // E2 82 AC gives 0x20AC, above kLast. It ends as a single '?', since n = 3 steps over
            // the whole sequence.
            cp = ((c & 0x0fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3fu);
            n = 3;
        } else if ((c >> 3) == 0x1e && i + 3 < s.size()) {
            cp = '?';
            n = 4;
        }
        if (cp != '\n' && (cp < kFirst || cp > kLast)) cp = cp == '\t' ? ' ' : '?';
        out.push_back(cp);
        i += n;
    }
}

Vector2 Project(const GlMatrix& m, float x, float y) {
    const Vector3 p = m.TransformPoint({x, y, 0.0f});
    return {p.x, p.y};
}

}  // namespace

struct GlFont::Info {
    stbtt_fontinfo font;
};

GlFont::GlFont() : info_(std::make_unique<Info>()) {}
GlFont::~GlFont() = default;

Status GlFont::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Fail("cannot open font " + path);
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (bytes.empty() ||
        !stbtt_InitFont(&info_->font, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        return Fail("not a TrueType font: " + path);
    }
    data_ = std::move(bytes);
    // stbtt_fontinfo points into the bytes: initialise again on their final address.
    stbtt_InitFont(&info_->font, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0));
    // Faces hold glyphs of the font loaded before, so pointers from FaceFor end here.
    faces_.clear();
    return Ok();
}

GlFont::Face* GlFont::FaceFor(float pixelSize) {
    if (!loaded()) return nullptr;
    int px = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 200);
    // Sizes above 32 go to the nearest multiple of 4, halves upwards: 33 becomes 32, 34 becomes 36
    // and 50 becomes 52. Callers make up the difference by scaling.
    if (px > 32) px = (px + 2) / 4 * 4;  // fewer atlases for large, rarely exact sizes
    auto it = faces_.find(px);
    if (it != faces_.end()) return it->second.get();

    auto face = std::make_unique<Face>();
    face->pixelSize = px;
    face->scale = stbtt_ScaleForPixelHeight(&info_->font, static_cast<float>(px));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    face->ascent = static_cast<float>(ascent) * face->scale;
    face->descent = static_cast<float>(descent) * face->scale;
    face->lineGap = static_cast<float>(gap) * face->scale;

    stbtt_packedchar packed[kLast - kFirst + 1];
    std::vector<unsigned char> alpha;
    int size = 128;
    // Tries square atlases from 128 up to 4096, doubling until the whole range fits. Each try
    // clears the bitmap and packs from the start; if 4096 is still too small there is no face, and
    // callers measure 0 or draw nothing.
    for (;; size *= 2) {
        alpha.assign(static_cast<size_t>(size) * size, 0);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, alpha.data(), size, size, 0, 1, nullptr)) return nullptr;
        // Sizes below 24 are baked at twice the horizontal resolution, which helps small glyphs at
        // fractional positions.
        stbtt_PackSetOversampling(&pc, px < 24 ? 2 : 1, 1);
        const int ok = stbtt_PackFontRange(&pc, data_.data(), 0, static_cast<float>(px), kFirst,
                                           kLast - kFirst + 1, packed);
        stbtt_PackEnd(&pc);
        if (ok) break;
        if (size >= 4096) return nullptr;
    }
    // White glyphs whose alpha is the coverage, so text and images share one shader.
    std::vector<uint8_t> rgba(alpha.size() * 4, 255);
    for (size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
    face->atlas.Upload(size, size, rgba.data(), true, false, false);
    const float inv = 1.0f / static_cast<float>(size);
    for (uint32_t c = kFirst; c <= kLast; ++c) {
        const stbtt_packedchar& p = packed[c - kFirst];
        face->glyphs[c - kFirst] = {p.x0 * inv, p.y0 * inv, p.x1 * inv, p.y1 * inv, p.xoff,
                                    p.yoff,     p.xoff2,    p.yoff2,    p.xadvance};
    }
    // The map holds a pointer to the face, so adding other sizes later does not move it.
    Face* raw = face.get();
    faces_[px] = std::move(face);
    return raw;
}

// Gives the pen step in baked pixels, with kerning towards the next character. The codepoint must
// be in the baked range; next may be 0 or a newline, both below kFirst, and then no kerning is
// added.
float GlFont::Advance(const Face& face, uint32_t codepoint, uint32_t next) const {
    float a = face.glyphs[codepoint - kFirst].advance;
    if (next >= kFirst && next <= kLast)
        a += static_cast<float>(stbtt_GetCodepointKernAdvance(
                 &info_->font, static_cast<int>(codepoint), static_cast<int>(next))) *
             face.scale;
    return a;
}

float GlFont::LineHeight(float pixelSize) {
    Face* f = FaceFor(pixelSize);
    if (!f) return 0.0f;
    // descent is negative below the baseline, so subtracting it adds to the height.
    return (f->ascent - f->descent + f->lineGap) * pixelSize / static_cast<float>(f->pixelSize);
}

float GlFont::Measure(std::string_view text, float pixelSize) {
    Face* f = FaceFor(pixelSize);
    if (!f) return 0.0f;
    Decode(text, codepoints_);
    float w = 0.0f, best = 0.0f;
    for (size_t i = 0; i < codepoints_.size(); ++i) {
        if (codepoints_[i] == '\n') {
            best = std::max(best, w);
            w = 0.0f;
            continue;
        }
        w += Advance(*f, codepoints_[i], i + 1 < codepoints_.size() ? codepoints_[i + 1] : 0);
    }
    // The last line has no newline to close it, so it is compared here. A width of 104 measured on
    // the 52 pixel face is 100 at size 50.
    return std::max(best, w) * pixelSize / static_cast<float>(f->pixelSize);
}

// Splits codepoints_ into half-open ranges with their widths; maxWidth is in baked pixels. With
// advances of 10 and a limit of 40, "ab cd" overflows at 'd' (40 + 10), so the line closes at the
// space as {0, 2} with width 20. 'c' is measured again for the new line, which ends as {3, 5},
// also 20 wide.
void GlFont::BreakLines(const Face& face, float maxWidth, bool wrap) {
    lines_.clear();
    const auto& cps = codepoints_;
    size_t begin = 0;
    float width = 0.0f;
    size_t lastSpace = SIZE_MAX;
    float widthAtSpace = 0.0f;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == '\n') {
            lines_.push_back({begin, i, width});
            begin = i + 1;
            width = 0.0f;
            lastSpace = SIZE_MAX;
            continue;
        }
        const float a = Advance(face, cps[i], i + 1 < cps.size() ? cps[i + 1] : 0);
        // Requiring i > begin gives every wrapped line at least one character, even when the limit
        // is 0 or narrower than a glyph.
        if (wrap && width + a > maxWidth && i > begin) {
            if (lastSpace != SIZE_MAX) {
                // The space belongs to neither line, and its width is left out so that it does not
                // shift aligned text.
                lines_.push_back({begin, lastSpace, widthAtSpace});
                begin = lastSpace + 1;
                // Width of what follows the space on the new line.
                width = 0.0f;
                for (size_t k = begin; k < i; ++k) width += Advance(face, cps[k], cps[k + 1]);
            } else {
                // A word longer than the line has no space to break at, so it is split in front of
                // this character.
                lines_.push_back({begin, i, width});
                begin = i;
                width = 0.0f;
            }
            lastSpace = SIZE_MAX;
        }
        if (cps[i] == ' ') {
            lastSpace = i;
            widthAtSpace = width;
        }
        width += a;
    }
    // Runs for empty text too, so lines_ is never empty and Draw can subtract 1 from its size.
    lines_.push_back({begin, cps.size(), width});
}

void GlFont::Draw(GlUiBatch& batch, std::string_view text, float pixelSize, const Layout& layout,
                  GlColor colour, const GlMatrix& toScreen) {
    Face* f = FaceFor(pixelSize);
    if (!f || text.empty() || pixelSize <= 0.0f) return;
    Decode(text, codepoints_);
    // Glyph metrics are for the baked size; scale them to the asked size.
    const float k = pixelSize / static_cast<float>(f->pixelSize);
    const float boxWidth = std::max(0.0f, layout.x1 - layout.x0);
    BreakLines(*f, boxWidth / k, layout.wrap);
    const float lineHeight = (f->ascent - f->descent + f->lineGap) * k * layout.lineSpacing;
    const float textHeight =
        lineHeight * static_cast<float>(lines_.size() - 1) + (f->ascent - f->descent) * k;
    // y grows upwards, so alignY 0 puts the text at the bottom and 1 at the top. In a box from 0
    // to 100 with text 20 high, 0.5 gives (100 - 20) * 0.5 + 20 = 60 as the top edge.
    const float top = layout.y0 + (layout.y1 - layout.y0 - textHeight) * layout.alignY + textHeight;
    float baseline = top - f->ascent * k;
    for (const Line& line : lines_) {
        float pen = layout.x0 + (boxWidth - line.width * k) * layout.alignX;
        // Whole pixels keep small text sharp.
        pen = std::round(pen);
        // Only this copy is rounded; baseline keeps its fraction, so rounding errors do not add up
        // from line to line.
        const float base = std::round(baseline);
        for (size_t i = line.begin; i < line.end; ++i) {
            const uint32_t cp = codepoints_[i];
            const Glyph& g = f->glyphs[cp - kFirst];
            if (cp != ' ') {
                const float x0 = pen + g.xoff * k, x1 = pen + g.xoff2 * k;
                // The packed offsets count downwards from the baseline, so they are subtracted,
                // and yoff2, the glyph's bottom, gives the lower edge. The texture coordinates
                // pair v1 with that edge for the same reason.
                const float y0 = base - g.yoff2 * k, y1 = base - g.yoff * k;
                const Vector2 corners[4] = {Project(toScreen, x0, y0), Project(toScreen, x1, y0),
                                            Project(toScreen, x1, y1), Project(toScreen, x0, y1)};
                const Vector2 uvs[4] = {{g.u0, g.v1}, {g.u1, g.v1}, {g.u1, g.v0}, {g.u0, g.v0}};
                batch.Quad(&f->atlas, corners, uvs, colour);
            }
            // Kerning stops at line.end, so the first character of the next line does not affect
            // this one.
            pen += Advance(*f, cp, i + 1 < line.end ? codepoints_[i + 1] : 0) * k;
        }
        baseline -= lineHeight;
    }
}

}  // namespace kestrune::plat
