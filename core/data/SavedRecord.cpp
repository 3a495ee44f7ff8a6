/*
 * Turns the player's progress into one line of text and back, with a separator of its own for each
 * level: sections, games and fields. Writing and reading the player go through the same list of
 * words, so their order cannot differ. Reading is lenient: what is missing keeps its value or
 * counts as empty. The strict check is `isWhole`, which reads a text, writes it again and compares
 * the two.
 */
#include "core/data/SavedRecord.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <vector>

#include "core/util/Numbers.h"
#include "core/util/QMLib.h"

namespace mv {
namespace {

// The values are positions in the text, so they have to match the order in which
// `SavedRecord::getSaveData` joins the sections.
enum Section { kPlayer, kThemes, kMails, kGames, kSectionCount };

constexpr std::string_view kBetweenSections = "-";
constexpr std::string_view kBetweenGames = "#";
constexpr std::string_view kBetweenFields = "*";
// "|" separates the games from the rest of a stored friend.
constexpr std::string_view kSeparators = "-#*|";

bool isStorableKey(std::string_view key) {
  return !key.empty() && key.find_first_of(kSeparators) == key.npos;
}

// A minus sign would be read back as a border between sections, so -5 is written as "0".
std::string numberToText(std::int64_t number) { return std::to_string(std::max<std::int64_t>(number, 0)); }

template <class T>
void readNumber(const std::vector<std::string>& fields, std::size_t index, T& number) {
  if (index < fields.size()) number = saturate<T>(QMLib::toInteger(fields[index]));
}

// The order of the visits is the stored format: 8 named words, then 5 reserved ones. A word put in
// between would shift all stored words behind it. `player` is deduced as const for writing and as
// mutable for reading.
void forEachWord(auto& player, auto visit) {
  visit(player.watermelons);
  visit(player.videosWatched);
  visit(player.nextOnlineGiftTime);
  visit(player.onlineGiftsToday);
  visit(player.lastLoginGiftTime);
  visit(player.loginGiftDay);
  visit(player.lastHomeVisitTime);
  visit(player.firstLoginRewarded);
  for (auto& word : player.reserved) visit(word);
}

// The claimed mails may be many, and the record is written at every claim.
std::string setToText(const std::set<int>& numbers) {
  std::string text;
  // For a 32-bit int `digits10` is 9, which makes 11 characters, enough for the ten digits of
  // 2147483647.
  char digits[std::numeric_limits<int>::digits10 + 2];
  for (const int number : numbers) {
    // Skipped and not written as 0, since that would put the number 0 into the set when it is read
    // back.
    if (number < 0) continue;
    if (!text.empty()) text += kBetweenFields;
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
  }
  return text;
}

std::set<int> readSet(std::string_view text) {
  std::set<int> numbers;
  for (const std::string& field : QMLib::ParseString(text, kBetweenFields)) {
    numbers.insert(saturate(QMLib::toInteger(field)));
  }
  return numbers;
}

GameRecords readGames(std::string_view text) {
  GameRecords games;
  for (const std::string& part : QMLib::ParseString(text, kBetweenGames)) {
    tagGameData game;
    game.load(part);
    // If a key occurs twice, the later game replaces the earlier one.
    if (isStorableKey(game.key)) games[game.key] = game;
  }
  return games;
}

}  // namespace

std::string tagPlayerData::getSaveData() const {
  std::vector<std::string> fields;
  forEachWord(*this, [&](auto word) { fields.push_back(numberToText(word)); });
  return QMLib::join(fields, kBetweenFields);
}

void tagPlayerData::load(std::string_view text) {
  const std::vector<std::string> fields = QMLib::ParseString(text, kBetweenFields);
  std::size_t index = 0;
  forEachWord(*this, [&](auto& word) { readNumber(fields, index++, word); });
}

std::string tagGameData::getSaveData() const {
  return QMLib::join({key, numberToText(bestScore), numberToText(playCount), numberToText(locked)},
                     kBetweenFields);
}

void tagGameData::load(std::string_view text) {
  const std::vector<std::string> fields = QMLib::ParseString(text, kBetweenFields);
  if (!fields.empty()) key = fields[0];
  // In a fresh record, a text that ends after the key leaves both numbers at 0 and the game
  // locked.
  readNumber(fields, 1, bestScore);
  readNumber(fields, 2, playCount);
  readNumber(fields, 3, locked);
}

std::string gamesToText(const GameRecords& games) {
  std::vector<std::string> parts;
  for (const auto& [key, game] : games) {
    if (isStorableKey(key)) parts.push_back(game.getSaveData());
  }
  return QMLib::join(parts, kBetweenGames);
}

void loadGameDataOnly(std::string_view text, GameRecords& games) {
  if (text.empty()) return;
  std::vector<std::string> sections = QMLib::ParseString(text, kBetweenSections);
  // A text without "-" is a single section and holds the games alone, at position 0, as in
  // "2048*512*12*0". In a whole record they are at position 3.
  const Section section = sections.size() == 1 ? kPlayer : kGames;
  // Makes position 3 exist even if the record was cut off. The games are replaced and not merged,
  // so such a text leaves none.
  sections.resize(kSectionCount);
  games = readGames(sections[section]);
}

int totalScore(const GameRecords& games) {
  int total = 0;
  for (const auto& [key, game] : games) total = saturatingSum(total, game.bestScore);
  return total;
}

// The writer makes one text of each record, so a text that it would not have made is damaged: it has lost
// a field or a separator, or holds one too many.
bool SavedRecord::isWhole(std::string_view text) {
  SavedRecord record;
  // If the last game has lost its final field, "2048*512*12" is read with `locked` at its default
  // of 1 and written as "2048*512*12*1", so the texts differ.
  record.load(text);
  return !record.games.empty() && record.getSaveData() == text;
}

std::string SavedRecord::getSaveData() const {
  return QMLib::join(
      {player.getSaveData(), setToText(ownedThemes), setToText(claimedMails), gamesToText(games)},
      kBetweenSections);
}

void SavedRecord::load(std::string_view text) {
  if (text.empty()) return;
  std::vector<std::string> sections = QMLib::ParseString(text, kBetweenSections);
  // Adds empty sections to a short text and drops those beyond the fourth.
  sections.resize(kSectionCount);
  player.load(sections[kPlayer]);
  ownedThemes = readSet(sections[kThemes]);
  claimedMails = readSet(sections[kMails]);
  games = readGames(sections[kGames]);
}

}  // namespace mv
