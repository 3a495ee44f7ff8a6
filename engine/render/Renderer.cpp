/*
 * Plays a recorded canvas through GL. `begin` hands out the cleared canvas, `paint` uploads its
 * quads and draws its batches, and `repaint` draws them again from the buffer already uploaded.
 * The index and quad buffers stay bound from construction on, and the other methods count on that.
 * Each batch sets all the state it depends on, so nothing carries over from the one before.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Texture.h"

namespace mv {
namespace {

constexpr Color kBarColor = Color::hex(0x1b1c36);
constexpr std::array<GLushort, 6> kQuadCorners{0, 1, 2, 0, 2, 3};

std::vector<GLushort> quadIndices() {
  std::vector<GLushort> indices;
  for (int quad = 0; quad < Canvas::kMostQuadsInBatch; ++quad) {
    // Quad 1 gets 4, 5, 6, 4, 6, 7. The last quad of a full batch ends at 16383 * 4 + 3 = 65535,
    // the largest value an index can hold.
    for (const GLushort corner : kQuadCorners) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
  }
  return indices;
}

void pointAtQuad(int quad) {
  using Point = Canvas::Point;
  const auto field = [&](std::size_t offset) {
    // The indices start from zero in each batch, so a batch further on is reached by moving the
    // attribute pointers instead. With a buffer bound, the pointer is a byte offset into it.
    return reinterpret_cast<const void*>(quad * sizeof(Canvas::Quad) + offset);
  };
  glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Point),
                        field(offsetof(Point, position)));
  glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Point), field(offsetof(Point, uv)));
  glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Point),
                        field(offsetof(Point, color)));
}

void setEnabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

// A pixel's stencil value is the number of masks that it is inside.
void applyMasks(const Canvas::State& state) {
  const bool paints = state.pass == Canvas::Pass::Paint;
  setEnabled(GL_STENCIL_TEST, !paints || state.maskDepth > 0);
  // A mask added at depth 1 touches only pixels that hold 1 and raises them to 2. Overlapping
  // shapes in it count once, as a raised pixel no longer matches.
  glStencilFunc(GL_EQUAL, state.maskDepth, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.pass == Canvas::Pass::AddMask ? GL_INCR : GL_DECR);
  // Mask passes change the stencil alone and leave no colour.
  glColorMask(paints, paints, paints, paints);
}

Shading shadingFor(const Canvas::State& state) {
  if (!state.texture) return Shading::Flat;
  // Taking a mask away needs no cutout: every covered pixel at that depth is lowered, whatever its
  // alpha.
  return state.pass == Canvas::Pass::AddMask ? Shading::Cutout : Shading::Textured;
}

}  // namespace

Renderer::Renderer() {
  const std::vector<GLushort> indices = quadIndices();
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &quadBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  for (const GLuint attribute : {kPositionAttribute, kUvAttribute, kColorAttribute}) {
    glEnableVertexAttribArray(attribute);
  }
  glEnable(GL_BLEND);
  glDisable(GL_DITHER);
}

Renderer::~Renderer() {
  glDeleteBuffers(1, &quadBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

Canvas& Renderer::begin(const Viewport& viewport) {
  viewport_ = viewport;
  canvas_.clear(viewport.design(), viewport.pixelsPerUnit());
  return canvas_;
}

void Renderer::paint() {
  textures_.dropOrphans();
  for (const Canvas::Batch& batch : canvas_.batches()) {
    if (batch.state.texture) textures_.expect(*batch.state.texture);
  }
  upload(canvas_);
  repaint();
  // This frame is already drawn by now. Once the rehearsal has run, the flag keeps it from running
  // again.
  if (!masksPrepared_ && ++paintedFrames_ > 1) prepareMasks();
}

void Renderer::upload(const Canvas& canvas) {
  // Replaces the whole content of the buffer, so it holds the quads of one canvas at a time.
  glBufferData(GL_ARRAY_BUFFER, std::ssize(canvas.quads()) * sizeof(Canvas::Quad), canvas.quads().data(),
               GL_STREAM_DRAW);
}

// A driver may get a way of drawing ready only when it is first asked for, which would cost the first
// scene with a mask a few dozen milliseconds. The rehearsal asks for the masks' ways with a small picture:
// all of it is transparent, and what passes its mask is nothing.
void Renderer::prepareMasks() {
  const Ref<Texture> scratch = make<Texture>(std::make_shared<Bitmap>(3, 3));
  const Texture& texture = *scratch;
  const Placement unseen{.tint = {kWhite, 0}};
  Canvas rehearsal;
  rehearsal.clear(viewport_.design());
  rehearsal.pushScissor({0, 0, 1, 1});
  rehearsal.beginMask(0.5f);
  rehearsal.drawPicture(texture, texture.wholeRect(), {0, 0, 1, 1}, unseen);
  rehearsal.beginMasked();
  rehearsal.drawPicture(texture, texture.wholeRect(), {0, 0, 1, 1}, unseen);
  rehearsal.endMask();
  rehearsal.popScissor();
  textures_.expect(texture);
  upload(rehearsal);
  for (const Canvas::Batch& batch : rehearsal.batches()) play(batch);
  // The rehearsal took the place of the frame's quads; without this, a later `repaint` would draw
  // from the wrong ones.
  upload(canvas_);
  masksPrepared_ = true;
}

void Renderer::repaint() {
  // Clearing ignores the GL viewport, so the bars around the area are coloured too.
  clearSurface();
  const Rect area = viewport_.area();
  glViewport(area.x, area.y, area.width, area.height);
  programs_.setDesignSize(viewport_.design());
  for (const Canvas::Batch& batch : canvas_.batches()) play(batch);
}

std::optional<Bitmap> Renderer::capture() {
  // Must exist before `paint` and until the pixels are read, as it is the bound framebuffer that
  // both work on.
  const OffscreenTarget target(viewport_.surface());
  if (!target.works()) return std::nullopt;
  paint();
  return target.read();
}

void Renderer::finish() const { glFinish(); }

void Renderer::clearSurface() const {
  // The last batch may have left a scissor on or colours masked off, and either would limit the
  // clear.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(kBarColor.r / 255.f, kBarColor.g / 255.f, kBarColor.b / 255.f, 1);
  // The stencil is cleared only for a frame that uses it; other frames never test it.
  const bool masks = std::ranges::any_of(canvas_.batches(), [](const Canvas::Batch& batch) {
    return batch.state.pass != Canvas::Pass::Paint || batch.state.maskDepth > 0;
  });
  glClear(GL_COLOR_BUFFER_BIT | (masks ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void Renderer::play(const Canvas::Batch& batch) {
  const Canvas::State& state = batch.state;
  programs_.use(shadingFor(state), state.alphaThreshold);
  if (state.texture) textures_.bind(*state.texture);
  // The source factor is one because colours already carry their alpha. Additive leaves what lies
  // beneath at full strength.
  glBlendFunc(GL_ONE, state.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  applyScissor(state.scissor);
  applyMasks(state);
  pointAtQuad(batch.firstQuad);
  glDrawElements(GL_TRIANGLES, batch.quadCount * kQuadCorners.size(), GL_UNSIGNED_SHORT, nullptr);
}

void Renderer::applyScissor(const std::optional<Rect>& box) const {
  setEnabled(GL_SCISSOR_TEST, box.has_value());
  if (!box) return;
  const Vec2 low = viewport_.toPixels(box->origin());
  const Vec2 high = viewport_.toPixels({box->right(), box->top()});
  // The edges are rounded, not the size, so boxes that touch share an edge. From 10.4 to 20.6
  // gives 10 and 21, a width of 11; rounding the width of 10.2 would stop at 20.
  const GLint left = std::lround(low.x);
  const GLint bottom = std::lround(low.y);
  glScissor(left, bottom, std::lround(high.x) - left, std::lround(high.y) - bottom);
}

}  // namespace mv
