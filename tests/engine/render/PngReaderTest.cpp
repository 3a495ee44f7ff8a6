/*
 * Feeds readPlainPng with PNG files made in memory and compares what comes back with the pixels
 * that went in. A PngFile holds the pixels and the settings of the format; its bytes() filters the
 * rows, packs them with zlib and wraps them in chunks, and expectPixels checks the decoded bitmap
 * against the same PngFile. A further test reads a picture saved by Bitmap::savePng, and the last
 * one changes a readable file in one respect per case and expects an empty result.
 */
#include "engine/render/PngReader.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mv {
namespace {

constexpr int kLimit = 8192;

std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers the type as well. An empty IEND
// therefore has length 0 and a checksum over its four letters.
std::string chunk(std::string_view type, std::string_view data) {
  std::string typeAndData = std::string(type) + std::string(data);
  const std::uint32_t checksum = libdeflate_crc32(0, typeAndData.data(), typeAndData.size());
  return bigEndian(static_cast<std::uint32_t>(data.size())) + typeAndData + bigEndian(checksum);
}

std::string zlib(std::string_view raw) {
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
  // The buffer starts at the worst size the compressor can need, so the packing cannot run out of
  // room, and is then cut to the bytes really written.
  std::string packed(libdeflate_zlib_compress_bound(compressor, raw.size()), '\0');
  packed.resize(libdeflate_zlib_compress(compressor, raw.data(), raw.size(), packed.data(), packed.size()));
  libdeflate_free_compressor(compressor);
  return packed;
}

// Straight (not premultiplied) colour, as a PNG file holds it.
struct Straight {
  std::uint8_t r, g, b, a;
};

// On a tie left wins over above, and above over aboveLeft; a reader that breaks ties otherwise
// gets other pixels. With left 4, above 13 and aboveLeft 10 the guess is 7, the distances are 3, 6
// and 3, and left is taken.
int paethOf(int left, int above, int aboveLeft) {
  const int guess = left + above - aboveLeft;
  const int toLeft = std::abs(guess - left);
  const int toAbove = std::abs(guess - above);
  const int toAboveLeft = std::abs(guess - aboveLeft);
  if (toLeft <= toAbove && toLeft <= toAboveLeft) return left;
  return toAbove <= toAboveLeft ? above : aboveLeft;
}

// A PNG file written the long way round, one filter for every row, as the format defines it.
struct PngFile {
  int width = 0;
  int height = 0;
  int colorType = 6;
  int depth = 8;
  int interlace = 0;
  // Row by row from the top. rawRows indexes it unchecked, so it needs width pixels for every row
  // that is written.
  std::vector<Straight> pixels;
  std::vector<int> filters;  // by row, repeated
  int idatParts = 1;
  int rowsOfData = -1;     // all of them
  std::string beforeData;  // chunks between the header and the data
  std::string betweenParts;
  std::string afterData;

  // Types other than 6 get three bytes a pixel, so the grey case has a header of type 0 over rows
  // of RGB.
  int channels() const { return colorType == 6 ? 4 : 3; }

  std::string rawRows() const {
    const int length = width * channels();
    // The row above the first counts as zeros, as the format has it.
    std::vector<std::uint8_t> previous(length, 0);
    std::string raw;
    for (int y = 0; y < (rowsOfData < 0 ? height : rowsOfData); ++y) {
      std::vector<std::uint8_t> row;
      for (int x = 0; x < width; ++x) {
        const Straight& p = pixels[y * width + x];
        row.insert(row.end(), {p.r, p.g, p.b});
        if (channels() == 4) row.push_back(p.a);
      }
      // The list starts again when it runs out: with five filters, row 5 uses filters[0]. It must
      // not be empty.
      const int filter = filters[y % filters.size()];
      raw.push_back(static_cast<char>(filter));
      for (int i = 0; i < length; ++i) {
        // Filters look back a whole pixel, to the same channel, and find 0 before the first pixel.
        const int left = i >= channels() ? row[i - channels()] : 0;
        const int above = previous[i];
        const int aboveLeft = i >= channels() ? previous[i - channels()] : 0;
        // The sum for filter 3 is taken in int, so 200 and 100 average to 150 instead of wrapping
        // at 256 first.
        const int predicted = filter == 1   ? left
                              : filter == 2 ? above
                              : filter == 3 ? (left + above) / 2
                              : filter == 4 ? paethOf(left, above, aboveLeft)
                                            : 0;
        // Only the low eight bits stay: 5 - 250 = -245 is stored as 11, and 11 + 250 = 261 wraps
        // back to 5 in the reader.
        raw.push_back(static_cast<char>(row[i] - predicted));
      }
      // The next row is predicted from the plain bytes, not from the filtered ones.
      previous = row;
    }
    return raw;
  }

  std::string bytes() const {
    // Thirteen bytes, 4 + 4 + 5. The two fixed zeros are the compression and filter methods, of
    // which PNG defines only 0.
    const std::string header = bigEndian(width) + bigEndian(height) +
                               std::string{static_cast<char>(depth), static_cast<char>(colorType), 0, 0,
                                           static_cast<char>(interlace)};
    std::string file = "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + beforeData;
    const std::string packed = zlib(rawRows());
    // The + 1 keeps the number of chunks from exceeding idatParts: 100 bytes in 3 parts give 34,
    // 34 and 32.
    const std::size_t part = packed.size() / idatParts + 1;
    for (std::size_t at = 0; at < packed.size(); at += part) {
      // The cuts fall anywhere in a single zlib stream, so the parts can only be unpacked once
      // joined.
      file += (at > 0 ? betweenParts : "") + chunk("IDAT", packed.substr(at, part));
    }
    return file + afterData + chunk("IEND", "");
  }
};

// Noise, so that every filter meets every case of its arithmetic, the ties of the Paeth guess among them.
PngFile colourful(int width, int height, int colorType = 6) {
  PngFile file{.width = width, .height = height, .colorType = colorType, .filters = {0, 1, 2, 3, 4}};
  // A fixed seed, so that a failure comes back with the same pixels in the next run.
  std::uint32_t state = 12345;
  const auto next = [&state] {
    state = state * 1103515245 + 12345;
    // The low bits of such a generator repeat after few steps, so higher ones are taken.
    return static_cast<std::uint8_t>(state >> 16);
  };
  for (int i = 0; i < width * height; ++i) {
    // Declarators are evaluated in order, so the four values are drawn in a fixed order. Alpha is
    // drawn for type 2 too and then replaced by 255.
    const std::uint8_t r = next(), g = next(), b = next(), a = next();
    file.pixels.push_back({r, g, b, colorType == 6 ? a : std::uint8_t{255}});
  }
  return file;
}

void expectPixels(const std::optional<Bitmap>& bitmap, const PngFile& file) {
  // A failed ASSERT leaves this function, so an empty result is not dereferenced below.
  ASSERT_TRUE(bitmap);
  ASSERT_EQ(bitmap->size(), Size(file.width, file.height));
  for (int y = 0; y < file.height; ++y) {
    for (int x = 0; x < file.width; ++x) {
      const Straight& p = file.pixels[y * file.width + x];
      // The file holds straight colour, so the expected value goes through the engine's own
      // conversion before it is compared.
      const Pixel want = Pixel::of({{p.r, p.g, p.b}, p.a});
      const Pixel got = bitmap->at(x, y);
      ASSERT_EQ(std::tie(got.r, got.g, got.b, got.a), std::tie(want.r, want.g, want.b, want.a))
          << "at " << x << ", " << y;
    }
  }
}

TEST(PngReaderTest, UndoesEveryFilterForBothKindsOfPixel) {
  struct Case {
    int colorType;
    std::vector<int> filters;
    int idatParts;
  };
  for (const Case& c : {Case{6, {0}, 1}, Case{6, {1}, 1}, Case{6, {2}, 1}, Case{6, {3}, 1}, Case{6, {4}, 1},
                        Case{6, {0, 1, 2, 3, 4}, 3}, Case{2, {0, 1, 2, 3, 4}, 1}, Case{2, {4, 3}, 2}}) {
    PngFile file = colourful(23, 17, c.colorType);
    file.filters = c.filters;
    file.idatParts = c.idatParts;
    SCOPED_TRACE(testing::Message() << "colour type " << c.colorType << ", first filter " << c.filters[0]);
    expectPixels(readPlainPng(file.bytes(), kLimit), file);
  }
}

// Written by the general library with filters of its own choosing, so the reader is not only checked
// against this test's idea of the format.
TEST(PngReaderTest, ReadsWhatTheGeneralLibraryWrites) {
  Bitmap original(97, 61);
  for (int y = 0; y < original.height(); ++y) {
    for (int x = 0; x < original.width(); ++x) {
      original.at(x, y) =
          Pixel::of({{static_cast<std::uint8_t>(x * 3 + (y % 7) * 20), static_cast<std::uint8_t>((x ^ y) * 5),
                      static_cast<std::uint8_t>(y * 4)}});
    }
  }
  const auto file = std::filesystem::temp_directory_path() / "mv-png-reader.png";
  ASSERT_TRUE(original.savePng(file));
  std::ostringstream bytes;
  // The temporary stream is destroyed at the end of this statement, so the file is closed before
  // it is removed.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  std::filesystem::remove(file);

  const auto read = readPlainPng(bytes.str(), kLimit);
  ASSERT_TRUE(read);
  EXPECT_TRUE(std::equal(read->data(), read->data() + 97 * 61, original.data(), [](Pixel a, Pixel b) {
    return std::tie(a.r, a.g, a.b, a.a) == std::tie(b.r, b.g, b.b, b.a);
  }));
}

// What it does not read, or what is damaged, it leaves to the general reader.
TEST(PngReaderTest, LeavesOtherKindsAndDamageAlone) {
  const PngFile plain = colourful(9, 5);
  const std::string good = plain.bytes();
  struct Case {
    std::string name;
    std::string bytes;
  };
  // Works on a copy, so the changes of one case do not reach the next.
  const auto with = [&plain](auto change) {
    PngFile file = plain;
    change(file);
    return file.bytes();
  };
  std::string badChecksum = good;
  // The file ends with 12 bytes of IEND, and before them come 4 of the IDAT checksum. The byte
  // changed here is thus the first of the four-byte checksum that closes the zlib stream.
  badChecksum[good.size() - 20] ^= 1;  // inside the data
  // The length is given because the text holds a zero byte, which would otherwise end it.
  const std::string note = chunk("tEXt", std::string("a\0b", 3));

  // "cut short" loses IEND, the IDAT checksum and the last 14 bytes of the stream. "too little
  // data" has matching checksums throughout and lacks only the last row.
  const Case cases[] = {
      {"grey", with([](PngFile& f) { f.colorType = 0; })},
      {"sixteen bits", with([](PngFile& f) { f.depth = 16; })},
      {"interlaced", with([](PngFile& f) { f.interlace = 1; })},
      {"transparent colour", with([](PngFile& f) {
         // For type 2 this chunk holds three two-byte samples, here 1, 1, 1, naming the colour
         // that is to be transparent.
         f.colorType = 2, f.beforeData = chunk("tRNS", std::string("\0\1\0\1\0\1", 6));
       })},
      {"unknown critical chunk", with([](PngFile& f) { f.beforeData = chunk("ZZZZ", "x"); })},
      {"data cut in two", with([&note](PngFile& f) { f.idatParts = 2, f.betweenParts = note; })},
      {"bad checksum", badChecksum},
      {"cut short", good.substr(0, good.size() - 30)},
      {"too little data", with([](PngFile& f) { f.rowsOfData = f.height - 1; })},
      {"too wide", with([](PngFile& f) { f.width = kLimit + 1, f.height = 1, f.pixels.resize(kLimit + 1); })},
      {"not a PNG file", "GIF89a" + good.substr(6)},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(readPlainPng(c.bytes, kLimit)) << c.name;
  }
  // An ancillary chunk after the data is fine, and so is one before it.
  expectPixels(readPlainPng(with([](PngFile& f) { f.beforeData = chunk("gAMA", bigEndian(45455)); }), kLimit),
               plain);
  // The same note is refused between two IDAT chunks above.
  expectPixels(readPlainPng(with([&note](PngFile& f) { f.afterData = note; }), kLimit), plain);
}

}  // namespace
}  // namespace mv
