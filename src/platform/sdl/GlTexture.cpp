/*
 * Owns one GL texture name, which the first Upload creates, later uploads refill and Bind attaches
 * to a texture unit for drawing.
 */
#include "platform/sdl/GlTexture.h"

#include <epoxy/gl.h>

namespace kestrune::plat {

GlTexture::~GlTexture() {
    if (id_) glDeleteTextures(1, &id_);
}

void GlTexture::Upload(int width, int height, const uint8_t* rgba, bool linear, bool mipmaps,
                       bool repeat) {
    if (!id_) glGenTextures(1, &id_);
    // This binds on whichever unit is active and replaces the 2D texture bound there.
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const GLint mag = linear ? GL_LINEAR : GL_NEAREST;
    GLint min = mag;
    if (mipmaps) {
        // The chain is built from level 0, so this has to follow glTexImage2D.
        glGenerateMipmap(GL_TEXTURE_2D);
        min = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    // GL's default minifying filter expects mip levels; without this line a texture uploaded with
    // no mipmaps would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    width_ = width;
    height_ = height;
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace kestrune::plat
