#pragma once
#include "platform/sdl/BackEndOnly.h"
// Text with a TrueType font (DejaVu Sans by default): glyphs of Latin-1 baked per pixel size
// into atlas textures on first use, laid out in lines inside a rectangle.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/GlMatrix.h"
#include "platform/sdl/GlTexture.h"
#include "platform/sdl/GlUiBatch.h"

namespace kestrune::plat {

class GlFont {
public:
    // Where fonts-dejavu-core puts the font.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    using Layout = TextLayout;

    GlFont();
    ~GlFont();
    GlFont(const GlFont&) = delete;
    GlFont& operator=(const GlFont&) = delete;

    // Reads the font file; a failure when it is missing or not a font.
    Status Load(const std::string& path);
    bool loaded() const { return !data_.empty(); }

    // Width of one line of UTF-8 text at `pixelSize`.
    float Measure(std::string_view text, float pixelSize);
    float LineHeight(float pixelSize);
    // Adds the quads of `text` to `batch`; `toScreen` maps the layout's space to the batch's.
    void Draw(GlUiBatch& batch, std::string_view text, float pixelSize, const Layout& layout,
              GlColor colour, const GlMatrix& toScreen = GlMatrix::Identity());

private:
    struct Glyph {
        float u0, v0, u1, v1;            // atlas rectangle
        float xoff, yoff, xoff2, yoff2;  // quad relative to the pen, y down
        float advance;
    };
    struct Face {
        int pixelSize = 0;
        float scale = 0.0f;
        float ascent = 0.0f, descent = 0.0f, lineGap = 0.0f;
        std::array<Glyph, 224> glyphs{};  // code points 32..255
        GlTexture atlas;
    };
    struct Line {
        size_t begin, end;
        float width;
    };

    Face* FaceFor(float pixelSize);
    float Advance(const Face& face, uint32_t codepoint, uint32_t next) const;
    void BreakLines(const Face& face, float maxWidth, bool wrap);

    std::vector<unsigned char> data_;
    struct Info;
    std::unique_ptr<Info> info_;
    std::map<int, std::unique_ptr<Face>> faces_;
    std::vector<Line> lines_;           // scratch, kept between calls
    std::vector<uint32_t> codepoints_;  // scratch
};

}  // namespace kestrune::plat
