// What nodes draw on: it records one frame as quads in design units, which the renderer then plays.
// Consecutive draws with one texture and blend mode become one batch, and so one draw call.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"

namespace mv {

class Texture;

enum class Blend { Normal, Additive };

// A corner of a shape, in the space of the node that draws it.
struct Vertex {
  Vec2 position;
  Vec2 uv;  // (0, 0) is the picture's top left, (1, 1) its bottom right
  Tint tint;
};

class Canvas {
 public:
  // A texture must last until the end of the step. Without one, a shape is filled with its tint.
  // `source` is in the picture's pixels from its top left; a negative extent in `target` mirrors it.
  void drawPicture(const Texture& texture, const Rect& source, const Rect& target, const Placement& placement,
                   Blend blend = Blend::Normal);
  void fillRect(const Rect& target, const Placement& placement);
  // Three corners to a triangle.
  void drawTriangles(const Texture* texture, std::span<const Vertex> corners, const Placement& placement,
                     Blend blend = Blend::Normal);

  // Until the matching pop, nothing shows outside this box of the window. Scissors nest.
  void pushScissor(const Rect& worldBox);
  void popScissor();

  // What is drawn between the first two calls is not seen: where its alpha is above the threshold (0 to
  // 1), it lets through what is drawn between the last two. Masks nest.
  void beginMask(float alphaThreshold);
  void beginMasked();
  void endMask();

  // Real pixels to a design unit, for what wants to be crisp.
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  // The rest is the renderer's side.
  struct Point {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };
  using Quad = std::array<Point, 4>;  // corners in order around it
  enum class Pass { Paint, AddMask, RemoveMask };
  struct State {
    const Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    Pass pass = Pass::Paint;
    int maskDepth = 0;  // how many masks a pixel has to be inside
    float alphaThreshold = 0;
    std::optional<Rect> scissor;

    bool operator==(const State&) const = default;
  };
  struct Batch {
    State state;
    int firstQuad = 0;
    int quadCount = 0;
  };
  static constexpr int kMostQuadsInBatch = 16384;  // what 16-bit indices reach

  // Starts a frame that shows the area from the origin to `view`; what lies wholly outside it is dropped.
  // The memory of the last frame is used again.
  void clear(Size view, float pixelsPerUnit = 1);
  const std::vector<Quad>& quads() const { return quads_; }
  const std::vector<Batch>& batches() const { return batches_; }
  int drawCalls() const { return static_cast<int>(batches_.size()); }

 private:
  void addRect(const Texture* texture, const Rect& uv, const Rect& target, const Placement& placement,
               Blend blend);
  void addQuad(const Texture* texture, Blend blend, const Quad& quad);

  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
  std::vector<std::optional<Rect>> outerScissors_;
  State state_;
  std::optional<Size> view_;
  float pixelsPerUnit_ = 1;
};

}  // namespace mv
