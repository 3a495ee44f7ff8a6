// The game's one typeface: Quicksand Bold, with WenQuanYi Micro Hei for what that lacks.
// Its measures are in ems and do not depend on the window, so neither does any layout.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/base/Singleton.h"
#include "engine/render/Bitmap.h"

namespace mv {

struct GlyphPicture {
  Bitmap bitmap;  // white, and empty for a space
  Vec2 corner;    // its lower left, in pixels from the pen on the baseline
};

class Typeface : public Singleton<Typeface> {
 public:
  // With these, capitals, digits and Chinese all sit in the middle of their line.
  static constexpr float kLineHeight = 1.2f;
  static constexpr float kBelowBaseline = 0.25f;

  Typeface();
  ~Typeface();

  float advance(char32_t character);
  float kerning(char32_t left, char32_t right);
  GlyphPicture render(char32_t character, float pixelsPerEm);

 private:
  class Face;
  Face& faceFor(char32_t character);

  std::unique_ptr<Face> latin_;
  std::unique_ptr<Face> chinese_;
  std::unordered_map<char32_t, float> advances_;
  std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

inline Typeface& typeface() { return *Typeface::getInstance(); }

}  // namespace mv
