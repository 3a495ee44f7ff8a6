/*
 * Collects drawing calls as a list of quads in world coordinates, grouped into batches that share
 * one state. Pictures, filled boxes and triangles all end in `addQuad`, which drops what is out of
 * view and extends the last batch where it can. Scissor and mask calls draw nothing by themselves,
 * except `endMask`; they change the state that later quads are recorded with. `clear` starts the
 * list afresh.
 */
#include "engine/render/Canvas.h"

#include "engine/render/Texture.h"

namespace mv {
namespace {

// Spans -4096 to 8192 on both axes. It stands in for a missing outer scissor and is the area that
// `endMask` covers.
constexpr Rect kEverywhere{-4096, -4096, 12288, 12288};

Rect overlap(const Rect& a, const Rect& b) {
  const Vec2 corner{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
  // Boxes that lie apart give a size of zero, not a negative one.
  return {corner,
          {std::max(0.f, std::min(a.right(), b.right()) - corner.x),
           std::max(0.f, std::min(a.top(), b.top()) - corner.y)}};
}

// Compares the quad's bounding box, so a slanted quad near a corner may be kept although nothing
// of it shows.
bool liesOutside(const Canvas::Quad& quad, Size view) {
  const auto [left, right] =
      std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
  const auto [bottom, top] =
      std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
  return right < 0 || left > view.width || top < 0 || bottom > view.height;
}

}  // namespace

void Canvas::clear(Size view, float pixelsPerUnit) {
  view_ = view;
  quads_.clear();
  batches_.clear();
  outerScissors_.clear();
  state_ = {};
  pixelsPerUnit_ = pixelsPerUnit;
}

void Canvas::drawPicture(const Texture& texture, const Rect& source, const Rect& target,
                         const Placement& placement, Blend blend) {
  const auto [width, height] = texture.size();
  const Rect uv{source.x / width, source.y / height, source.width / width, source.height / height};
  addRect(&texture, uv, target, placement, blend);
}

void Canvas::fillRect(const Rect& target, const Placement& placement) {
  addRect(nullptr, {}, target, placement, Blend::Normal);
}

void Canvas::drawTriangles(const Texture* texture, std::span<const Vertex> corners,
                           const Placement& placement, Blend blend) {
  const auto place = [&](const Vertex& corner) {
    return Point{placement.toWorld.apply(corner.position), corner.uv,
                 Pixel::of(corner.tint * placement.tint)};
  };
  for (; corners.size() >= 3; corners = corners.subspan(3)) {
    // A triangle is stored as a quad with its last corner doubled, which leaves the second half
    // without area. One or two corners left over at the end are ignored.
    const Point last = place(corners[2]);
    addQuad(texture, blend, {place(corners[0]), place(corners[1]), last, last});
  }
}

void Canvas::addRect(const Texture* texture, const Rect& uv, const Rect& target, const Placement& placement,
                     Blend blend) {
  if (target.width == 0 || target.height == 0) return;
  const auto place = [&, color = Pixel::of(placement.tint)](Vec2 corner, Vec2 cornerUv) {
    return Point{placement.toWorld.apply(corner), cornerUv, color};
  };
  // Pictures have their top row first, so v grows downwards and the bottom corners get the larger
  // value.
  const float lowV = uv.y + uv.height;
  addQuad(texture, blend,
          {place({target.left(), target.bottom()}, {uv.left(), lowV}),
           place({target.right(), target.bottom()}, {uv.right(), lowV}),
           place({target.right(), target.top()}, {uv.right(), uv.y}),
           place({target.left(), target.top()}, {uv.left(), uv.y})});
}

void Canvas::addQuad(const Texture* texture, Blend blend, const Quad& quad) {
  if (view_ && liesOutside(quad, *view_)) return;
  state_.texture = texture;
  state_.blend = blend;
  // Looks at the last batch alone, to keep the painting order: textures A, B, A make three
  // batches.
  if (batches_.empty() || batches_.back().state != state_ || batches_.back().quadCount == kMostQuadsInBatch) {
    batches_.push_back({state_, static_cast<int>(quads_.size())});
  }
  ++batches_.back().quadCount;
  quads_.push_back(quad);
}

void Canvas::pushScissor(const Rect& worldBox) {
  // Saves the outer scissor, even if there is none, for `popScissor` to restore. Inside 0 to 100,
  // a box from 50 to 150 leaves 50 to 100. Each pop needs an earlier push.
  outerScissors_.push_back(state_.scissor);
  state_.scissor = overlap(state_.scissor.value_or(kEverywhere), worldBox);
}

void Canvas::popScissor() {
  state_.scissor = outerScissors_.back();
  outerScissors_.pop_back();
}

// What is drawn from here to `beginMasked` forms the mask, still at the outer depth. What follows,
// up to `endMask`, is drawn one level deeper.
void Canvas::beginMask(float alphaThreshold) {
  state_.pass = Pass::AddMask;
  state_.alphaThreshold = alphaThreshold;
}

void Canvas::beginMasked() {
  state_.pass = Pass::Paint;
  state_.alphaThreshold = 0;
  ++state_.maskDepth;
}

void Canvas::endMask() {
  state_.pass = Pass::RemoveMask;
  // Drawn while the depth still counts this mask, and lowered afterwards, so the quad is recorded
  // at the level that it removes.
  fillRect(kEverywhere, {});
  state_.pass = Pass::Paint;
  --state_.maskDepth;
}

}  // namespace mv
