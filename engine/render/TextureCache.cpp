#include "engine/render/TextureCache.h"

#include <fstream>
#include <mutex>

#include "engine/base/Files.h"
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

// Pictures from outside are decoded one at a time, so that several at once do not add up in memory.
Texture::Source fromOutside(std::string bytes, Size keep, Size size) {
  return [bytes = std::make_shared<const std::string>(std::move(bytes)), keep, size]() -> Pixels {
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    if (auto bitmap = Bitmap::decode(*bytes, TextureCache::kOutsideLongestSide, keep);
        bitmap && bitmap->size() == size)
      return std::make_shared<Bitmap>(std::move(*bitmap));
    return std::make_shared<Bitmap>(static_cast<int>(size.width), static_cast<int>(size.height));
  };
}

}  // namespace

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
  Texture* texture = make<Texture>(std::string(path), *size, fromOutside(std::move(*bytes), keep, *size));
  texture->prefetch();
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
