// What kind of picture some bytes hold and how large they say it is, read from the header alone, so that
// a picture is sized up before a decoder sets aside memory for it. Each kind is read the way its decoder
// reads it. Only PNG, JPEG and WebP are known: the baked pictures are PNG, a portrait needs nothing else,
// and of the other decoders at hand those of GIF, X pixmaps, SVG and XCF read, free or lose memory where
// they should not on some damaged files. Bytes of any other kind, or whose header is cut short, are of no
// kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mv {

enum class PictureKind { Png, Jpeg, Webp };

struct PictureHeader {
  PictureKind kind;
  // In pixels, as the decoder will make the picture; either may be zero or absurd.
  std::int64_t width = 0;
  std::int64_t height = 0;
};

std::optional<PictureHeader> readPictureHeader(std::string_view bytes);

}  // namespace mv
