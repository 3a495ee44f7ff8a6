// Visits every screen and window of the shell, those around a run included, in each language on each
// screen type, and checks that no wording is cut off by the screen or runs into other wording. MV_SHOTS and
// MV_THEME work as for a game.
#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/base/Format.h"
#include "engine/text/Label.h"
#include "shell/common/LayerMsg.h"
#include "shell/gifts/LayerLogin.h"
#include "shell/gifts/LayerMail.h"
#include "shell/gifts/LayerVideo.h"
#include "shell/gifts/TreasureChestLayer.h"
#include "shell/home/GameHomeScene.h"
#include "shell/play/LayerFinished.h"
#include "shell/play/LayerPause.h"
#include "shell/play/ResurrectionLayer.h"
#include "shell/result/GameOverLayer.h"
#include "shell/score_bar/CoinLayer.h"
#include "shell/selection/LayerUnlock.h"
#include "shell/selection/SelectGameLayer.h"
#include "shell/settings/LayerProfile.h"
#include "shell/settings/LayerSetting.h"
#include "shell/social/FBLoginLayer.h"
#include "shell/social/RankingPanel.h"
#include "shell/themes/ThemeMain.h"
#include "tests/support/FakeServer.h"
#include "tests/support/GameTest.h"

namespace mv {
namespace {

constexpr Size kScreens[] = {{640, 960}, {640, 1136}, {768, 1024}};
constexpr float kLeadingShare = 0.2f;  // of a label's height, empty above and below its letters
constexpr float kLeastGap = 12;        // px between two labels on a line

class TourTest : public GameTest, public testing::WithParamInterface<std::tuple<int, std::string>> {
 protected:
  TourTest() {
    options.screen = kScreens[std::get<0>(GetParam())];
    options.language = std::get<1>(GetParam());
    launch();
    gameData().addWatermelons(12340);
  }

  void visit(const std::string& name, Scene* screen) {
    stage().showScene(screen);
    steps(1);
    inspect(name, &scene());
  }

  void open(const std::string& name, Node* window, Vec2 position = {}) {
    scene().addChildAt(window, position);
    inspect(name, window);
    window->removeFromParent();
  }

  void inspect(const std::string& name, Node* root) {
    seconds(2);
    review(format("%s_%.0f_%s", name.c_str(), windowHeight(), options.language.c_str()));
    const std::vector<Label*> labels = wordingInView(root);
    for (auto label = labels.begin(); label != labels.end(); ++label) {
      const Rect box = lettersOf(**label);
      EXPECT_TRUE(box.left() >= 0 && box.right() <= windowWidth()) << name << ": " << (*label)->text();
      const Rect spaced = Rect::around(box.centre(), {box.width + 2 * kLeastGap, box.height});
      for (auto other = labels.begin(); other != label; ++other) {
        EXPECT_FALSE(spaced.intersects(lettersOf(**other)))
            << name << ": " << (*label)->text() << " runs into " << (*other)->text();
      }
    }
  }

 private:
  static Rect lettersOf(const Label& label) {
    const Rect box = label.worldBox();
    const float leading = kLeadingShare * box.height;
    return {box.x, box.y + leading, box.width, box.height - 2 * leading};
  }

  // Not the other pages, nor the rows of a list, which slide under their window's edges.
  std::vector<Label*> wordingInView(Node* root) {
    std::vector<Label*> labels = findAll<Label>(root);
    for (TableView* table : findAll<TableView>(root)) {
      for (Label* inRow : findAll<Label>(table)) std::erase(labels, inRow);
    }
    std::erase_if(labels, [](const Label* label) {
      const float x = label->worldBox().centre().x;
      return label->text().empty() || !label->visibleWithAncestors() || x < 0 || x > windowWidth();
    });
    return labels;
  }
};

TEST_P(TourTest, HomeAndItsWindows) {
  FakeServer server;
  server.addMail(1, 1500, "A present for you",
                 "Thank you for playing.<br>Here are some melons for the road.");
  server.addMail(2, 0, "News", "Nothing new.");
  stage().showScene(GameHomeScene::createScene());
  server.settle();
  inspect("home", &scene());
  open("daily", make<LayerLogin>());
  open("mail", make<LayerMail>());
  open("chest", make<TreasureChestLayer>(50, Vec2(), TreasureChestLayer::Kind::Plain), windowCentre());
  open("video", make<LayerVideo>(nullptr, true));
  open("vip", make<LayerMsg>(E_MsgBoxType::Ok, TextId::VipNotice));
  open("reward", make<LayerMsg>(E_MsgBoxType::Ok, TextId::FirstLoginReward));
  open("rate", make<LayerMsg>(E_MsgBoxType::OkAndCancel, LayerMsg::kRatePrompt));
  open("login", make<FBLoginLayer>());

  server.setProfile("1000001", "Ada");
  for (int id = 1; id <= 4; ++id) {
    server.addFriend(std::to_string(id), id == 3 ? "Maximiliana Featherstonehaugh" : "Bob",
                     format("Stack*%d*1*0", id * id * id * 1999));
  }
  social().onFacebookLoginOk("token");
  server.settle();
  open("ranking", make<FBBuddyLayer>(social().getFBBuddyData()), windowCentre());
}

TEST_P(TourTest, SelectionThemesAndSettings) {
  for (int page = 0; page < 4; ++page) visit(format("page%d", page), SelectGameLayer::createScene(page));
  open("unlock", make<LayerUnlock>("SeeSaw", windowCentre()));
  visit("themes", ThemeMain::createScene());
  visit("settings", LayerSetting::createScene());
  open("logout", make<LayerMsg>(E_MsgBoxType::OkAndCancel, TextId::LogOutConfirm));

  std::string record = "0---";
  int best = 7;
  for (const tagDataGameMode& game : config().games()) {
    best = best * 13 % 200'003;
    record += format("%s*%d*%d*0#", game.key.c_str(), best, best % 500 + 1);
  }
  record.pop_back();
  gameData().loadSavedData(record, false);
  open("records", make<LayerProfile>(config().games()));
}

TEST_P(TourTest, TheWindowsAroundARun) {
  startGame("Stack");
  inspect("help", &scene());
  find<CoinLayer>()->closeHelpWin();
  seconds(1);
  inspect("play", &scene());
  open("pause", make<LayerPause>([] {}));
  open("continue", ResurrectionLayer::create());
  open("finish", LayerFinished::create(TextId::NoRoomLeft, 5, E_SoundType::None, nullptr));
  using State = GameOverLayer::GV_STATE;
  for (const auto& [name, score, state] :
       {std::tuple{"record", 1234567, State::Win}, {"win", 12, State::Win}, {"fail", 3, State::Fail}}) {
    open(name, GameOverLayer::createGameOverLayer(score, state));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TourTest,
                         testing::Combine(testing::Range(0, 3), testing::Values("en", "cn")));

}  // namespace
}  // namespace mv
