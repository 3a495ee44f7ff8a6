/*
 * Decodes a PNG in one pass over memory and gives nothing as soon as a step fails. `Chunks` hands
 * out checked chunks, the first of which must be a header of the plain kind; the image data is
 * gathered, inflated into a buffer of exactly the expected size, then unfiltered row by row in
 * place and turned into pixels with premultiplied alpha.
 */
#include "engine/render/PngReader.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace mv {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kChunkFrame = 12;  // length, type and checksum around the data
constexpr std::size_t kHeaderLength = 13;
constexpr int kRgb = 2;
constexpr int kRgba = 6;

std::uint32_t bigEndian(const char* bytes) {
  // A plain char may be signed, and a byte such as 0x89 would then spread ones over the higher
  // bits.
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct Chunk {
  std::string_view type;
  std::string_view data;
};

// Walks the chunks, and checks each one's checksum on the way.
class Chunks {
 public:
  explicit Chunks(std::string_view bytes) : rest_(bytes) {}

  std::optional<Chunk> next() {
    if (rest_.size() < kChunkFrame) return std::nullopt;
    const std::size_t length = bigEndian(rest_.data());
    // The frame is taken from what is left, which the check above keeps from wrapping, rather than
    // added to a length that the file chooses.
    if (length > rest_.size() - kChunkFrame) return std::nullopt;
    // The checksum covers type and data but not the length. With 5 bytes of data, the type is at
    // 4, the data at 8, the checksum at 13 and the next chunk at 17.
    const std::string_view typeAndData = rest_.substr(4, 4 + length);
    const std::uint32_t checksum = bigEndian(rest_.data() + 8 + length);
    if (!std::ranges::all_of(typeAndData.substr(0, 4), isLetter)) return std::nullopt;
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION  // so that the fuzzer's changes reach the data
    if (libdeflate_crc32(0, typeAndData.data(), typeAndData.size()) != checksum) return std::nullopt;
#endif
    rest_.remove_prefix(kChunkFrame + length);
    return Chunk{typeAndData.substr(0, 4), typeAndData.substr(4)};
  }

 private:
  std::string_view rest_;
};

struct Header {
  int width = 0;
  int height = 0;
  int channels = 0;
};

std::optional<Header> readHeader(const Chunk& chunk, int longestSide) {
  if (chunk.type != "IHDR" || chunk.data.size() != kHeaderLength) return std::nullopt;
  const std::uint32_t width = bigEndian(chunk.data.data());
  const std::uint32_t height = bigEndian(chunk.data.data() + 4);
  const auto at = [&chunk](int index) { return static_cast<unsigned char>(chunk.data[index]); };
  const int depth = at(8);
  const int colorType = at(9);
  const bool plain = at(10) == 0 && at(11) == 0 && at(12) == 0;  // deflate, adaptive filters, no interlace
  const auto limit = static_cast<std::uint32_t>(longestSide);
  // Compared while still unsigned: a width of 0xFFFFFFFF is refused here, where a cast to int
  // first would have made it negative.
  if (width < 1 || height < 1 || width > limit || height > limit) return std::nullopt;
  if (depth != 8 || (colorType != kRgb && colorType != kRgba) || !plain) return std::nullopt;
  return Header{static_cast<int>(width), static_cast<int>(height), colorType == kRgba ? 4 : 3};
}

// PNG marks a chunk that a reader must understand with a capital first letter.
bool isCritical(std::string_view type) { return type[0] >= 'A' && type[0] <= 'Z'; }

struct DecompressorDeleter {
  void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

libdeflate_decompressor* decompressor() {
  // Allocated at a thread's first use, kept for its later pictures and freed when the thread ends.
  // No two threads share one, as it holds working state.
  thread_local const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> ours(
      libdeflate_alloc_decompressor());
  return ours.get();
}

bool inflate(std::string_view packed, std::vector<unsigned char>& rows) {
  std::size_t produced = 0;
  const libdeflate_result result = libdeflate_zlib_decompress(decompressor(), packed.data(), packed.size(),
                                                              rows.data(), rows.size(), &produced);
  // Since `produced` is asked for, a stream that ends early still counts as a success, so the size
  // has to be compared as well. One that holds too much fails for lack of room.
  return result == LIBDEFLATE_SUCCESS && produced == rows.size();
}

// Of the three neighbours, the one nearest to the guess left + above - aboveLeft, in that order on a tie.
int paeth(int left, int above, int aboveLeft) {
  // Each distance is worked out with the guess cancelled down. With left 10, above 20 and
  // aboveLeft 12 the guess is 18; the distances are 8, 2 and 6, so above is chosen.
  const int fromLeft = std::abs(above - aboveLeft);
  const int fromAbove = std::abs(left - aboveLeft);
  const int fromAboveLeft = std::abs(left + above - 2 * aboveLeft);
  if (fromLeft <= fromAbove && fromLeft <= fromAboveLeft) return left;
  return fromAbove <= fromAboveLeft ? above : aboveLeft;
}

// Undoes one row's filter in place. `above` is the row before, already undone, or zeros.
template <int kChannels>
bool unfilter(unsigned char filter, unsigned char* row, const unsigned char* above, int length) {
  // Sums wrap at 256 as they are stored back in a byte, which is how PNG defines its filters. The
  // left neighbour is the same channel one pixel back, so rows must be undone from left to right;
  // the first pixel has none and counts it as zero.
  switch (filter) {
    case 0: return true;
    case 1:
      for (int i = kChannels; i < length; ++i) row[i] += row[i - kChannels];
      return true;
    case 2:
      for (int i = 0; i < length; ++i) row[i] += above[i];
      return true;
    case 3:
      for (int i = 0; i < kChannels; ++i) row[i] += above[i] >> 1;
      // The sum is an int and keeps its ninth bit: 200 and 100 give 150.
      for (int i = kChannels; i < length; ++i) row[i] += (row[i - kChannels] + above[i]) >> 1;
      return true;
    case 4:
      // With left and aboveLeft both zero, the Paeth choice comes out as above.
      for (int i = 0; i < kChannels; ++i) row[i] += above[i];
      for (int i = kChannels; i < length; ++i)
        row[i] += paeth(row[i - kChannels], above[i], above[i - kChannels]);
      return true;
    default: return false;
  }
}

template <int kChannels>
bool unpack(std::vector<unsigned char>& rows, Bitmap& bitmap) {
  // Each row in the buffer has its filter byte in front: two RGBA pixels give a length of 8 and a
  // step of 9 from row to row.
  const int length = bitmap.width() * kChannels;
  const std::vector<unsigned char> zeros(length, 0);
  const unsigned char* above = zeros.data();
  for (int y = 0; y < bitmap.height(); ++y) {
    unsigned char* row = rows.data() + static_cast<std::size_t>(y) * (length + 1);
    if (!unfilter<kChannels>(row[0], row + 1, above, length)) return false;
    // The next row's filter needs these unfiltered bytes, so the premultiplied colours go to the
    // bitmap and never back into the row.
    above = row + 1;
    Pixel* pixel = &bitmap.at(0, y);
    for (const unsigned char* from = row + 1; from != row + 1 + length; from += kChannels, ++pixel) {
      // Colours are scaled by alpha and rounded down: a red of 200 at alpha 128 is stored as 100.
      const int alpha = kChannels == 4 ? from[3] : 255;
      *pixel = {static_cast<std::uint8_t>(from[0] * alpha / 255),
                static_cast<std::uint8_t>(from[1] * alpha / 255),
                static_cast<std::uint8_t>(from[2] * alpha / 255), static_cast<std::uint8_t>(alpha)};
    }
  }
  return true;
}

}  // namespace

std::optional<Bitmap> readPlainPng(std::string_view bytes, int longestSide) {
  if (!bytes.starts_with(kSignature)) return std::nullopt;
  Chunks chunks(bytes.substr(kSignature.size()));
  auto chunk = chunks.next();
  const auto header = chunk ? readHeader(*chunk, longestSide) : std::nullopt;
  if (!header) return std::nullopt;

  // The image data may come in several chunks, one after the other.
  std::vector<std::string_view> parts;
  bool partsEnded = false;
  for (chunk = chunks.next(); chunk && chunk->type != "IEND"; chunk = chunks.next()) {
    if (chunk->type == "IDAT") {
      // Image data must be consecutive: a second run of it after some other chunk is refused.
      if (partsEnded) return std::nullopt;
      parts.push_back(chunk->data);
      continue;
    }
    partsEnded = !parts.empty();
    // A transparent colour, a palette and any kind of chunk that must be understood are left to the
    // general reader.
    if (chunk->type == "tRNS" || isCritical(chunk->type)) return std::nullopt;
  }
  // No chunk here means that the walk broke off, by a short, misnamed or corrupt chunk, before the
  // end chunk was reached.
  if (!chunk || parts.empty()) return std::nullopt;
  std::string joined;  // only if there are several: most files have one
  if (parts.size() > 1) {
    for (const std::string_view part : parts) joined.append(part);
  }
  // This only points into `bytes` or `joined`, so `joined` has to stay in scope until the data is
  // inflated.
  const std::string_view packed = parts.size() > 1 ? std::string_view(joined) : parts.front();

  const std::size_t rowLength = static_cast<std::size_t>(header->width) * header->channels + 1;
  std::vector<unsigned char> rows(rowLength * header->height);
  if (!inflate(packed, rows)) return std::nullopt;
  Bitmap bitmap(header->width, header->height);
  const bool whole = header->channels == 4 ? unpack<4>(rows, bitmap) : unpack<3>(rows, bitmap);
  return whole ? std::optional(std::move(bitmap)) : std::nullopt;
}

}  // namespace mv
