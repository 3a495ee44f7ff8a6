/*
 * Keeps a framebuffer with a colour texture and an eight-bit stencil buffer bound from
 * construction to destruction, so that all drawing between the two lands in it.
 */
#include "engine/render/OffscreenTarget.h"

#include <GLES2/gl2.h>

namespace mv {

OffscreenTarget::OffscreenTarget(Size pixels)
    : width_(static_cast<int>(pixels.width)), height_(static_cast<int>(pixels.height)) {
  glGenTextures(1, &colors_);
  glBindTexture(GL_TEXTURE_2D, colors_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

OffscreenTarget::~OffscreenTarget() {
  // Framebuffer 0 is bound here whatever was bound before construction, so these do not nest.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
  glDeleteTextures(1, &colors_);
}

bool OffscreenTarget::works() const {
  // This check, like the read below, asks about the framebuffer bound at the moment, which must
  // still be this one.
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

Bitmap OffscreenTarget::read() const {
  Bitmap bitmap(width_, height_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
  // GL gives the bottom row first, so the rows are turned over.
  bitmap.flipVertically();
  return bitmap;
}

}  // namespace mv
