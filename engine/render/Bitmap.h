// Pixels in memory: 8-bit RGBA with premultiplied alpha, the top row first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace mv {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static constexpr Pixel of(Tint tint) {
    const Color dimmed = tint.color * Color(tint.opacity, tint.opacity, tint.opacity);
    return {dimmed.r, dimmed.g, dimmed.b, static_cast<std::uint8_t>(tint.opacity)};
  }
  // With the alpha divided out again.
  constexpr Color color() const { return a == 0 ? kBlack : Color(r * 255 / a, g * 255 / a, b * 255 / a); }
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  // Beyond this on either side a picture is refused.
  static constexpr int kLongestSide = 8192;

  // Whatever format the bytes are in. The size that its header declares is looked at first: a picture whose
  // header cannot be read, or that would be larger than `longestSide` on either side, is refused before
  // anything is decoded. With a `box`, in pixels, only as much of it is kept as `filling` keeps. Safe on any
  // thread once `prepareDecoding` has run on the main one.
  static std::optional<Bitmap> decode(std::string_view bytes, int longestSide = kLongestSide, Size box = {});
  // The size that `decode` would give, from the header alone.
  static std::optional<Size> decodedSize(std::string_view bytes, int longestSide = kLongestSide,
                                         Size box = {});
  static void prepareDecoding();
  // From the first `kPngHeaderBytes` of a PNG file; nothing for any other format.
  static constexpr int kPngHeaderBytes = 24;
  static std::optional<Size> pngSize(std::string_view bytes);

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {width_, height_}; }
  Pixel& at(int column, int row) { return pixels_[row * width_ + column]; }
  const Pixel& at(int column, int row) const { return pixels_[row * width_ + column]; }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }
  void flipVertically();
  // Each pixel the mean of those it covers, or a copy of the one it falls on where it is larger.
  Bitmap scaled(Size size) const;
  // The middle of the picture in the shape of `box`, scaled down to fit it where it is larger: what a
  // frame of that shape shows of a picture that fills it. The whole picture where the box is empty.
  Bitmap filling(Size box) const;
  // The size of what `filling` gives.
  static Size filledSize(Size picture, Size box);

  // For opaque bitmaps, such as snapshots. False if the file could not be written.
  bool savePng(const std::string& file) const;
  bool saveJpeg(const std::string& file) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace mv
