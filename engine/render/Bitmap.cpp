/*
 * Turns encoded pictures into premultiplied RGBA bitmaps, cuts and shrinks them to a box, and
 * writes bitmaps to files. `decode` checks the header, tries the engine's own reader for plain
 * PNGs and otherwise uses SDL_image, and either way ends in `filling`. `decodedSize` applies the
 * same header check and size arithmetic without touching the pixels. Both `filledSize` and
 * `filling` rely on `middleOf`, which keeps the announced and the actual size in agreement.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/PictureHeader.h"
#include "engine/render/PngReader.h"
#include "engine/render/Surface.h"

namespace mv {
namespace {

constexpr int kJpegQuality = 90;

bool isSensible(const PictureHeader& header, int longestSide) {
  return std::min(header.width, header.height) >= 1 && std::max(header.width, header.height) <= longestSide;
}

// The most significant byte comes first: 00 00 01 2C gives 300.
std::uint32_t bigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return value;
}

// The middle of a picture in the shape of a box, in the picture's pixels.
Size middleOf(Size picture, Size box) {
  // For a 400 by 300 picture and a 100 by 100 box the scale is the smaller of 4 and 3, so the
  // middle is 300 by 300. The box's sides must be above zero. The clamp leaves a very narrow box
  // at least one pixel.
  const float scale = std::min(picture.width / box.width, picture.height / box.height);
  const auto side = [scale](float length, float most) {
    return std::clamp(std::round(length * scale), 1.f, most);
  };
  return {side(box.width, picture.width), side(box.height, picture.height)};
}

// The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
Surface viewOf(const Bitmap& bitmap) {
  Bitmap::prepareDecoding();
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.data()), bitmap.width(),
                                                    bitmap.height(), 32, bitmap.width() * sizeof(Pixel),
                                                    SDL_PIXELFORMAT_RGBA32));
}

// By the decoder of the kind that the header was read as, so that no other one guesses at the bytes.
Surface load(const PictureHeader& header, std::string_view bytes) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = nullptr;
  switch (header.kind) {
    case PictureKind::Png: surface = IMG_LoadPNG_RW(source); break;
    case PictureKind::Jpeg: surface = IMG_LoadJPG_RW(source); break;
    case PictureKind::Webp: surface = IMG_LoadWEBP_RW(source); break;
  }
  // The loaders leave the source open, so it is closed here whether or not they succeeded.
  SDL_RWclose(source);
  return Surface(surface);
}

}  // namespace

Bitmap toBitmap(const Surface& surface) {
  if (!surface) return {};
  const bool isRgba = surface->format->format == SDL_PIXELFORMAT_RGBA32;
  // `converted` owns the new surface until the copy is done, and stays empty when the format
  // already fits.
  const Surface converted(isRgba ? nullptr
                                 : SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const SDL_Surface* rgba = isRgba ? surface.get() : converted.get();
  if (!rgba) return {};
  Bitmap bitmap(rgba->w, rgba->h);
  for (int row = 0; row < rgba->h; ++row) {
    // Rows may be padded, so each start is found from the pitch and not from the width.
    const std::uint8_t* from = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
    for (int column = 0; column < rgba->w; ++column, from += sizeof(Pixel)) {
      // Decoded colours are not yet multiplied by their alpha; `Pixel::of` does that.
      bitmap.at(column, row) = Pixel::of({{from[0], from[1], from[2]}, from[3]});
    }
  }
  return bitmap;
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(width * height, fill) {}

void Bitmap::prepareDecoding() {
  // SDL works out the processor's features on first use, without a lock. A picture converted on one
  // thread while a sound is first decoded on another can leave the sound decoder broken for good.
  [[maybe_unused]] static const bool prepared =
      (SDL_HasSSE(), IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP) != 0);
}

Size Bitmap::filledSize(Size picture, Size box) {
  if (box.width <= 0 || box.height <= 0 || picture.width <= 0 || picture.height <= 0) return picture;
  const Size middle = middleOf(picture, box);
  // Shrinks but does not enlarge. A 400 by 300 picture gives 100 by 100 for a box of that size,
  // but 300 by 300 for a box of 1000 by 1000.
  return middle.width > box.width || middle.height > box.height ? box : middle;
}

std::optional<Size> Bitmap::decodedSize(std::string_view bytes, int longestSide, Size box) {
  const auto header = readPictureHeader(bytes);
  if (!header || !isSensible(*header, longestSide)) return std::nullopt;
  return filledSize(Size(header->width, header->height), box);
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes, int longestSide, Size box) {
  prepareDecoding();
  const auto header = readPictureHeader(bytes);
  if (!header || !isSensible(*header, longestSide)) return std::nullopt;
  if (header->kind == PictureKind::Png) {
    // A PNG that this reader turns down goes on to SDL_image below.
    if (auto plain = readPlainPng(bytes, longestSide)) return plain->filling(box);
  }
  const Surface surface = load(*header, bytes);
  // A decoder that read the header otherwise than it was read here is not trusted with the rest.
  if (!surface || surface->w < 1 || surface->h < 1 || surface->w > header->width ||
      surface->h > header->height)
    return std::nullopt;
  const Bitmap bitmap = toBitmap(surface);
  if (bitmap.width() == 0) return std::nullopt;
  return bitmap.filling(box);
}

std::optional<Size> Bitmap::pngSize(std::string_view bytes) {
  // A PNG starts with an 8-byte signature, then the length and type of its first chunk, 4 bytes
  // each. Width and height follow at offsets 16 and 20.
  if (bytes.size() < kPngHeaderBytes || !bytes.starts_with("\x89PNG\r\n\x1a\n")) return std::nullopt;
  return Size(bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4)));
}

Bitmap Bitmap::scaled(Size size) const {
  Bitmap result(static_cast<int>(size.width), static_cast<int>(size.height));
  // The range of source pixels behind one result pixel. From 10 to 4 the ranges are 0-2, 2-5, 5-7
  // and 7-10, without gaps or overlaps. When enlarging, a range can come out empty and is widened
  // to one pixel.
  const auto span = [](int index, int to, int from) {
    const int first = static_cast<int>(static_cast<std::int64_t>(index) * from / to);
    const int end = static_cast<int>(static_cast<std::int64_t>(index + 1) * from / to);
    return std::pair(first, std::max(end, first + 1));
  };
  for (int row = 0; row < result.height_; ++row) {
    const auto [top, bottom] = span(row, result.height_, height_);
    for (int column = 0; column < result.width_; ++column) {
      const auto [left, right] = span(column, result.width_, width_);
      std::uint64_t sum[4] = {};
      for (int y = top; y < bottom; ++y) {
        for (const Pixel* from = &at(left, y); from != &at(left, y) + (right - left); ++from) {
          sum[0] += from->r;
          sum[1] += from->g;
          sum[2] += from->b;
          sum[3] += from->a;
        }
      }
      const std::uint64_t count = static_cast<std::uint64_t>(bottom - top) * (right - left);
      const auto mean = [&](int channel) {
        // Adding half the count rounds to the nearest value: a sum of 7 over 4 pixels gives 2. As
        // the colours are premultiplied, transparent pixels do not tint the mean.
        return static_cast<std::uint8_t>((sum[channel] + count / 2) / count);
      };
      result.at(column, row) = {mean(0), mean(1), mean(2), mean(3)};
    }
  }
  return result;
}

Bitmap Bitmap::filling(Size box) const {
  const Size size = filledSize(this->size(), box);
  if (size == this->size()) return *this;
  const Size middle = middleOf(this->size(), box);
  // The shape already matches, so there is nothing to cut off.
  if (middle == this->size()) return scaled(size);
  const int width = static_cast<int>(middle.width);
  const int height = static_cast<int>(middle.height);
  Bitmap cropped(width, height);
  // Cuts equally from both sides: 300 columns out of 400 start at column 50.
  const int left = (width_ - width) / 2;
  const int top = (height_ - height) / 2;
  for (int row = 0; row < height; ++row) std::copy_n(&at(left, top + row), width, &cropped.at(0, row));
  return cropped.size() == size ? cropped : cropped.scaled(size);
}

void Bitmap::flipVertically() {
  // Stops at half the height, or the rows would be swapped back. With an odd height the middle row
  // stays.
  for (int row = 0; row < height_ / 2; ++row) {
    std::swap_ranges(&at(0, row), &at(0, row) + width_, &at(0, height_ - 1 - row));
  }
}

// Colours are written as they are stored, still premultiplied, which is exact for opaque pixels.
bool Bitmap::savePng(const std::string& file) const {
  const Surface view = viewOf(*this);
  return view && IMG_SavePNG(view.get(), file.c_str()) == 0;
}

bool Bitmap::saveJpeg(const std::string& file) const {
  const Surface view = viewOf(*this);
  return view && IMG_SaveJPG(view.get(), file.c_str(), kJpegQuality) == 0;
}

}  // namespace mv
