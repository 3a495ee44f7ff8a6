#include "engine/render/PictureHeader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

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

// The first image in the file, after the extensions before it; the decoder sizes nothing else.
Found gif(Bytes bytes) {
  At at(bytes);
  if (!at.is(0, "GIF87a") && !at.is(0, "GIF89a")) return std::nullopt;
  const auto colourTable = [&](std::uint32_t flags) { return flags & 0x80 ? 3u * (2u << (flags & 7)) : 0u; };
  std::uint64_t place = 13 + colourTable(at.byte(10));
  const auto skipBlock = [&] {
    const std::uint32_t count = at.byte(place);
    place += 1 + count;
    return count;
  };
  while (at.ok() && at.has(place, 1)) {
    const std::uint32_t introducer = at.byte(place++);
    if (introducer == ';') return std::nullopt;
    if (introducer == '!') {
      if (at.byte(place++) == 0xf9) skipBlock();
      while (at.ok() && at.has(place, 1) && skipBlock() > 0) {
      }
      continue;
    }
    if (introducer != ',') continue;
    const std::uint32_t width = at.little(place + 4, 2);
    const std::uint32_t height = at.little(place + 6, 2);
    const std::uint64_t codeSize = place + 9 + colourTable(at.byte(place + 8));
    if (at.byte(codeSize) > 12) return std::nullopt;  // refused before the image is made
    return at.found(PictureKind::Gif, width, height);
  }
  return std::nullopt;
}

Found bmp(Bytes bytes) {
  At at(bytes);
  if (!at.is(0, "BM")) return std::nullopt;
  const std::uint32_t headerSize = at.little(14, 4);
  if (headerSize == 12) return at.found(PictureKind::Bmp, at.little(18, 2), at.little(20, 2));
  if (headerSize < 16) return std::nullopt;
  const auto width = static_cast<std::int32_t>(at.little(18, 4));
  const auto height = static_cast<std::int32_t>(at.little(22, 4));
  return at.found(PictureKind::Bmp, width, std::abs(static_cast<std::int64_t>(height)));
}

// The decoder takes the first entry of the most colours, and the size in that entry's own header.
Found icon(Bytes bytes) {
  At at(bytes);
  const std::uint32_t type = at.little(2, 2);
  const std::uint32_t count = at.little(4, 2);
  if (!at.ok() || at.little(0, 2) != 0 || (type != 1 && type != 2) || count == 0) return std::nullopt;
  std::uint32_t mostColours = 0;
  std::uint64_t chosen = 0;
  for (std::uint32_t entry = 0; entry < count; ++entry) {
    const std::uint64_t place = 6 + 16ull * entry;
    const std::uint32_t colours = at.byte(place + 2) == 0 ? 256 : at.byte(place + 2);
    if (colours > mostColours) {
      mostColours = colours;
      chosen = at.little(place + 12, 4);
    }
  }
  if (at.little(chosen, 4) != 40) return std::nullopt;
  const auto width = static_cast<std::int32_t>(at.little(chosen + 4, 4));
  const auto height = static_cast<std::int32_t>(at.little(chosen + 8, 4));
  if (height < 0) return std::nullopt;
  return at.found(type == 1 ? PictureKind::Ico : PictureKind::Cur, width, height >> 1);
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

// The first directory's size. Tiles wider or taller than the picture needs are refused: the decoder sets
// aside a whole tile at a time.
Found tiff(Bytes bytes) {
  At at(bytes);
  const bool little = at.is(0, std::string_view("II*\0", 4));
  if (!little && !at.is(0, std::string_view("MM\0*", 4))) return std::nullopt;
  const auto number = [&](std::uint64_t place, int count) {
    return little ? at.little(place, count) : at.big(place, count);
  };
  const std::uint64_t directory = number(4, 4);
  const std::uint32_t entries = number(directory, 2);
  std::array<std::int64_t, 4> values{-1, -1, -1, -1};  // width, length, tile width, tile length
  constexpr std::array<std::uint32_t, 4> kTags{256, 257, 322, 323};
  for (std::uint32_t entry = 0; entry < entries && at.ok(); ++entry) {
    const std::uint64_t place = directory + 2 + 12ull * entry;
    const auto tag = std::ranges::find(kTags, number(place, 2));
    const std::uint32_t type = number(place + 2, 2);
    if (tag == kTags.end()) continue;
    if (type != 3 && type != 4) return std::nullopt;
    values[tag - kTags.begin()] = type == 3 ? number(place + 8, 2) : number(place + 8, 4);
  }
  const auto [width, height, tileWidth, tileHeight] = values;
  const auto roundedUp = [](std::int64_t side) { return (side + 15) / 16 * 16; };
  if (tileWidth > roundedUp(width) || tileHeight > roundedUp(height)) return std::nullopt;
  if (width < 0 || height < 0) return std::nullopt;
  return at.found(PictureKind::Tiff, width, height);
}

// The bytes of each row are given apart from the width, and the decoder sets aside room for them as given:
// fewer than the width needs, or more than it could use, are refused.
Found pcx(Bytes bytes) {
  At at(bytes);
  if (!at.has(0, 128) || at.byte(0) != 10 || at.byte(1) != 5 || at.byte(2) > 1) return std::nullopt;
  const auto side = [&](std::uint64_t low, std::uint64_t high) {
    return static_cast<std::int16_t>(at.little(high, 2)) - static_cast<std::int16_t>(at.little(low, 2)) + 1;
  };
  const std::int64_t width = side(4, 8);
  const std::int64_t rowBytes = static_cast<std::int16_t>(at.little(66, 2));
  const std::int64_t needed = (width * at.byte(3) + 7) / 8;
  constexpr std::int64_t kMostPadding = 16;
  if (rowBytes < needed || rowBytes > needed + kMostPadding) return std::nullopt;
  return at.found(PictureKind::Pcx, width, side(6, 10));
}

// A decimal number after blanks and comments, and one character past it, as the decoder reads them.
std::int64_t textNumber(Bytes bytes, std::size_t& place) {
  const auto next = [&]() -> int {
    return place < bytes.size() ? static_cast<unsigned char>(bytes[place++]) : -1;
  };
  int c = 0;
  do {
    c = next();
    if (c == '#') {
      do c = next();
      while (c != '\r' && c != '\n' && c != -1);
    }
  } while (c != -1 && std::isspace(c));
  if (c == -1 || !std::isdigit(c)) return -1;
  std::int64_t number = 0;
  for (; c != -1 && std::isdigit(c); c = next()) {
    if (number >= 0x7fffffff / 10) return -1;
    number = number * 10 + (c - '0');
  }
  return c == -1 ? -1 : number;
}

Found pnm(Bytes bytes) {
  if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] < '1' || bytes[1] > '6') return std::nullopt;
  std::size_t place = 2;
  const std::int64_t width = textNumber(bytes, place);
  const std::int64_t height = textNumber(bytes, place);
  if (width < 0 || height < 0) return std::nullopt;
  return PictureHeader{PictureKind::Pnm, width, height};
}

// Whole numbers separated by blanks at the start of `text`; nothing if there are fewer than `count`.
template <std::size_t kCount>
std::optional<std::array<std::int64_t, kCount>> numbersIn(std::string_view text) {
  std::array<std::int64_t, kCount> numbers{};
  std::size_t place = 0;
  for (std::int64_t& number : numbers) {
    while (place < text.size() && std::isspace(static_cast<unsigned char>(text[place]))) ++place;
    const std::size_t start = place;
    while (place < text.size() && std::isdigit(static_cast<unsigned char>(text[place])) &&
           place - start < 9) {
      number = number * 10 + (text[place++] - '0');
    }
    if (place == start || (place < text.size() && std::isdigit(static_cast<unsigned char>(text[place]))))
      return std::nullopt;
  }
  return numbers;
}

// The first quoted line gives the size, the count of colours and the characters for each. The decoder
// sets aside room for every colour before it reads one, so more colours than pixels, or than a
// palette of sixteen bits holds, are refused.
Found xpm(Bytes bytes) {
  if (!bytes.starts_with("/* XPM */")) return std::nullopt;
  const std::size_t open = bytes.find('"');
  const std::size_t close = open == bytes.npos ? bytes.npos : bytes.find('"', open + 1);
  if (close == bytes.npos) return std::nullopt;
  const auto numbers = numbersIn<4>(bytes.substr(open + 1, close - open - 1));
  if (!numbers) return std::nullopt;
  const auto [width, height, colours, characters] = *numbers;
  constexpr std::int64_t kMostColours = 1 << 16;
  constexpr std::int64_t kMostCharacters = 8;
  if (colours < 1 || colours > std::min(width * height, kMostColours) || characters < 1 ||
      characters > kMostCharacters)
    return std::nullopt;
  return PictureHeader{PictureKind::Xpm, width, height};
}

Found xcf(Bytes bytes) {
  At at(bytes);
  if (!at.is(0, "gimp xcf ")) return std::nullopt;
  return at.found(PictureKind::Xcf, at.big(14, 4), at.big(18, 4));
}

// Lines of at most 1 KiB, carriage returns left out; the size follows the end of the comments.
Found xv(Bytes bytes) {
  constexpr std::size_t kLongestLine = 1024;
  std::size_t place = 0;
  const auto line = [&]() -> std::optional<std::string> {
    std::string text;
    for (; place < bytes.size(); ++place) {
      if (bytes[place] == '\r') continue;
      if (bytes[place] == '\n') {
        ++place;
        return text;
      }
      if (text.size() == kLongestLine) return std::nullopt;
      text += bytes[place];
    }
    return std::nullopt;
  };
  const auto first = line();
  if (!first || !first->starts_with("P7 332")) return std::nullopt;
  for (auto text = line(); text && !text->starts_with("#BUILTIN:"); text = line()) {
    if (!text->starts_with("#END_OF_COMMENTS")) continue;
    const auto size = line();
    const auto numbers = size ? numbersIn<2>(*size) : std::nullopt;
    if (!numbers) return std::nullopt;
    return PictureHeader{PictureKind::Xv, (*numbers)[0], (*numbers)[1]};
  }
  return std::nullopt;
}

// The chunks before the body; the last bitmap header among them counts, its width rounded up to 16.
Found lbm(Bytes bytes) {
  At at(bytes);
  if (!at.is(0, "FORM") || (!at.is(8, "PBM ") && !at.is(8, "ILBM"))) return std::nullopt;
  constexpr std::uint32_t kBitmapHeader = 20;
  constexpr std::uint32_t kMostColourBytes = 3 * 256;
  std::int64_t width = 0;
  std::int64_t height = 0;
  for (std::uint64_t place = 12; at.has(place, 8);) {
    const std::uint32_t size = at.big(place + 4, 4);
    if (at.is(place, "BODY")) return at.found(PictureKind::Lbm, (width + 15) & ~15, height);
    if (at.is(place, "BMHD")) {
      if (size < kBitmapHeader) return std::nullopt;
      width = at.big(place + 8, 2);
      height = at.big(place + 10, 2);
    }
    if ((at.is(place, "CMAP") && size > kMostColourBytes) || (at.is(place, "CAMG") && size != 4))
      return std::nullopt;
    place += 8ull + size + (size & 1);
  }
  return std::nullopt;
}

Found qoi(Bytes bytes) {
  At at(bytes);
  if (!at.is(0, "qoif")) return std::nullopt;
  return at.found(PictureKind::Qoi, at.big(4, 4), at.big(8, 4));
}

// Digits with at most one point, and a minus sign where it may be negative; nothing for anything else, which
// the decoder may well read otherwise.
std::optional<double> plainNumber(std::string_view text, bool mayBeNegative) {
  if (mayBeNegative && text.starts_with('-')) text.remove_prefix(1);
  const auto digits =
      std::ranges::count_if(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  const auto points = std::ranges::count(text, '.');
  if (digits == 0 || digits + points != std::ssize(text) || points > 1) return std::nullopt;
  return std::strtod(std::string(text).c_str(), nullptr);
}

// The attributes of a tag, each as name="value" or name='value'; the last of a name counts, as for the
// decoder. Nothing if they are laid out in any other way.
std::optional<std::map<std::string, std::string, std::less<>>> attributesOf(std::string_view tag) {
  std::map<std::string, std::string, std::less<>> attributes;
  const auto blank = [&](std::size_t place) { return std::isspace(static_cast<unsigned char>(tag[place])); };
  std::size_t place = 0;
  for (;;) {
    while (place < tag.size() && blank(place)) ++place;
    if (place == tag.size() || tag.substr(place) == "/") return attributes;
    const std::size_t nameStart = place;
    while (place < tag.size() && tag[place] != '=' && !blank(place)) ++place;
    const std::string_view name = tag.substr(nameStart, place - nameStart);
    while (place < tag.size() && blank(place)) ++place;
    if (place == tag.size() || tag[place++] != '=') return std::nullopt;
    while (place < tag.size() && blank(place)) ++place;
    if (place == tag.size() || (tag[place] != '"' && tag[place] != '\'')) return std::nullopt;
    const std::size_t end = tag.find(tag[place], place + 1);
    if (end == tag.npos) return std::nullopt;
    attributes[std::string(name)] = tag.substr(place + 1, end - place - 1);
    place = end + 1;
  }
}

// The root element, which must come first after the declaration, gives its width and height, each in plain
// pixels or else from its view box; it is drawn at that size. The decoder reads the text up to its first
// zero byte, so one with a zero byte in it is refused.
Found svg(Bytes bytes) {
  if (bytes.find('\0') != bytes.npos) return std::nullopt;
  std::size_t start = bytes.find_first_not_of(" \t\r\n");
  if (start != bytes.npos && bytes.substr(start).starts_with("<?xml")) {
    const std::size_t declared = bytes.find("?>", start);
    start = declared == bytes.npos ? declared : bytes.find_first_not_of(" \t\r\n", declared + 2);
  }
  if (start == bytes.npos || !bytes.substr(start).starts_with("<svg") || bytes.size() < start + 5 ||
      !std::isspace(static_cast<unsigned char>(bytes[start + 4])))
    return std::nullopt;
  const std::size_t end = bytes.find('>', start);
  if (end == bytes.npos) return std::nullopt;
  const auto attributes = attributesOf(bytes.substr(start + 4, end - start - 4));
  if (!attributes) return std::nullopt;

  std::array<std::optional<double>, 4> box;  // left, bottom, width, height
  if (const auto given = attributes->find("viewBox"); given != attributes->end()) {
    std::string numbers = given->second;
    std::ranges::replace(numbers, ',', ' ');
    std::istringstream words(numbers);
    std::string word;
    for (auto& number : box) number = words >> word ? plainNumber(word, true) : std::nullopt;
    if (words >> word || !std::ranges::all_of(box, [](const auto& number) { return number.has_value(); }))
      return std::nullopt;
  }
  const auto side = [&](std::string_view name, int inBox) -> std::optional<double> {
    const auto given = attributes->find(name);
    if (given == attributes->end()) return box[inBox];
    std::string_view value = given->second;
    if (value.ends_with("px")) value.remove_suffix(2);
    return plainNumber(value, false);
  };
  const auto width = side("width", 2);
  const auto height = side("height", 3);
  if (!width || !height) return std::nullopt;
  static constexpr double kAbsurd = 1e9;
  const auto pixels = [](double length) {
    return static_cast<std::int64_t>(std::ceil(std::min(length, kAbsurd)));
  };
  return PictureHeader{PictureKind::Svg, pixels(*width), pixels(*height)};
}

// Its header has no mark of its own: only the kinds of picture that the decoder takes.
Found tga(Bytes bytes) {
  At at(bytes);
  if (!at.has(0, 18)) return std::nullopt;
  const std::uint32_t hasColours = at.byte(1);
  const std::uint32_t type = at.byte(2) & ~8u;  // 8 marks a packed one
  const std::uint32_t bits = at.byte(16);
  if (at.byte(2) > 11 || hasColours > 1 || (type != 1 && type != 2 && type != 3)) return std::nullopt;
  if ((type == 1 && (hasColours != 1 || bits != 8)) || (type == 3 && bits != 8)) return std::nullopt;
  if (type == 2 && bits != 15 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
  return at.found(PictureKind::Tga, at.little(12, 2), at.little(14, 2));
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(std::string_view bytes) {
  for (const auto read :
       {png, jpeg, gif, bmp, icon, webp, tiff, pcx, pnm, xpm, xcf, xv, lbm, qoi, svg, tga}) {
    if (const auto header = read(bytes)) return header;
  }
  return std::nullopt;
}

}  // namespace mv
