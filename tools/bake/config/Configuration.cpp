#include "tools/bake/config/Configuration.h"

#include <map>
#include <set>

#include "core/config/ConfigFormat.h"
#include "tools/bake/Content.h"
#include "tools/bake/Files.h"
#include "tools/bake/Text.h"
#include "tools/bake/config/RecordWriter.h"

namespace mv::bake {
namespace {

using namespace config_format;
using Numbers = std::map<std::string, int>;

constexpr std::size_t kCipherKeyLength = 60;
constexpr int kReserved = 0;
constexpr int kUntinted = 0xffffff;

std::vector<Entry> rowsOf(const Entry& table, std::size_t count) {
  std::vector<Entry> rows = table.items();
  if (rows.size() != count) table.fail("must have exactly " + std::to_string(count) + " entries");
  return rows;
}

int lookUp(const Numbers& numbers, const Entry& name) {
  if (const auto found = numbers.find(name.text()); found != numbers.end()) return found->second;
  std::string known;
  for (const auto& [key, number] : numbers) known += " " + key;
  name.fail("must be one of:" + known);
  return 0;
}

Numbers hintIds(const Entry& texts) {
  Numbers ids;
  for (const Entry& text : texts.items()) {
    if (text.has("hint")) ids[text["hint"].text()] = text["id"].integer();
  }
  return ids;
}

std::map<std::string, Entry> describedGames(Plan& plan) {
  std::map<std::string, Entry> games;
  for (const std::string& source : plan.content().list("", "/game.json")) {
    const Entry game(plan, source);
    if (!games.emplace(game["key"].text(), game).second) game.fail("has the key of another game");
  }
  return games;
}

void writeGame(RecordWriter& out, const Entry& game, const Numbers& hints, int cost, int tint) {
  game.allowOnly({"key", "name", "hint", "help", "helpCount", "scoreScale", "interstitial"});
  out.text(game["key"].text());
  out.bilingual(game["name"]);
  out.integer(lookUp(hints, game["hint"]));
  out.integer(game.has("interstitial") ? game["interstitial"].integer() : 1);
  out.integer(game.has("helpCount") ? game["helpCount"].integer() : 1);
  out.real(game.has("scoreScale") ? game["scoreScale"].number() : 1);
  out.integer(cost);
  out.integer(tint);
  out.text("image/icons/" + game["key"].text() + ".png");
  out.bilingual(game["help"]);
}

void writeGames(RecordWriter& out, const Entry& catalogue, std::map<std::string, Entry> unplaced,
                const Numbers& hints) {
  const auto writePlaceholder = [&] { writeGame(out, catalogue["placeholder"], hints, 0, kUntinted); };
  for (const Entry& row : rowsOf(catalogue["games"], kGameCount - 1)) {
    const int tint = catalogue["tints"][row["tint"].text().c_str()].color();
    if (const auto game = unplaced.extract(row["key"].text())) {
      writeGame(out, game.mapped(), hints, row["cost"].integer(), tint);
    } else {
      writePlaceholder();
    }
  }
  writePlaceholder();
  for (const auto& [key, game] : unplaced) game.fail("has a key that is not in the catalogue");
}

void writeTexts(RecordWriter& out, const Entry& texts) {
  std::set<int> ids;
  for (const Entry& text : rowsOf(texts, kTextCount)) {
    if (!ids.insert(text["id"].integer()).second) text.fail("has the id of another text");
    out.integer(text["id"].integer());
    out.bilingual(text);
  }
}

void writeColors(RecordWriter& out, const Entry& colors) {
  for (const Entry& row : rowsOf(colors, kColorCount)) {
    for (const char* name : {"id", "group"}) out.integer(row[name].integer());
    for (const char* name : {"first", "second"}) out.integer(row[name].color());
  }
}

void writeTheme(RecordWriter& out, const Entry& theme) {
  const Numbers kinds{
      {"freeWithLabel", -2}, {"unavailable", -1}, {"free", 0}, {"watermelons", 1}, {"videos", 2}};
  std::set<std::string> flags;
  for (const Entry& flag : theme["flags"].items()) flags.insert(flag.text());

  out.text(theme["key"].text());
  out.bilingual(theme["name"]);
  out.integer(lookUp(kinds, theme["priceKind"]));
  out.integer(theme["price"].integer());
  out.integer(theme["labelColor"].color());
  out.integer(kReserved);
  for (const char* name : {"dustColor", "flatColor", "skyColor", "stickColor", "lineColor", "headDeathColor",
                           "popUpColor1", "popUpColor2"}) {
    out.integer(theme[name].color());
  }
  for (const char* name : {"grass", "floorClouds", "layeredClouds"}) out.integer(flags.erase(name));
  out.integer(kReserved);
  for (const char* name : {"night", "wind", "snow", "clouds", "stars", "fieldClouds"})
    out.integer(flags.erase(name));
  for (const std::string& flag : flags) theme.fail("has an unknown flag " + inQuotes(flag));
}

}  // namespace

void planConfiguration(Plan& plan) {
  const auto beside = [&](const char* name) { return Entry(plan, folderOf(plan.source()) + name); };
  const Entry texts = beside("texts.table.json");
  RecordWriter out;
  writeGames(out, Entry(plan, plan.source()), describedGames(plan), hintIds(texts));
  writeTexts(out, texts);
  writeColors(out, beside("colors.table.json"));
  for (const Entry& theme : rowsOf(beside("themes.table.json"), kThemeCount)) writeTheme(out, theme);

  const Entry key = beside("settings.data.json")["cipherKey"];
  if (key.text().size() != kCipherKeyLength) key.fail("must be 60 characters long");
  std::string bytes = out.bytes();
  XOR(bytes, key.text());
  plan.write(kFileName, std::move(bytes));
}

}  // namespace mv::bake
