/*
 * Makes image files byte by byte or through a bitmap, for tests of how portraits are decoded. The
 * noise picture is the base of the damaged ones: its PNG is taken apart into chunks and put
 * together again with half of the image data. The JPEG is written straight from its markers, since
 * what makes it slow is the number of its scans and not its size in pixels. Noise depends on the
 * seed alone, so a failing picture can be made again.
 */
#include "tests/support/Portraits.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace mv {
namespace {

// The highest byte goes first, as PNG wants it: 13 becomes the bytes 0, 0, 0, 13.
std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
  const std::string named = type + data;
  // The length counts the data alone, while the checksum covers the type as well, so a chunk cut
  // short on purpose still has a valid checksum.
  return bigEndian(static_cast<std::uint32_t>(data.size())) + named +
         bigEndian(libdeflate_crc32(0, named.data(), named.size()));
}

std::string bigEndian16(int value) { return {static_cast<char>(value >> 8), static_cast<char>(value)}; }

}  // namespace

std::string pngOf(const Bitmap& bitmap) {
  std::string file = testing::TempDir() + "portrait-XXXXXX";
  const int descriptor = mkstemp(file.data());
  EXPECT_GE(descriptor, 0);
  // mkstemp is used for a unique name; the picture is then saved by path, so the descriptor is not
  // needed.
  close(descriptor);
  EXPECT_TRUE(bitmap.savePng(file));
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  std::filesystem::remove(file);
  return bytes.str();
}

std::string noisePng(int side, unsigned seed) {
  std::mt19937 chance(seed);
  Bitmap noise(side, side);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const auto bits = chance();
      // One draw of 32 bits gives three channels from its lower 24; alpha stays 255, so the
      // picture is opaque.
      noise.at(column, row) = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                               static_cast<std::uint8_t>(bits >> 16), 255};
    }
  }
  return pngOf(noise);
}

std::string cutPng(Cut cut) {
  const std::string whole = noisePng(64);
  if (cut == Cut::BeforeTheEnd) return whole.substr(0, whole.size() / 2);
  // The chunks before the image data, then half of it, then the end.
  std::string head = whole.substr(0, 8);
  std::string data;
  // Chunks start after the 8 bytes of the signature. Each has 12 bytes besides its data: 4 of
  // length, 4 of type and 4 of checksum, so fewer than 12 left cannot be a chunk.
  for (std::size_t at = 8; at + 12 <= whole.size();) {
    const std::uint32_t length =
        (static_cast<std::uint8_t>(whole[at]) << 24) | (static_cast<std::uint8_t>(whole[at + 1]) << 16) |
        (static_cast<std::uint8_t>(whole[at + 2]) << 8) | static_cast<std::uint8_t>(whole[at + 3]);
    const std::string type = whole.substr(at + 4, 4);
    if (type == "IDAT") {
      // Image data may be spread over several chunks; joined, it can be halved as one stream.
      data += whole.substr(at + 8, length);
    } else if (data.empty()) {
      // Chunks that follow image data are dropped, the end chunk among them, so a new one is
      // written below.
      head += whole.substr(at, 12 + length);
    }
    at += 12 + length;
  }
  return head + pngChunk("IDAT", data.substr(0, data.size() / 2)) + pngChunk("IEND", "");
}

std::string slowJpeg() {
  constexpr int kSide = 64;
  // 8 x 8 blocks, 64 in all. At one bit a block, a scan holds 8 bytes of data.
  constexpr int kBlocks = kSide / 8 * (kSide / 8);
  constexpr int kScans = 200'000;
  const auto marker = [](char kind, const std::string& body) {
    // A segment's length counts its own two bytes, hence the 2 added to the body.
    return std::string("\xff") + kind + bigEndian16(static_cast<int>(body.size()) + 2) + body;
  };
  // One quantisation table of ones, a frame of one component, and a DC table of one code: a difference of
  // nothing, in one bit.
  std::string jpeg = "\xff\xd8";
  // Zero bytes are added as counted strings here and below, because a literal would end at its
  // first zero.
  jpeg += marker('\xdb', std::string(1, '\0') + std::string(64, '\1'));
  jpeg += marker('\xc2', std::string("\x08") + bigEndian16(kSide) + bigEndian16(kSide) + "\x01\x01\x11" +
                             std::string(1, '\0'));
  jpeg += marker('\xc4', std::string(1, '\0') + "\x01" + std::string(15, '\0') + std::string(1, '\0'));
  // The first scan of the DC coefficients leaves out their lowest bit, and each of the others refines it.
  const std::string bits(kBlocks / 8, '\0');
  jpeg +=
      marker('\xda', std::string("\x01\x01") + std::string(1, '\0') + std::string(2, '\0') + "\x01") + bits;
  // Each of these scans takes 18 bytes: 2 of marker, 2 of length, 6 of header and 8 of bits.
  // 200,000 of them make the 3.6 MB.
  const std::string refine = marker('\xda', std::string("\x01\x01") + std::string(3, '\0') + "\x10") + bits;
  for (int scan = 1; scan < kScans; ++scan) jpeg += refine;
  return jpeg + "\xff\xd9";
}

Bitmap bands(Size size) {
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  const bool tall = height > width;
  const int length = tall ? height : width;
  const int across = tall ? width : height;
  Bitmap bitmap(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const int along = tall ? row : column;
      // Twice the distance of the pixel's centre from the middle, which keeps it whole. In a 30 x
      // 10 picture column 9 gives -11, red; columns 10 to 19 give -9 to 9, green; column 20 gives
      // 11, blue. A square picture is green throughout.
      const int fromMiddle = 2 * along + 1 - length;
      const Color color = fromMiddle < -across  ? Color(255, 0, 0)
                          : fromMiddle < across ? Color(0, 255, 0)
                                                : Color(0, 0, 255);
      bitmap.at(column, row) = Pixel::of({color});
    }
  }
  return bitmap;
}

}  // namespace mv
