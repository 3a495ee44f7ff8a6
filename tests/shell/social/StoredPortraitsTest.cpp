// Portraits stored as a login leaves them, of every kind a social network may serve: each is drawn square in
// its frame, a damaged one as the default face, and a slow one neither holds up a step nor a frame.
#include "core/social/FBManager.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/TableView.h"
#include "shell/home/HomeTags.h"
#include "shell/social/RankingPanel.h"
#include "tests/support/ManyFriends.h"
#include "tests/support/PlayShellTest.h"
#include "tests/support/Portraits.h"
#include "tests/support/StepBudgets.h"

namespace mv {
namespace {

using testing::HasSubstr;

constexpr char kMe[] = "1000001";
constexpr char kDefaultFace[] = "face_touxiang";
constexpr float kSide = 82;
constexpr int kRowPortrait = 106;
constexpr int kOwnPortrait = 1003;
// Far within the budget of a ranking's step: rows with small portraits take a millisecond or so of the main
// thread, and large ones must take little more.
constexpr std::int64_t kStepWithLargePortraits = 10'000 * budget::kSlowdown;

class StoredPortraitsTest : public PlayShellTest {
 protected:
  // Friends 0 to `count` - 1, the first with the best score, whose ids are 100000 up.
  void keepFriends(int count) {
    options.store = {{"FB_ME", std::string(kMe) + "|Ada"}, {"FB_F_NUM", std::to_string(count)}};
    for (int i = 0; i < count; ++i) {
      options.store.emplace_back(format("FB_F_%d", i),
                                 format("%s*%d*1*0|%s|Friend %d", kKey, 1000 - i, friendId(i).c_str(), i));
    }
    launch();
    seconds(0.5f);
    tap({5, 5});  // beside the daily gift
    seconds(0.5f);
  }
  static void keepPortrait(const std::string& id, const std::string& bytes) {
    ASSERT_TRUE(files().write(id + ".png", bytes));
  }

  void openRanking() {
    tap(find<Layout>()->part(home_tag::kFriends));
    ASSERT_TRUE(find<FBBuddyLayer>());
  }
  Node* rowPortrait(int row) { return find<Layout>(find<TableView>()->cell(row))->part(kRowPortrait); }
  Node* stripPortrait() { return static_cast<Layout*>(find<TableView>()->parent())->part(kOwnPortrait); }

  static void expectSquare(Node* portrait, float side, const std::string& picture) {
    ASSERT_TRUE(portrait);
    EXPECT_NEAR(portrait->box().width, side, 0.01) << picture;
    EXPECT_NEAR(portrait->box().height, side, 0.01) << picture;
    EXPECT_THAT(portrait->content().picture, HasSubstr(picture));
  }
};

struct Stored {
  const char* what;
  std::string bytes;
  const char* shown;  // a part of the picture's path
};

TEST_F(StoredPortraitsTest, EveryPortraitIsDrawnSquareInItsFrameAndOneThatCannotBeShownAsTheDefaultFace) {
  const std::vector<Stored> stored{
      {"damaged", cutPng(Cut::KeepingTheEnd), kDefaultFace},
      {"cut before its end", cutPng(Cut::BeforeTheEnd), kDefaultFace},
      {"tall", pngOf(bands({40, 200})), "100002.png"},
      {"wide", pngOf(bands({200, 40})), "100003.png"},
      {"no picture", "<html>", kDefaultFace},
      {"large", noisePng(1024), "100005.png"},
  };
  keepFriends(static_cast<int>(stored.size()));
  for (int i = 0; i < std::ssize(stored); ++i) keepPortrait(friendId(i), stored[i].bytes);
  keepPortrait(kMe, pngOf(bands({40, 200})));

  openRanking();
  steps(1);
  for (int i = 0; i < std::ssize(stored); ++i) {
    SCOPED_TRACE(stored[i].what);
    expectSquare(rowPortrait(i), kSide, stored[i].shown);
  }
  expectSquare(stripPortrait(), kSide, "1000001.png");
}

TEST_F(StoredPortraitsTest, TheHomeScreenDrawsItsOwnPortraitLikeTheRankings) {
  keepFriends(1);
  Node* portrait = find<Layout>()->part(home_tag::kFriends, home_tag::kPortrait);
  const float frame = portrait->box().width;
  ASSERT_GT(frame, 0);
  expectSquare(portrait, frame, kDefaultFace);  // none stored yet
  for (const auto& [what, bytes, shown] :
       {Stored{"tall", pngOf(bands({40, 200})), "1000001.png"},
        Stored{"wide", pngOf(bands({200, 40})), "1000001.png"},
        Stored{"damaged", cutPng(Cut::KeepingTheEnd), kDefaultFace},
        Stored{"cut before its end", cutPng(Cut::BeforeTheEnd), kDefaultFace}}) {
    SCOPED_TRACE(what);
    keepPortrait(kMe, bytes);
    restart();
    seconds(0.5f);
    tap({5, 5});
    steps(1);
    expectSquare(find<Layout>()->part(home_tag::kFriends, home_tag::kPortrait), frame, shown);
  }
}

TEST_F(StoredPortraitsTest, ASlowPortraitShowsTheDefaultFaceUntilItIsReady) {
  keepFriends(3);
  keepPortrait(friendId(1), slowJpeg());
  openRanking();
  expectSquare(rowPortrait(1), kSide, kDefaultFace);
  steps(1);  // after the decoder's work, however long it took
  expectSquare(rowPortrait(1), kSide, "100001.png");
}

TEST_F(StoredPortraitsTest, LargePortraitsCostNoStepOfARankingMoreThanSmallOnes) {
  constexpr int kFriends = 12;
  keepFriends(kFriends);
  const std::string large = noisePng(1024);
  for (int i = 0; i < kFriends; ++i) keepPortrait(friendId(i), large);
  takeSlowestStep();
  openRanking();
  seconds(0.5f);
  auto* table = find<TableView>();
  for (int flick = 0; flick < 4; ++flick) {
    const Vec2 from = table->worldBox().centre() - Vec2(0, 150);
    drag(from, from + Vec2(0, 300));
    seconds(1);
  }
  EXPECT_LE(takeSlowestStep(), kStepWithLargePortraits);
  ASSERT_TRUE(table->cell(kFriends - 1)) << "the ranking did not scroll to its end";
  expectSquare(rowPortrait(kFriends - 1), kSide, friendId(kFriends - 1) + ".png");

  // A new login's download is seen.
  keepPortrait(friendId(kFriends - 1), cutPng(Cut::KeepingTheEnd));
  tap(buttonOf(find<FBBuddyLayer>(), 400));
  seconds(0.5f);
  openRanking();
  table = find<TableView>();
  table->scrollTo({0, 0});  // the bottom
  seconds(0.5f);
  expectSquare(rowPortrait(kFriends - 1), kSide, kDefaultFace);
}

// A thousand friends, forty of whom have portraits of 1024 pixels (about 3 MiB of PNG each), flung through to
// the end and back: neither the files nor the pictures scrolled out of view stay in memory, and a portrait
// scrolled back into view is shown again.
TEST_F(StoredPortraitsTest, AFlingKeepsNeitherThePortraitsFilesNorThoseOutOfView) {
  constexpr int kFriends = 1000;
  constexpr int kLarge = 40;
  constexpr int kRowsAFling = 200;
  // The ranking's own pictures take about 9 MiB; the portraits of the rows in view and those kept after
  // them take a few more, however many friends have scrolled past.
  constexpr std::size_t kMostTextureBytes = 16 << 20;
  constexpr long kMostMoreMemoryKib = 48 << 10;
  keepFriends(kFriends);
  const std::string small = noisePng(64);
  const std::string large = noisePng(1024);
  for (int i = 0; i < kFriends; ++i) keepPortrait(friendId(i), i < kLarge ? large : small);
  const long residentBefore = budget::residentMemoryKib();

  openRanking();
  seconds(0.5f);
  auto* table = find<TableView>();
  const float row = table->cells().front()->height();
  while (!table->cell(kFriends - 1) && table->offset().y < 0) {
    table->scrollTo({0, std::min(0.f, table->offset().y + row * kRowsAFling)}, 1.5f);
    seconds(1.6f);
  }
  ASSERT_TRUE(table->cell(kFriends - 1)) << "the ranking did not scroll to its end";
  expectSquare(rowPortrait(kFriends - 1), kSide, friendId(kFriends - 1) + ".png");
  EXPECT_LE(textures().byteCount(), kMostTextureBytes);
  if (!budget::kSanitized) {  // which holds freed memory back for a while
    EXPECT_LE(budget::residentMemoryKib() - residentBefore, kMostMoreMemoryKib);
  }

  table->scrollTo({0, table->height() - row * (kFriends + 1)}, 1.5f);
  seconds(1.6f);
  ASSERT_TRUE(table->cell(0)) << "the ranking did not scroll back to its start";
  expectSquare(rowPortrait(0), kSide, friendId(0) + ".png");
}

}  // namespace
}  // namespace mv
