/*
 * Builds a tree of nodes from a layout file and plays the file's timeline on it. LayoutFiles
 * caches both the parsed files and the choice of a screen's own variant, so layouts of one path
 * share one document. Playing, looping and holding all set their state in start, and animate then
 * turns elapsed time into frames.
 */
#include "engine/layout/Layout.h"

#include <map>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Singleton.h"
#include "engine/layout/PartBuilder.h"

namespace mv {
namespace {

constexpr float kFramesPerSecond = 60;
// Summed time steps may fall just short of the end: with a last frame of 30, 29.995 already counts
// as there.
constexpr float kRoundingSlack = 0.01f;  // frames

class LayoutFiles : public Singleton<LayoutFiles> {
 public:
  const Json& parsed(const std::string& path) {
    const auto [entry, isNew] = files_.try_emplace(forThisScreen(path));
    // An absent result is kept as well, so a missing file is not loaded again for each layout.
    if (isNew) entry->second = Json::load(entry->first);
    return entry->second;
  }

  void setScreenSuffix(std::string suffix) {
    suffix_ = std::move(suffix);
    // The choices depend on the suffix; the parsed files are keyed by the chosen path and remain
    // valid.
    chosen_.clear();
  }

 private:
  const std::string& forThisScreen(const std::string& path) {
    const auto [entry, isNew] = chosen_.try_emplace(path, path);
    if (!isNew || suffix_.empty()) return entry->second;
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // With the suffix "-wide", "ui/menu.json" becomes "ui/menu-wide.json", but "v1.2/menu" becomes
    // "v1.2/menu-wide", as its dot belongs to a folder.
    const bool named = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string own = named ? path.substr(0, dot) + suffix_ + path.substr(dot) : path + suffix_;
    if (files().exists(own)) entry->second = own;
    return entry->second;
  }

  std::string suffix_;
  std::map<std::string, std::string> chosen_;  // by the path asked for
  std::map<std::string, Json> files_;
};

}  // namespace

void Layout::setScreenSuffix(std::string suffix) {
  LayoutFiles::getInstance()->setScreenSuffix(std::move(suffix));
}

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
  // A loop over a single frame is shown once and needs no animating. A play of a single frame
  // still runs, so that animate calls `done`.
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
  // Cleared before the callback, which may start the next play and set both `playing_` and `done_`
  // anew.
  playing_ = false;
  if (const Done done = std::exchange(done_, {})) done();
}

}  // namespace mv
