/*
 * Decodes UTF-8 text, splits it at newlines and cuts each paragraph greedily into lines that fit
 * the wrap width, then measures each line letter by letter. The measures come from the shared
 * typeface in ems, so a wrap width has to be in ems too.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"

namespace mv {
namespace {

constexpr char32_t kFirstIdeographic = 0x2e80;
constexpr std::u32string_view kNeverStartsLine = U" ,.!?:;)%，。！？：；、）》」』”’…～";
constexpr std::u32string_view kNeverEndsLine = U"(（《「『“‘";

// The bans come first: a space may not start a line, so a run of spaces stays with the word before
// it.
bool mayBreakBetween(char32_t left, char32_t right) {
  if (kNeverStartsLine.find(right) != kNeverStartsLine.npos) return false;
  if (kNeverEndsLine.find(left) != kNeverEndsLine.npos) return false;
  return left == ' ' || left >= kFirstIdeographic || right >= kFirstIdeographic;
}

float kerningBefore(std::u32string_view text, std::size_t index) {
  return index > 0 ? typeface().kerning(text[index - 1], text[index]) : 0;
}

// How many characters go on the first line. Spaces may hang over its end.
std::size_t fittingLength(std::u32string_view text, float width) {
  float pen = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
    pen += kerningBefore(text, i) + typeface().advance(text[i]);
    // At least one character goes on the line, however narrow the width. With a length of 0,
    // addParagraph would never use up its text.
    if (i > 0 && pen > width && text[i] != ' ') return lastBreak > 0 ? lastBreak : i;
  }
  return text.size();
}

TextLayout::Line measured(std::u32string_view text) {
  TextLayout::Line line;
  line.letters.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    line.width += kerningBefore(text, i);
    line.letters.push_back({text[i], line.width});
    line.width += typeface().advance(text[i]);
  }
  return line;
}

void addParagraph(TextLayout& layout, std::u32string_view text, float wrapWidth) {
  if (wrapWidth <= 0) return layout.lines.push_back(measured(text));
  // Runs once even for an empty paragraph, so that a blank line keeps its height.
  do {
    std::u32string_view line = text.substr(0, fittingLength(text, wrapWidth));
    text.remove_prefix(line.size());
    while (line.ends_with(U' ')) line.remove_suffix(1);
    layout.lines.push_back(measured(line));
  } while (!text.empty());
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, float wrapWidth) {
  std::u32string characters = decodeUtf8(text);
  std::erase_if(characters, [](char32_t character) { return character < ' ' && character != '\n'; });
  TextLayout layout;
  for (std::u32string_view rest = characters; !rest.empty();) {
    const std::u32string_view paragraph = rest.substr(0, rest.find('\n'));
    addParagraph(layout, paragraph, wrapWidth);
    // Takes the newline along, if there is one. "a\n" gives one line, not two, because nothing is
    // left after it.
    rest.remove_prefix(std::min(paragraph.size() + 1, rest.size()));
  }
  return layout;
}

float TextLayout::width() const {
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  return widest;
}

float TextLayout::height() const { return Typeface::kLineHeight * lines.size(); }

}  // namespace mv
