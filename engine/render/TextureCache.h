// Every picture that was asked for, by path, so that each is loaded once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/base/Singleton.h"
#include "engine/render/Texture.h"

namespace mv {

class OutsideDecoder;
class OutsidePicture;

class TextureCache : public Singleton<TextureCache> {
 public:
  TextureCache();
  ~TextureCache();

  // None if the file is missing or no picture; for an asset that is reported as a problem. A path may
  // also be absolute, for a file of the program's own, such as one it saved.
  Texture* load(std::string_view path);

  // A picture from outside, such as a download, by its absolute path. The calling thread does no more than
  // look at the file's size and time: it is read and decoded on the cache's passing thread, one at a time,
  // refused where it is larger than `kOutsideLongestSide` or no picture, and only as much of its middle is
  // kept as fills the shape of `keep` (in pixels) at no more pixels than that. Asked for again, it is the
  // same picture while the file is unchanged, and is read anew once it has changed. What nothing holds any
  // more is kept a while, within `kKeptOutsideBytes`; a file that is not yet read then is not read at all.
  OutsidePicture* loadOutside(std::string_view path, Size keep);
  static constexpr int kOutsideLongestSide = 1024;
  static constexpr std::size_t kKeptOutsideBytes = 4 << 20;
  static constexpr std::size_t kKeptOutsideCount = 256;
  // Until every picture from outside asked for so far has been read: for a scripted run, which must come
  // out the same on a machine of any speed.
  void waitForOutsidePictures();
  // Decodes on another thread. `done` always comes in the next step, whatever the machine's speed.
  void loadInBackground(std::string_view path, std::function<void(Texture*)> done);

  // Whoever still shows a removed picture keeps it.
  void remove(std::string_view path);
  void purgeUnused();

  bool has(std::string_view path) const { return entries_.contains(path); }
  // Of every texture the cache holds, those from outside too.
  std::size_t byteCount() const;

 private:
  // What tells a file that has changed, or been written anew, from the one that was read.
  struct FileStamp {
    long long device = -1;
    long long node = -1;
    long long length = -1;
    long long modified = -1;  // nanoseconds
    bool operator==(const FileStamp&) const = default;
  };
  // A file, and the pixels kept of it: one shown in frames of two sizes is kept at each.
  using OutsideKey = std::tuple<std::string, int, int>;
  struct Outside {
    Ref<OutsidePicture> picture;
    FileStamp stamp;
    std::uint64_t asked = 0;  // when it was last asked for
  };

  static FileStamp stampOf(const std::string& path);
  void trimOutside();

  std::map<std::string, Ref<Texture>, std::less<>> entries_;
  std::map<OutsideKey, Outside> outside_;
  std::uint64_t askings_ = 0;
  // Its thread ends with the cache, so that a program that has ended leaves none behind.
  std::unique_ptr<OutsideDecoder> decoder_;
};

inline TextureCache& textures() { return *TextureCache::getInstance(); }

// Of an asset. A missing one is reported, and is empty and black.
Size pictureSize(std::string_view path);
Color firstPixelOf(std::string_view path);

}  // namespace mv
