#include "engine/layout/Layout.h"

#include <map>

#include "engine/base/Json.h"
#include "engine/base/Singleton.h"
#include "engine/layout/PartBuilder.h"

namespace mv {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kRoundingSlack = 0.01f;  // frames

class LayoutFiles : public Singleton<LayoutFiles> {
 public:
  const Json& parsed(const std::string& path) {
    const auto [entry, isNew] = files_.try_emplace(path);
    if (isNew) entry->second = Json::load(path);
    return entry->second;
  }

 private:
  std::map<std::string, Json> files_;
};

}  // namespace

Layout::Layout(const std::string& path) {
  setName(path);
  setPassesOpacity(true);
  const Json& file = LayoutFiles::getInstance()->parsed(path);
  timeline_.readClips(file);
  buildParts(*this, file, timeline_);
}

void Layout::play(Frames frames, Done done) { start(frames, false, std::move(done)); }

void Layout::loop(Frames frames) { start(frames, true, {}); }

void Layout::hold(int frame) { loop({frame, frame}); }

void Layout::start(Frames frames, bool loops, Done done) {
  range_ = frames;
  loops_ = loops;
  done_ = std::move(done);
  frame_ = frames.first;
  playing_ = !loops || frames.last > frames.first;
  timeline_.show(frame_);
  if (playing_) startAnimating();
}

void Layout::animate(float dt) {
  if (!playing_) return stopAnimating();
  frame_ += dt * kFramesPerSecond;
  const bool atEnd = frame_ >= range_.last - kRoundingSlack;
  if (atEnd) frame_ = loops_ ? range_.first : range_.last;
  timeline_.show(frame_);
  if (!atEnd || loops_) return;
  playing_ = false;
  if (const Done done = std::exchange(done_, {})) done();
}

}  // namespace mv
