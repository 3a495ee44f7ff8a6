// A picture from outside the program, such as a download, as the texture cache reads it: its file is read
// and decoded on a passing thread, and only what is kept of it reaches the main one.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace mv {

// One file to read, shared by the main thread and the decoder's until it is done.
struct OutsideJob {
  OutsideJob(std::string location, Size keep) : location(std::move(location)), keep(keep) {}

  const std::string location;
  const Size keep;
  std::atomic<bool> wanted = true;
  std::atomic<bool> done = false;
  std::shared_ptr<const Bitmap> pixels;  // once done; none where the file holds no picture that can be shown
};

class OutsidePicture : public Counted {
 public:
  OutsidePicture(std::string path, std::shared_ptr<OutsideJob> job);
  ~OutsidePicture() override;

  const std::string& path() const { return path_; }
  // Whether the file has been read. From then on `texture` is what it shows, or none where it cannot be
  // shown: missing, no picture, too large or damaged.
  bool ready();
  Texture* texture() const { return texture_; }
  // Whether anything but the cache holds the picture or what it shows.
  bool inUse() const { return holders() > 1 || (texture_ && texture_->holders() > 1); }
  // Whatever comes of the file now is of no use.
  void drop();

 private:
  std::string path_;
  std::shared_ptr<OutsideJob> job_;
  Ref<Texture> texture_;
};

// Reads pictures from outside on one passing thread, one after the other, so that several at once neither
// add up in memory nor each keep a heap of their own. What reading one took is handed back before the
// next, since the small picture kept from each would otherwise leave the room that the next one needs in
// pieces. The thread ends with the decoder.
class OutsideDecoder {
 public:
  // Beyond this a file is not read: a picture that may be shown takes far less in any kind that is read.
  static constexpr std::uintmax_t kMostFileBytes = 16 << 20;

  OutsideDecoder() = default;
  ~OutsideDecoder();
  OutsideDecoder(const OutsideDecoder&) = delete;
  OutsideDecoder& operator=(const OutsideDecoder&) = delete;

  // The picture refused past `longestSide` on a side, and as much of its middle kept as fills `keep`.
  std::shared_ptr<OutsideJob> read(std::string location, Size keep);
  // Until every job so far is done or dropped.
  void waitUntilIdle();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::shared_ptr<OutsideJob>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace mv
