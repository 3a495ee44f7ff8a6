// The result screen's buttons. Selection, replay and home act by themselves; the social and the video
// button call back. Its origin is the centre of the screen.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "shell/result/ResultOffers.h"

namespace mv {

class GameOverLayer;
class Label;
class Layout;

class GameOverSelectBtn : public Layer {
 public:
  using Callback = std::function<void()>;

  GameOverSelectBtn(VideoButton video, SocialButton social, GameOverLayer& screen);

  void onVideo(Callback callback) { videoCallback_ = std::move(callback); }
  void onSocial(Callback callback) { socialCallback_ = std::move(callback); }

  Vec2 videoButtonPosition() const;
  void stopLightAction();
  // The chest's button slides away, and the one for watermelons takes its place.
  void refreshCustomVedio();
  void fbLogonToFriends() { showSocial(SocialButton::Ranking); }

 private:
  void initWithGameOverBtn(VideoButton video, SocialButton social);
  Layout* addLayout(const std::string& name);
  void addWayOut(int tag, Callback leave);
  void addSocialButton(SocialButton kind);
  void showSocial(SocialButton kind);
  void addVedioBtn(VideoButton kind);

  GameOverLayer& screen_;
  Layout* bar_ = nullptr;
  Layout* video_ = nullptr;
  Label* socialLabel_ = nullptr;
  Callback videoCallback_;
  Callback socialCallback_;
};

}  // namespace mv
