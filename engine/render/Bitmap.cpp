#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include "engine/render/PngReader.h"
#include "engine/render/Surface.h"

namespace mv {
namespace {

constexpr int kLongestSide = 8192;  // px; a small download must not unpack to gigabytes
constexpr int kJpegQuality = 90;

bool isSensible(Size size) {
  return std::min(size.width, size.height) >= 1 && std::max(size.width, size.height) <= kLongestSide;
}

std::uint32_t bigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return value;
}

Surface viewOf(const Bitmap& bitmap) {
  Bitmap::prepareDecoding();
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.data()), bitmap.width(),
                                                    bitmap.height(), 32, bitmap.width() * sizeof(Pixel),
                                                    SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

Bitmap toBitmap(const Surface& surface) {
  if (!surface) return {};
  const bool isRgba = surface->format->format == SDL_PIXELFORMAT_RGBA32;
  const Surface converted(isRgba ? nullptr
                                 : SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const SDL_Surface* rgba = isRgba ? surface.get() : converted.get();
  if (!rgba) return {};
  Bitmap bitmap(rgba->w, rgba->h);
  for (int row = 0; row < rgba->h; ++row) {
    const std::uint8_t* from = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
    for (int column = 0; column < rgba->w; ++column, from += sizeof(Pixel)) {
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
  [[maybe_unused]] static const bool prepared = (SDL_HasSSE(), IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0);
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
  prepareDecoding();
  const auto declared = pngSize(bytes);
  if (bytes.empty() || (declared && !isSensible(*declared))) return std::nullopt;
  if (auto plain = readPlainPng(bytes, kLongestSide)) return plain;
  const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!surface || !isSensible({surface->w, surface->h})) return std::nullopt;
  return toBitmap(surface);
}

std::optional<Size> Bitmap::pngSize(std::string_view bytes) {
  if (bytes.size() < kPngHeaderBytes || !bytes.starts_with("\x89PNG\r\n\x1a\n")) return std::nullopt;
  return Size(bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4)));
}

void Bitmap::flipVertically() {
  for (int row = 0; row < height_ / 2; ++row) {
    std::swap_ranges(&at(0, row), &at(0, row) + width_, &at(0, height_ - 1 - row));
  }
}

bool Bitmap::savePng(const std::string& file) const {
  const Surface view = viewOf(*this);
  return view && IMG_SavePNG(view.get(), file.c_str()) == 0;
}

bool Bitmap::saveJpeg(const std::string& file) const {
  const Surface view = viewOf(*this);
  return view && IMG_SaveJPG(view.get(), file.c_str(), kJpegQuality) == 0;
}

}  // namespace mv
