// Pays for a watched video, and offers more of them. A video is paid the moment it ends, together with its
// count, and the window's shower only shows it.
#pragma once

#include "engine/text/Label.h"
#include "shell/common/ModalWindow.h"

namespace mv {

class LayerVideo : public ModalWindow {
 public:
  static LayerVideo* create(Callback closed, bool showReward) {
    return make<LayerVideo>(std::move(closed), showReward);
  }
  // `showReward` says that a video has just been watched: the window pays it now and shows it as it opens.
  LayerVideo(Callback closed, bool showReward);

  void onQMEvent(const tagQMEvent& event) override;

 private:
  void addWatchButton();
  void showTexts();
  void checkVideo();
  void createFruit();

  Button* watch_ = nullptr;
  Label* balance_ = nullptr;
};

}  // namespace mv
