// An opaque colour. Opacity always travels apart from it.
#pragma once

#include <cstdint>

namespace mv {

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  constexpr Color() = default;
  constexpr Color(int red, int green, int blue)
      : r(static_cast<std::uint8_t>(red)),
        g(static_cast<std::uint8_t>(green)),
        b(static_cast<std::uint8_t>(blue)) {}
  static constexpr Color hex(int rrggbb) { return {rrggbb >> 16, rrggbb >> 8, rrggbb}; }

  constexpr bool operator==(const Color&) const = default;
  // One colour seen through another.
  constexpr Color operator*(Color other) const {
    return {r * other.r / 255, g * other.g / 255, b * other.b / 255};
  }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// A colour together with an opacity from 0 to 255, as it reaches the screen.
struct Tint {
  Color color;
  int opacity = 255;

  constexpr Tint operator*(Tint other) const { return {color * other.color, opacity * other.opacity / 255}; }
};

}  // namespace mv
