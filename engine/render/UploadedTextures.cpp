/*
 * Keeps one GL texture for each picture, found by the picture's lifeline and brought up to date
 * when it is bound. The calls need the GL context that the names were made in, the destructor
 * included.
 */
#include "engine/render/UploadedTextures.h"

#include <GLES2/gl2.h>

#include "engine/render/Texture.h"

namespace mv {
namespace {

void upload(const Bitmap& bitmap) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width(), bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.data());
}

void setSampling(bool tiles) {
  const GLint wrap = tiles ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace

UploadedTextures::~UploadedTextures() {
  for (const auto& [lifeline, copy] : copies_) glDeleteTextures(1, &copy.name);
}

void UploadedTextures::expect(const Texture& texture) const {
  constexpr std::size_t kWorthAThread = 128 << 10;  // bytes
  // The bound is 131072 bytes, which at four bytes a pixel is 256 by 128. Smaller pictures are
  // decoded when they are bound.
  if (texture.byteCount() >= kWorthAThread && !copies_.contains(texture.lifeline())) texture.prefetch();
}

void UploadedTextures::bind(const Texture& texture) {
  const auto [entry, isNew] = copies_.try_emplace(texture.lifeline());
  Copy& copy = entry->second;
  if (isNew) glGenTextures(1, &copy.name);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  // A new copy has revision -1 and a new texture 0, so the first bind uploads; later ones do so
  // only after `markChanged`.
  if (std::exchange(copy.revision, texture.revision()) != texture.revision()) upload(*texture.pixels());
  // A new name needs this even without tiling, because GL's default filter expects mipmaps and
  // none are uploaded.
  if (std::exchange(copy.tiles, texture.tiles()) != texture.tiles() || isNew) setSampling(copy.tiles);
}

void UploadedTextures::dropOrphans() {
  // The map orders lifelines by owner, which does not change when they expire, so dead entries
  // keep their place until erased here.
  std::erase_if(copies_, [](const auto& entry) {
    const bool orphaned = entry.first.expired();
    if (orphaned) glDeleteTextures(1, &entry.second.name);
    return orphaned;
  });
}

}  // namespace mv
