// Loading and saving, watermelons, scores, themes and the language.
#include "core/data/GameDataManager.h"

#include "core/config/DataConfig.h"
#include "core/social/FBManager.h"
#include "core/util/Numbers.h"
#include "engine/store/Store.h"
#include "engine/time/WallClock.h"
#include "host/Device.h"

namespace mv {
namespace {

constexpr char kRecordKey[] = "MyData";
constexpr char kLanguageKey[] = "LANG";
constexpr char kThemeKey[] = "THEME";
constexpr char kFirstStartKey[] = "virgin";

constexpr int kSecondsBetweenUploads = 60;

}  // namespace

GameDataManager::GameDataManager()
    : language_(store().text(kLanguageKey)), firstStart_(store().boolean(kFirstStartKey, true)) {
  // The device's language decides only while none is stored; "zh" becomes "cn", and any other
  // becomes "en".
  if (language_.empty()) setLanguage(device().language() == "zh" ? "cn" : "en");
  // The flag was read in the initialiser above, so this session still knows it is the first, and
  // the next one will not.
  store().setBoolean(kFirstStartKey, false);
  resetSavedData();
  record_.load(store().text(kRecordKey));
}

void GameDataManager::resetSavedData() {
  themeKey_ = store().text(kThemeKey, kDefaultThemeKey);
  // A stored theme that the configuration doesn't know falls back to the first one.
  themeIndex_ = config().themeIndex(themeKey_).value_or(0);
  record_ = {};
  for (const tagDataGameMode& mode : config().games()) {
    // Every configured game gets an entry, locked if it costs anything.
    record_.games[mode.key] = {.key = mode.key, .locked = mode.unlockCost > 0};
  }
}

void GameDataManager::loadSavedData(std::string_view text, bool alsoStore) {
  // Nothing to load leaves the current record untouched.
  if (text.empty()) return;
  record_.load(text);
  if (alsoStore) store().setText(kRecordKey, text);
}

// Stores on the device every time, but uploads at most about once a minute unless forced. After an
// upload at second 1000, a save at 1060 stays local and one at 1061 goes out. A skipped upload is
// not scheduled for later; it waits for the next save.
void GameDataManager::saveToServer(bool force) {
  const std::string text = getSavedData();
  const std::int64_t now = wallClock().now();
  if (force || now - lastUploadTime_ > kSecondsBetweenUploads) {
    lastUploadTime_ = now;
    social().saveMyData(text);
  }
  store().setText(kRecordKey, text);
}

void GameDataManager::keepOnDevice() { store().setText(kRecordKey, getSavedData()); }

void GameDataManager::clearData() {
  // Has to come before the reset, which reads the theme back from the store.
  chooseTheme(kDefaultThemeKey);
  store().remove(kRecordKey);
  resetSavedData();
}

void GameDataManager::addWatermelons(int amount) {
  // The sum stops at the limits of int and never drops below zero: 30 and -50 leave 0.
  record_.player.watermelons = std::max(0, saturatingSum(watermelons(), amount));
  saveToServer();
}

bool GameDataManager::spendWatermelons(int price) {
  // Checked first, because addWatermelons would otherwise just stop at zero and the purchase would
  // go through.
  if (watermelons() < price) return false;
  addWatermelons(-price);
  return true;
}

void GameDataManager::countWatchedVideo() {
  record_.player.videosWatched = saturatingSum(record_.player.videosWatched, 1);
  saveToServer();
}

int GameDataManager::getBestScore(std::string_view key) const {
  const auto game = record_.games.find(key);
  return game == record_.games.end() ? 0 : game->second.bestScore;
}

// A game without an entry counts as locked.
bool GameDataManager::isGameLocked(std::string_view key) const {
  const auto game = record_.games.find(key);
  return game == record_.games.end() || game->second.locked != 0;
}

void GameDataManager::unlockGame(const std::string& key) {
  // A record saved by an older version may lack a game that the player has just paid for.
  if (!record_.games.contains(key) && !config().getGameModeDataByKey(key)) return;
  // Adds an entry only if there is none, so an existing game keeps its score and play count and
  // just loses its lock.
  record_.games.try_emplace(key, tagGameData{key}).first->second.locked = 0;
  saveToServer();
}

// Creates the entry if it is missing, so callers can write to it straight away.
tagGameData& GameDataManager::currentGame() {
  return record_.games.try_emplace(gameKey_, tagGameData{gameKey_}).first->second;
}

const tagDataGameMode* GameDataManager::gameMode() const { return config().getGameModeDataByKey(gameKey_); }

void GameDataManager::setBestScore(int score) {
  currentGame().bestScore = score;
  saveToServer();
}

bool GameDataManager::checkIsBestScore(int score) {
  // Equalling the best score is not a new best.
  if (score <= getBestScore()) return false;
  setBestScore(score);
  return true;
}

void GameDataManager::addPlayNum() {
  currentGame().playCount = saturatingSum(getPlayNum(), 1);
  saveToServer();
}

// With a helpCount of 3 the help shows at play counts 0, 1 and 2. A game that isn't configured
// shows none.
bool GameDataManager::needShowHelp() {
  const tagDataGameMode* mode = gameMode();
  return mode && getPlayNum() < mode->helpCount;
}

// Free themes belong to everyone without being recorded; the others need their index in the saved
// set. That index is the theme's place in the configuration, so reordering the themes there would
// change what players own.
bool GameDataManager::isThemeOwned(int index) const {
  if (index >= 0 && index < std::ssize(config().themes())) {
    const ThemePrice kind = config().themes()[index].priceKind;
    if (kind == ThemePrice::Free || kind == ThemePrice::FreeWithLabel) return true;
  }
  return record_.ownedThemes.contains(index);
}

void GameDataManager::unlockTheme(int index) {
  record_.ownedThemes.insert(index);
  saveToServer();
}

void GameDataManager::chooseTheme(const std::string& key) {
  themeKey_ = key;
  // An unknown key leaves the index on the theme in use.
  themeIndex_ = config().themeIndex(key).value_or(themeIndex_);
  store().setText(kThemeKey, key);
}

void GameDataManager::setLanguage(const std::string& language) {
  language_ = language;
  store().setText(kLanguageKey, language);
}

}  // namespace mv
