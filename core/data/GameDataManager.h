// The player's progress and current choices, and the services that depend on them: the scene switch, texts
// in the player's language, and the animations that all screens share.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ConfigRecords.h"
#include "core/data/SavedRecord.h"
#include "engine/action/Action.h"
#include "engine/base/Singleton.h"
#include "engine/input/Touch.h"

namespace mv {

class Label;
class Scene;

enum class ScreenType {
  Short = 1,   // 640 x 960
  Tall = 2,    // 640 x 1136
  Tablet = 3,  // 768 x 1024
};

// A row of the table of game keys.
struct GameScene {
  std::string_view key;
  std::function<Scene*()> create;
};

using SharePictureFactory = std::function<Node*(const std::string& title, const std::string& scoreText)>;

inline constexpr char kDefaultThemeKey[] = "desert";

class GameDataManager : public Singleton<GameDataManager> {
 public:
  GameDataManager();

  // The saved record. Whoever changes it through these calls `saveToServer` afterwards.
  tagPlayerData& player() { return record_.player; }
  std::set<int>& claimedMails() { return record_.claimedMails; }
  const GameRecords& games() const { return record_.games; }
  std::string getSavedData() const { return record_.getSaveData(); }
  void loadSavedData(std::string_view text, bool alsoStore);
  // Always saves on the device; uploads at most once a minute unless forced.
  void saveToServer(bool force = false);
  // Back to the state of a first start.
  void clearData();
  bool isFirstStart() const { return firstStart_; }

  // These save by themselves. The balance neither overflows nor falls below 0.
  int watermelons() const { return record_.player.watermelons; }
  void addWatermelons(int amount);
  bool spendWatermelons(int price);  // false, and nothing is taken, if there are too few
  void countWatchedVideo();

  // Games by key.
  int getBestScore(std::string_view key) const;
  int getTotalScore() const { return totalScore(record_.games); }
  bool isGameLocked(std::string_view key) const;
  void unlockGame(const std::string& key);

  // The current game: the one started last.
  const std::string& gameKey() const { return gameKey_; }
  int selectionPage() const { return selectionPage_; }  // the page that it was started from
  const tagDataGameMode* gameMode() const;              // null if the configuration has none
  int getBestScore() { return currentGame().bestScore; }
  void setBestScore(int score);
  bool checkIsBestScore(int score);  // and if it is, records it
  int getPlayNum() { return currentGame().playCount; }
  void addPlayNum();
  bool needShowHelp();

  // The scene switch. The game is set up before its play is counted. False if the key gives no scene.
  void setGameScenes(std::vector<GameScene> scenes) { gameScenes_ = std::move(scenes); }
  bool changeScene(std::string key, int selectionPage);
  bool playAgain() { return changeScene(gameKey_, selectionPage_); }

  ScreenType screenType() const { return screenType_; }
  void setScreenType(ScreenType type) { screenType_ = type; }

  // Themes. To draw in the current one, see Look.h.
  const std::string& themeKey() const { return themeKey_; }
  int themeIndex() const { return themeIndex_; }
  bool isThemeOwned(int index) const;
  void unlockTheme(int index);
  void chooseTheme(const std::string& key);

  // Gifts and reminders.
  int getTodayLoginGift() const;  // the day of the cycle, or -1 if today's is taken
  std::string getTodayOnlineGift()
      const;  // empty if one is ready, "-1" if none is left, or "hh:mm:ss" to wait
  void resetOnlineGiftsOnNewDay();
  void tryPushLocalMessage() const;

  // The prompt to rate the game.
  void addRateNum(bool reset);
  bool isShowRate() const;
  void rate() const;

  // Texts. There is one font for all of them.
  const std::string& language() const { return language_; }  // "cn" or "en"
  bool isChinese() const { return language_ == "cn"; }
  void setLanguage(const std::string& language);
  const std::string& localized(const Bilingual& text) const { return isChinese() ? text.cn : text.en; }
  std::string getLocaleText(TextId id) const;
  Label* getLocaleLabel(TextId id, int size) const;
  static Label* getLocaleLabel(std::string text, int size);
  // Blanks the parent's bitmap text of that tag and adds a label in its place. Null if there is no such
  // child.
  Label* BMFontToLabel(Node* parent, int childTag, TextId id, int size, int newTag = -1) const;
  static Label* BMFontToLabel(Node* parent, int childTag, std::string text, int size, int newTag = -1);
  // These also turn "<br>" into a line break, and keep at most 1023 bytes.
  std::string textReplace(TextId id, std::string_view from, std::string_view to) const;
  static std::string textReplace(std::string_view text, std::string_view from, std::string_view to);
  static std::string textReplace(std::string_view text);
  static std::string getShortName(std::string_view name, std::size_t bytes);

  // Windows and buttons. A pop's sound plays at once, not when its action is run.
  static Action createPopIn(std::function<void()> done = {});
  static Action createPopOut(std::function<void()> done = {});
  static void showButtonClickAction(Node* button, TouchPhase phase, bool withSound = true,
                                    float baseScale = 1);

  // Has the share picture made, then shares it. `whole` is for a total over all games.
  void setSharePictureFactory(SharePictureFactory factory) { makeSharePicture_ = std::move(factory); }
  void share(Node* parent, const std::string& title, const std::string& scoreText, bool whole) const;

  // Loads the home screen's large hero sheet by sheet, then raises `events::kHeroLoaded`.
  void loadRoleAni();
  void stopLoadRoleAni() { ++heroLoad_; }
  static void clearCache();

 private:
  void resetSavedData();
  // The record on the device alone, for a change that the server need not hear of at once.
  void keepOnDevice();
  tagGameData& currentGame();
  void loadHeroSheet(int index);
  void onRoleAniTextureLoaded(int index);

  SavedRecord record_;
  ScreenType screenType_ = ScreenType::Short;
  std::string language_;
  std::string themeKey_;
  int themeIndex_ = 0;
  std::string gameKey_;
  int selectionPage_ = 0;
  bool firstStart_ = false;
  std::int64_t lastUploadTime_ = 0;
  unsigned heroLoad_ = 0;  // counts starts and stops, so that a sheet of an earlier load is ignored
  std::vector<GameScene> gameScenes_;
  SharePictureFactory makeSharePicture_;
};

inline GameDataManager& gameData() { return *GameDataManager::getInstance(); }

}  // namespace mv
