#include "engine/render/TextureCache.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Heap.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

namespace mv {
namespace {

using Pixels = std::shared_ptr<const Bitmap>;

Pixels decode(const std::optional<std::string>& bytes) {
  auto bitmap = bytes ? Bitmap::decode(*bytes) : std::nullopt;
  return bitmap ? std::make_shared<Bitmap>(std::move(*bitmap)) : nullptr;
}

std::optional<Size> peekSize(std::string_view path) {
  std::string header(Bitmap::kPngHeaderBytes, '\0');
  std::ifstream(files().locate(path), std::ios::binary).read(header.data(), std::ssize(header));
  return Bitmap::pngSize(header);
}

// By its place on disk, so that the source needs no singleton on whichever thread it runs.
Texture::Source onDemand(const std::string& path) {
  return [location = files().locate(path)] { return decode(readFile(location)); };
}

Texture* openAsset(const std::string& path) {
  if (const auto size = peekSize(path)) {
    return make<Texture>(path, *size, onDemand(path));
  }
  const auto bytes = files().readContent(path);
  if (const Pixels pixels = decode(bytes)) return make<Texture>(pixels, path);
  if (bytes) reportProblem("damaged picture: " + path);
  return nullptr;
}

}  // namespace

// Pictures from outside are decoded on one passing thread, one after the other, so that several at once
// neither add up in memory nor each keep a heap of their own; and what decoding one took is handed back
// before the next, since the small picture kept from each would otherwise leave the room that the next
// one needs in pieces.
class OutsideDecoder {
 public:
  ~OutsideDecoder() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

  std::shared_future<Pixels> decode(std::function<Pixels()> work) {
    std::packaged_task<Pixels()> task(std::move(work));
    std::shared_future<Pixels> pixels = task.get_future().share();
    {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
    return pixels;
  }

 private:
  void run() {
    for (std::unique_lock lock(mutex_);;) {
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (tasks_.empty()) return;
      std::packaged_task<Pixels()> task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
      giveBackFreedMemory();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<Pixels()>> tasks_;
  bool stopping_ = false;
  std::thread thread_;
};

namespace {

Texture::Source fromOutside(OutsideDecoder& decoder, std::string bytes, Size keep, Size size) {
  Bitmap::prepareDecoding();
  std::shared_future<Pixels> pixels = decoder.decode([bytes = std::move(bytes), keep, size]() -> Pixels {
    auto bitmap = Bitmap::decode(bytes, TextureCache::kOutsideLongestSide, keep);
    if (bitmap && bitmap->size() == size) return std::make_shared<Bitmap>(std::move(*bitmap));
    return std::make_shared<Bitmap>(static_cast<int>(size.width), static_cast<int>(size.height));
  });
  return [pixels] { return pixels.get(); };
}

}  // namespace

TextureCache::TextureCache() : decoder_(std::make_unique<OutsideDecoder>()) {}

TextureCache::~TextureCache() = default;

Texture* TextureCache::load(std::string_view path, Size keep) {
  return path.starts_with('/') ? loadChangeable(path, keep) : loadAsset(path);
}

void TextureCache::loadInBackground(std::string_view path, std::function<void(Texture*)> done) {
  const bool isNew = !has(path);
  const Ref<Texture> texture = load(path);
  if (texture && isNew) texture->prefetch();
  stage().nextStep([texture, done = std::move(done)] { done(texture); });
}

Texture* TextureCache::loadAsset(std::string_view path) {
  if (const auto known = entries_.find(path); known != entries_.end()) return known->second.texture;
  Texture* texture = openAsset(std::string(path));
  if (texture) entries_.emplace(path, Entry{texture});
  return texture;
}

Texture* TextureCache::loadChangeable(std::string_view path, Size keep) {
  auto bytes = files().read(path);
  const std::size_t hash = std::hash<std::optional<std::string>>()(bytes);
  const auto known = entries_.find(path);
  if (known != entries_.end() && known->second.contentHash == hash && known->second.keep == keep)
    return known->second.texture;

  remove(path);
  const auto size = bytes ? Bitmap::decodedSize(*bytes, kOutsideLongestSide, keep) : std::nullopt;
  if (!size) {
    logLine("no picture in " + std::string(path));
    return nullptr;
  }
  Texture* texture =
      make<Texture>(std::string(path), *size, fromOutside(*decoder_, std::move(*bytes), keep, *size));
  return entries_.emplace(path, Entry{texture, hash, keep}).first->second.texture;
}

void TextureCache::remove(std::string_view path) { entries_.erase(std::string(path)); }

void TextureCache::purgeUnused() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.texture->holders() == 1; });
}

std::size_t TextureCache::byteCount() const {
  std::size_t total = 0;
  for (const auto& [path, entry] : entries_) total += entry.texture->byteCount();
  return total;
}

Size pictureSize(std::string_view path) {
  const Texture* texture = textures().load(path);
  return texture ? texture->size() : Size();
}

Color firstPixelOf(std::string_view path) {
  const Texture* texture = textures().load(path);
  return texture ? texture->firstPixel() : kBlack;
}

}  // namespace mv
