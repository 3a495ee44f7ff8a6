// Every picture that was asked for, by path, so that each is loaded once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"
#include "engine/render/Texture.h"

namespace mv {

class OutsideDecoder;

class TextureCache : public Singleton<TextureCache> {
 public:
  TextureCache();
  ~TextureCache();

  // None if the file is missing or no picture; for an asset that is reported as a problem. A file named
  // by an absolute path, such as a download, comes from outside: it is loaded anew whenever it has
  // changed, refused when its header says it is larger than `kOutsideLongestSide`, kept scaled down to
  // fit `keep` (in pixels, where given), and decoded on another thread. Its size is known at once; if its
  // pixels turn out to be damaged it shows nothing.
  Texture* load(std::string_view path, Size keep = {});
  static constexpr int kOutsideLongestSide = 1024;
  // Decodes on another thread. `done` always comes in the next step, whatever the machine's speed.
  void loadInBackground(std::string_view path, std::function<void(Texture*)> done);

  // Whoever still shows a removed picture keeps it.
  void remove(std::string_view path);
  void purgeUnused();

  bool has(std::string_view path) const { return entries_.contains(path); }
  std::size_t byteCount() const;

 private:
  struct Entry {
    Ref<Texture> texture;
    std::size_t contentHash = 0;
    Size keep;
  };

  Texture* loadAsset(std::string_view path);
  Texture* loadChangeable(std::string_view path, Size keep);

  std::map<std::string, Entry, std::less<>> entries_;
  // Its thread ends with the cache, so that a program that has ended leaves none behind.
  std::unique_ptr<OutsideDecoder> decoder_;
};

inline TextureCache& textures() { return *TextureCache::getInstance(); }

// Of an asset. A missing one is reported, and is empty and black.
Size pictureSize(std::string_view path);
Color firstPixelOf(std::string_view path);

}  // namespace mv
