// Pays for a watched video, and offers more of them. Each is paid once, however early the window closes.
#pragma once

#include "engine/text/Label.h"
#include "shell/common/ModalWindow.h"

namespace mv {

class LayerVideo : public ModalWindow {
 public:
  static LayerVideo* create(Callback closed, bool showReward) {
    return make<LayerVideo>(std::move(closed), showReward);
  }
  // `showReward` says that a video has just been watched, which the window pays as it opens.
  LayerVideo(Callback closed, bool showReward);

  void onQMEvent(const tagQMEvent& event) override;

 private:
  void addWatchButton();
  void showTexts();
  void checkVideo();
  void createFruit();
  void creditOneVideo();
  void cleanup() override;

  Button* watch_ = nullptr;
  Label* balance_ = nullptr;
  int unpaidVideos_;
};

}  // namespace mv
