/*
 * Builds lists of textures and rectangles, and turns them into a tween that picks a frame by the
 * share of time gone. The textures are loaded when the action is made, not while it runs.
 */
#include "engine/nodes/FrameAnimation.h"

#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"

namespace mv {
namespace {

struct Frame {
  Ref<Texture> texture;
  Rect rect;
};

Action flipThrough(float secondsPerFrame, std::vector<Frame> list) {
  const int count = static_cast<int>(list.size());
  // Shared, so that copies of the closures do not copy the list; it also keeps the textures
  // referenced.
  const auto frames = std::make_shared<const std::vector<Frame>>(std::move(list));
  return tween(secondsPerFrame * count, [=](Node& node) {
    // The cast is null for a node that is no sprite, and the tween then does nothing.
    return Tween{[=, sprite = dynamic_cast<Sprite*>(&node)](float t) {
      if (!sprite || count == 0) return;
      // With 4 frames, t = 0.6 gives 2.4 and so frame 2; t = 1 gives 4, which clamps to 3.
      const Frame& frame = (*frames)[std::clamp(static_cast<int>(t * count), 0, count - 1)];
      sprite->setTexture(frame.texture);
      if (frame.texture) sprite->setTextureRect(frame.rect);
    }};
  });
}

}  // namespace

Action animateFrames(float secondsPerFrame, const std::string& picture, const std::vector<Rect>& rects) {
  Texture* texture = textures().load(picture);
  std::vector<Frame> frames;
  for (const Rect& rect : rects) frames.push_back({texture, rect});
  return flipThrough(secondsPerFrame, std::move(frames));
}

Action animateFrames(float secondsPerFrame, const std::vector<std::string>& pictures) {
  std::vector<Frame> frames;
  for (const std::string& picture : pictures) {
    frames.push_back({textures().load(picture), {{}, pictureSize(picture)}});
  }
  return flipThrough(secondsPerFrame, std::move(frames));
}

std::vector<Rect> stripOf(int count, Size frame) {
  std::vector<Rect> rects;
  // Frames 32 wide start at 0, 32, 64 and so on; a count of zero gives an empty list.
  for (int i = 0; i < count; ++i) rects.push_back({{i * frame.width, 0}, frame});
  return rects;
}

}  // namespace mv
