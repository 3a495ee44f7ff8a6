// The settings screen: sound, language, the player's records, and logging in and out.
#pragma once

#include "core/config/TextId.h"
#include "core/events/QMEvent.h"
#include "engine/layout/Layout.h"

namespace mv {

class Button;
class Label;

class LayerSetting : public QMEvent {
 public:
  static Scene* createScene();
  LayerSetting();

  void onQMEvent(const tagQMEvent& event) override;

 protected:
  void update(float dt) override;

 private:
  Button* button(int tag, std::function<void()> pressed);
  Label* addChoice(int tag, TextId caption, std::function<void()> chosen);
  void addSwitches();
  void close();
  void switchLanguage();

  void showLoginState();
  void logInOrOut();
  void uploadBeforeLogout();

  Layout* rootNode_;
  Label* socialCaption_ = nullptr;
  bool showsLoggedIn_ = false;
  bool ready_ = false;  // between the opening and the closing animation
};

}  // namespace mv
