#include "engine/render/PictureHeader.h"

#include <cstdint>

namespace mv {
namespace {

using Bytes = std::string_view;
using Found = std::optional<PictureHeader>;

// Nothing past the end is read: a number there is zero and its `ok` false.
class At {
 public:
  explicit At(Bytes bytes) : bytes_(bytes) {}

  bool has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  std::uint32_t byte(std::uint64_t offset) {
    ok_ = ok_ && has(offset, 1);
    return ok_ ? static_cast<unsigned char>(bytes_[offset]) : 0;
  }
  std::uint32_t little(std::uint64_t offset, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | byte(offset + i);
    return value;
  }
  std::uint32_t big(std::uint64_t offset, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | byte(offset + i);
    return value;
  }
  bool is(std::uint64_t offset, Bytes text) const {
    return has(offset, text.size()) && bytes_.substr(offset, text.size()) == text;
  }
  bool ok() const { return ok_; }
  Found found(PictureKind kind, std::int64_t width, std::int64_t height) const {
    return ok_ ? Found({kind, width, height}) : std::nullopt;
  }

 private:
  Bytes bytes_;
  bool ok_ = true;
};

// Its chunks must reach the end chunk within the bytes: the decoder does not notice when it reads past them,
// and goes round the last chunk for ever.
Found png(Bytes bytes) {
  At at(bytes);
  if (!at.is(0, "\x89PNG\r\n\x1a\n") || !at.is(12, "IHDR")) return std::nullopt;
  constexpr std::uint64_t kChunkFrame = 12;  // length, type and checksum around the data
  std::uint64_t place = 8;
  while (at.has(place, kChunkFrame) && !at.is(place + 4, "IEND")) place += kChunkFrame + at.big(place, 4);
  if (!at.has(place, kChunkFrame)) return std::nullopt;
  return at.found(PictureKind::Png, at.big(16, 4), at.big(20, 4));
}

// As the decoder looks for markers: it passes over anything up to the next 0xFF, fill bytes and 0xFF 0x00.
// The first frame header gives the size; the image data or its end before one means there is none.
Found jpeg(Bytes bytes) {
  At at(bytes);
  if (!at.is(0, "\xff\xd8")) return std::nullopt;
  std::uint64_t place = 2;
  while (at.has(place, 1)) {
    while (at.has(place, 1) && at.byte(place) != 0xff) ++place;
    while (at.has(place, 1) && at.byte(place) == 0xff) ++place;
    if (!at.has(place, 1)) break;
    const std::uint32_t marker = at.byte(place++);
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;
    if (marker == 0xd8 || marker == 0xd9 || marker == 0xda) return std::nullopt;
    const std::uint32_t length = at.big(place, 2);
    const bool isFrame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame) {
      const std::uint32_t components = at.byte(place + 7);
      if (length < 8 || components < 1 || components > 4) return std::nullopt;
      return at.found(PictureKind::Jpeg, at.big(place + 5, 2), at.big(place + 3, 2));
    }
    if (!at.ok() || length < 2) return std::nullopt;
    place += length;
  }
  return std::nullopt;
}

Found webp(Bytes bytes) {
  At at(bytes);
  if (!at.is(0, "RIFF") || !at.is(8, "WEBP")) return std::nullopt;
  if (at.is(12, "VP8 ")) {
    if (!at.is(23, "\x9d\x01\x2a")) return std::nullopt;
    return at.found(PictureKind::Webp, at.little(26, 2) & 0x3fff, at.little(28, 2) & 0x3fff);
  }
  if (at.is(12, "VP8L")) {
    const std::uint32_t bits = at.little(21, 4);
    if (at.byte(20) != 0x2f) return std::nullopt;
    return at.found(PictureKind::Webp, (bits & 0x3fff) + 1, (bits >> 14 & 0x3fff) + 1);
  }
  if (at.is(12, "VP8X")) return at.found(PictureKind::Webp, at.little(24, 3) + 1, at.little(27, 3) + 1);
  return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(std::string_view bytes) {
  for (const auto read : {png, jpeg, webp}) {
    if (const auto header = read(bytes)) return header;
  }
  return std::nullopt;
}

}  // namespace mv
