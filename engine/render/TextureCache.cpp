/*
 * Keeps assets and outside pictures in two maps, which are filled and emptied by different rules.
 * An asset is found by path alone and stays until it is removed or purged. An outside picture is
 * found by path and wanted size, is checked against the file's stamp at each request, and is
 * trimmed whenever a new one has to be read. Reading of outside files is left to the decoder,
 * which gets the path and the size to keep.
 */
#include "engine/render/TextureCache.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/OutsidePicture.h"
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

// Where the header tells a PNG's size, the pixels wait for the first use. Other content is read
// and decoded right here, since its size is not known otherwise. Only content that exists but
// cannot be decoded is reported here.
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

TextureCache::TextureCache() : decoder_(std::make_unique<OutsideDecoder>()) {}

TextureCache::~TextureCache() = default;

Texture* TextureCache::load(std::string_view path) {
  if (const auto known = entries_.find(path); known != entries_.end()) return known->second;
  Texture* texture = openAsset(std::string(path));
  // A failure is not remembered, so the next request for that path tries the file again.
  if (texture) entries_.emplace(path, texture);
  return texture;
}

void TextureCache::loadInBackground(std::string_view path, std::function<void(Texture*)> done) {
  // Asked before `load`, which adds the entry. A picture already in the cache is not prefetched
  // again.
  const bool isNew = !has(path);
  const Ref<Texture> texture = load(path);
  if (texture && isNew) texture->prefetch();
  // The callback holds a reference, so the texture lasts until the next step even if it is removed
  // from the cache before. After a failed load `done` gets null.
  stage().nextStep([texture, done = std::move(done)] { done(texture); });
}

OutsidePicture* TextureCache::loadOutside(std::string_view path, Size keep) {
  const std::string location(path);
  const FileStamp stamp = stampOf(location);
  OutsideKey key{location, static_cast<int>(keep.width), static_cast<int>(keep.height)};
  if (const auto known = outside_.find(key); known != outside_.end() && known->second.stamp == stamp) {
    known->second.asked = ++askings_;
    return known->second.picture;
  }
  // Trimmed before the new entry goes in, as nobody holds that picture yet and it could be dropped
  // at once.
  trimOutside();
  // A negative node means that `stat` failed, so there is nothing to read. The entry is stored all
  // the same, and is found again for as long as the file stays missing.
  auto* picture = make<OutsidePicture>(location, stamp.node < 0 ? nullptr : decoder_->read(location, keep));
  outside_.insert_or_assign(std::move(key), Outside{picture, stamp, ++askings_});
  return picture;
}

void TextureCache::waitForOutsidePictures() { decoder_->waitUntilIdle(); }

TextureCache::FileStamp TextureCache::stampOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return {};
  return {static_cast<long long>(status.st_dev), static_cast<long long>(status.st_ino),
          static_cast<long long>(status.st_size),
          status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

// What nothing shows is dropped, unread or read, but for the pictures asked for last, within the bounds.
void TextureCache::trimOutside() {
  std::vector<decltype(outside_)::iterator> unused;
  for (auto entry = outside_.begin(); entry != outside_.end(); ++entry) {
    if (!entry->second.picture->inUse()) unused.push_back(entry);
  }
  // Latest request first, so the bounds below are used up by the newest pictures.
  std::ranges::sort(unused, std::ranges::greater(), [](const auto& entry) { return entry->second.asked; });
  std::size_t bytes = 0;
  std::size_t count = 0;
  for (const auto& entry : unused) {
    OutsidePicture& picture = *entry->second.picture;
    const Texture* texture = picture.ready() ? picture.texture() : nullptr;
    bytes += texture ? texture->byteCount() : 0;
    // The sum keeps growing past the bound, so older pictures with pixels go too: of three unused
    // ones of 2 MiB each, the sums are 2, 4 and 6 MiB, and the third is dropped. One without a
    // texture adds no bytes but still takes a place in the count.
    if (picture.ready() && bytes <= kKeptOutsideBytes && ++count <= kKeptOutsideCount) continue;
    picture.drop();
    outside_.erase(entry);
  }
}

void TextureCache::remove(std::string_view path) { entries_.erase(std::string(path)); }

void TextureCache::purgeUnused() {
  // A single holder is the cache's own reference.
  std::erase_if(entries_, [](const auto& entry) { return entry.second->holders() == 1; });
  std::erase_if(outside_, [](const auto& entry) {
    const bool unused = !entry.second.picture->inUse();
    if (unused) entry.second.picture->drop();
    return unused;
  });
}

std::size_t TextureCache::byteCount() const {
  std::size_t total = 0;
  for (const auto& [path, texture] : entries_) total += texture->byteCount();
  for (const auto& [path, entry] : outside_) {
    if (const Texture* texture = entry.picture->texture()) total += texture->byteCount();
  }
  return total;
}

Size pictureSize(std::string_view path) {
  const Texture* texture = textures().load(path);
  return texture ? texture->size() : Size();
}

Color firstPixelOf(std::string_view path) {
  const Texture* texture = textures().load(path);
  // Without a pending prefetch this runs the texture's source, which for a PNG asset reads and
  // decodes the whole file each time.
  return texture ? texture->firstPixel() : kBlack;
}

}  // namespace mv
