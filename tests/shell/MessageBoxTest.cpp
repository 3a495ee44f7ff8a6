#include "core/data/GameDataManager.h"
#include "shell/common/LayerMsg.h"
#include "tests/support/AppTest.h"

namespace mv {
namespace {

using testing::Contains;
using testing::HasSubstr;

class MessageBoxTest : public AppTest {
 protected:
  static constexpr Vec2 kBesideTheBox{320, 100};

  void open(E_MsgBoxType type, TextId text) {
    Scene& empty = emptyScene();
    empty.addChild(make<LayerMsg>(
        type, text, [this] { answers += "ok "; }, [this] { answers += "cancel "; }));
    seconds(0.5f);
  }
  Node* caption(TextId id) { return findText(gameData().getLocaleText(id)); }

  std::string answers;
};

TEST_F(MessageBoxTest, TheFirstAnswerIsFinalAndComesAsTheBoxGoes) {
  open(E_MsgBoxType::OkAndCancel, TextId::LogOutConfirm);
  tap(caption(TextId::Ok));
  tap(caption(TextId::Cancel));
  tap(kBesideTheBox);
  EXPECT_EQ(answers, "");
  seconds(1);
  EXPECT_EQ(answers, "ok ");
  EXPECT_EQ(timesHeard("Popdown"), 1);
  EXPECT_FALSE(find<LayerMsg>());
}

TEST_F(MessageBoxTest, ATouchBesideItCancelsButOneOnItDoesNot) {
  open(E_MsgBoxType::Ok, TextId::FirstLoginReward);
  EXPECT_THAT(visibleTexts(), Contains(HasSubstr("50")));
  EXPECT_FALSE(caption(TextId::Cancel));
  tap(windowCentre());
  seconds(1);
  EXPECT_EQ(answers, "");
  tap(kBesideTheBox);
  seconds(1);
  EXPECT_EQ(answers, "cancel ");
}

TEST_F(MessageBoxTest, TheRatePromptWaitsForAButton) {
  open(E_MsgBoxType::OkAndCancel, LayerMsg::kRatePrompt);
  tap(kBesideTheBox);
  seconds(1);
  tap(caption(TextId::RateAccept));
  seconds(1);
  EXPECT_EQ(answers, "ok ");
}

}  // namespace
}  // namespace mv
