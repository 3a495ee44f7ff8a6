/*
 * Turns the deciphered bytes into four tables by reading field after field from front to back,
 * with no index or record sizes to steer by. The order of the reads is therefore the file format,
 * and one field too many or too few shifts everything behind it. Failure is sticky: the reader
 * goes on handing out empty values, and readTable checks once per record and drops the one that
 * was cut short.
 */
#include "core/config/ConfigFile.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "core/config/ConfigFormat.h"

namespace mv {
namespace {

// Reads little-endian fields. Once one does not fit, the reader has failed and every field is empty.
class Reader {
 public:
  // Keeps a view, not a copy, so the bytes must outlive the reader.
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool failed() const { return failed_; }

  int integer() { return static_cast<std::int32_t>(number(4)); }
  float real() { return std::bit_cast<float>(number(4)); }
  bool flag() { return number(4) != 0; }
  // The components sit in the word from the low end up: 0x00332211 yields values whose low bytes
  // are 0x11, 0x22 and 0x33.
  Color color() {
    const int word = integer();
    return {word, word >> 8, word >> 16};
  }
  // A signed two-byte length, then that many bytes: 02 00 41 42 is "AB". A negative length fails
  // the reader before anything is taken.
  std::string text() {
    const auto length = static_cast<std::int16_t>(number(2));
    failed_ |= length < 0;
    return std::string(take(length));
  }
  Bilingual bilingual() { return {text(), text()}; }

 private:
  // Returns the first count bytes and moves the view past them: with 10 left, take(4) returns four
  // and leaves six. If too few are left it takes nothing and fails for good.
  std::string_view take(std::size_t count) {
    failed_ |= count > bytes_.size();
    if (failed_) return {};
    return std::exchange(bytes_, bytes_.substr(count)).substr(0, count);
  }
  // Goes from the last byte to the first, so 34 12 gives 0x1234. The cast to unsigned keeps bytes
  // from 0x80 up from spreading their sign over the rest. An empty field gives 0.
  std::uint32_t number(std::size_t width) {
    const std::string_view field = take(width);
    std::uint32_t value = 0;
    for (auto byte = field.rbegin(); byte != field.rend(); ++byte) {
      value = value << 8 | static_cast<std::uint8_t>(*byte);
    }
    return value;
  }

  std::string_view bytes_;
  bool failed_ = false;
};

tagDataGameMode readGame(Reader& in) {
  // Braces evaluate their members from left to right, which is what makes these reads follow the
  // file; the same calls as function arguments would have no fixed order.
  return {.key = in.text(),
          .name = in.bilingual(),
          .hint = TextId{in.integer()},
          .interstitialId = in.integer(),
          .helpCount = in.integer(),
          .scoreScale = in.real(),
          .unlockCost = in.integer(),
          .iconTint = in.color(),
          .iconPath = in.text(),
          .help = in.bilingual()};
}

tagDataLanguage readText(Reader& in) { return {TextId{in.integer()}, in.bilingual()}; }

tagDataSixColors readColors(Reader& in) { return {in.integer(), in.integer(), in.color(), in.color()}; }

tagDataThemes readTheme(Reader& in) {
  tagDataThemes theme{in.text(), in.bilingual(), ThemePrice{in.integer()}, in.integer(), in.color()};
  // Words 3 and 15 have to be read, though they only fill the reserved slots, or the fields after
  // them would be off by four bytes.
  theme.reserved[0] = in.integer();
  for (Color* color : {&theme.dustColor, &theme.flatColor, &theme.skyColor, &theme.stickColor,
                       &theme.lineColor, &theme.headDeathColor, &theme.popUpColor1, &theme.popUpColor2}) {
    *color = in.color();
  }
  for (bool* flag : {&theme.grass, &theme.floorClouds, &theme.layeredClouds}) *flag = in.flag();
  theme.reserved[1] = in.integer();
  for (bool* flag :
       {&theme.night, &theme.wind, &theme.snow, &theme.clouds, &theme.stars, &theme.fieldClouds}) {
    *flag = in.flag();
  }
  return theme;
}

template <class Record>
std::vector<Record> readTable(Reader& in, std::size_t count, Record (*readRecord)(Reader&)) {
  std::vector<Record> records;
  while (records.size() < count) {
    Record record = readRecord(in);
    // Tested before the push, since a record that ran out of bytes is padded with empty fields.
    if (in.failed()) break;
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

ConfigFile ConfigFile::parse(std::string_view bytes) {
  using namespace config_format;
  Reader in(bytes);
  // The tables are read in this order too. Once one fails, those after it come out empty.
  return {readTable(in, kGameCount, readGame), readTable(in, kTextCount, readText),
          readTable(in, kColorCount, readColors), readTable(in, kThemeCount, readTheme)};
}

// The themes come last and fill up only if no earlier read failed, so their count vouches for all
// four tables. Surplus bytes at the end go unnoticed.
bool ConfigFile::isComplete() const { return themes.size() == config_format::kThemeCount; }

}  // namespace mv
