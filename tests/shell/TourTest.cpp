// Visits every screen and window of the shell, those around a run included, in each language on each
// screen type, and checks that no wording is cut off by the screen or runs into other wording, and that no
// window's decorations show over the controls along the top of the screen beneath. MV_SHOTS and MV_THEME
// work as for a game.
#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/base/Format.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/Particles.h"
#include "engine/render/Snapshot.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "shell/backdrop/SnowLayer.h"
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

// What the screens keep along their top, by a part of the picture's path.
constexpr std::pair<std::string_view, std::string_view> kTopBar[] = {
    {"universal_Back.png", "the pause button"},
    {"universal_help.png", "the help button"},
    {"universal_Scoreboard.png", "the score board"},
    {"universal_Time.png", "the clock"},
    {"time_down.png", "the time bar"},
    {"balance_plate.png", "the watermelons"},
    {"zhujiemian_01.png", "the watermelons"},
    {"button_friends.png", "the friends' button"},
    {"button_settings.png", "the settings button"},
    {"over_counter_total.png", "the best score"},
    {"over_counter_melons.png", "the watermelons"},
};
constexpr int kSeenChange = 24;  // of 255 in a colour channel: a pixel that a picture visibly changes
constexpr int kMoments = 4;
constexpr float kBetweenMoments = 0.8f;  // s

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
    expectClearOfTopBar(name, window);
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

  // A window's panel may lie over the top of the screen, and hides what is there; but whatever shows of
  // the controls there, its mascots, sparkles and other pictures must leave in sight. They move, so the
  // window is seen at moments spread over a few seconds.
  void expectClearOfTopBar(const std::string& name, Node* window) {
    for (int moment = 0; moment < kMoments; ++moment) {
      if (moment > 0) seconds(kBetweenMoments);
      Pictures pictures(*this);
      const std::vector<Node*> order = findAll<Node>();
      const auto before = [&](Node* one, Node* other) {
        return std::ranges::find(order, one) < std::ranges::find(order, other);
      };
      for (const auto& [part, what] : kTopBar) {
        for (Node* control : findPictures(part)) {
          for (Node* decoration : decorationsOf(window)) {
            if (isWithin(decoration, control) || isWithin(control, decoration) ||
                before(decoration, control)) {
              continue;
            }
            EXPECT_EQ(pictures.covered(*control, *decoration), 0)
                << name << " (" << layoutOf(window) << ") on " << windowWidth() << " x " << windowHeight()
                << ": " << decoration->content().picture << " covers " << what;
          }
        }
      }
    }
  }

  Node* helpWindow() {
    for (Layout* layout : findAll<Layout>()) {
      if (layout->name() == "theme/help/help.csb") return layout;
    }
    ADD_FAILURE() << "no help window";
    return &scene();
  }

 private:
  // The screen at one moment, drawn whole and without this or that, each once.
  class Pictures {
   public:
    explicit Pictures(TourTest& tour) : tour_(tour), whole_(tour.drawn()) {}

    // The pixels that both the decoration and the control change, each where the other is not drawn; so
    // what the window itself hides of the control does not count, nor a control that it hides altogether.
    int covered(Node& control, Node& decoration) {
      const Rect reach = dynamic_cast<Particles*>(&decoration) ? Rect(0, 0, windowWidth(), windowHeight())
                                                               : decoration.worldBox();
      const Rect box = control.worldBox();
      const int left = std::max({box.left(), reach.left(), 0.0f});
      const int bottom = std::max({box.bottom(), reach.bottom(), 0.0f});
      const int right = std::min({box.right(), reach.right(), windowWidth()});
      const int top = std::min({box.top(), reach.top(), windowHeight()});
      if (right <= left || top <= bottom || !isSeen(control)) return 0;

      const Bitmap& withoutDecoration = without(decoration);
      const Bitmap withoutEither = tour_.drawnWithout({&decoration, &control});
      int covered = 0;
      for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
          covered +=
              differs(whole_, withoutDecoration, x, y) && differs(withoutDecoration, withoutEither, x, y);
        }
      }
      return covered;
    }

   private:
    bool isSeen(Node& control) {
      const Rect box = control.worldBox();
      const Bitmap& withoutControl = without(control);
      for (int y = std::max<int>(box.bottom(), 0); y < std::min<int>(box.top(), windowHeight()); ++y) {
        for (int x = std::max<int>(box.left(), 0); x < std::min<int>(box.right(), windowWidth()); ++x) {
          if (differs(whole_, withoutControl, x, y)) return true;
        }
      }
      return false;
    }

    const Bitmap& without(Node& node) {
      const auto [entry, isNew] = without_.try_emplace(&node);
      if (isNew) entry->second = tour_.drawnWithout({&node});
      return entry->second;
    }

    // At a point of the world: the bitmap's top row comes first.
    static bool differs(const Bitmap& one, const Bitmap& other, int x, int y) {
      const Pixel& a = one.at(x, one.height() - 1 - y);
      const Pixel& b = other.at(x, other.height() - 1 - y);
      return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kSeenChange;
    }

    TourTest& tour_;
    Bitmap whole_;
    std::map<Node*, Bitmap> without_;
  };

  Bitmap drawn() {
    std::optional<Bitmap> shot = snapshotStage(options.screen);
    EXPECT_TRUE(shot) << "no OpenGL ES 2";
    return shot.value_or(Bitmap(options.screen.width, options.screen.height));
  }

  Bitmap drawnWithout(std::initializer_list<Node*> hidden) {
    for (Node* node : hidden) node->setVisible(false);
    Bitmap shot = drawn();
    for (Node* node : hidden) node->setVisible(true);
    return shot;
  }

  // Its pictures and animations, besides the panels, buttons and wording, and the snow, which falls over
  // the whole screen.
  std::vector<Node*> decorationsOf(Node* window) {
    std::vector<Node*> found = findAll<Node>(window);
    const std::vector<SnowLayer*> snow = findAll<SnowLayer>(window);
    std::erase_if(found, [&snow](const Node* node) {
      const bool picture = dynamic_cast<const Sprite*>(node) || dynamic_cast<const Skeleton*>(node) ||
                           dynamic_cast<const Particles*>(node);
      const bool snowing =
          std::ranges::any_of(snow, [node](const Node* layer) { return isWithin(node, layer); });
      return !picture || snowing || !node->visibleWithAncestors();
    });
    return found;
  }

  static bool isWithin(const Node* node, const Node* root) {
    for (; node; node = node->parent()) {
      if (node == root) return true;
    }
    return false;
  }

  std::string layoutOf(Node* window) {
    const Layout* layout =
        dynamic_cast<Layout*>(window) ? dynamic_cast<Layout*>(window) : find<Layout>(window);
    return layout ? layout->name() : "no layout";
  }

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
  expectClearOfTopBar("help", helpWindow());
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

// With a time bar or a clock under the board, the score bar reaches furthest down.
TEST_P(TourTest, TheHelpAndPauseOverAFullerScoreBar) {
  for (const std::string key : {"SpaceThing", "BowLing"}) {
    startGame(key);
    seconds(2);
    expectClearOfTopBar(key + " help", helpWindow());
    find<CoinLayer>()->closeHelpWin();
    seconds(1);
    open(key + " pause", make<LayerPause>([] {}));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TourTest,
                         testing::Combine(testing::Range(0, 3), testing::Values("en", "cn")));

}  // namespace
}  // namespace mv
