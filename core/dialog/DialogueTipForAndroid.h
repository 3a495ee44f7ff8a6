// The dialog that the back key opens over any scene: leave the game, stay, or see more games.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace mv {

class DialogueTipForAndroid : public Layer {
 public:
  static constexpr int kTag = 999991;  // and its z in the scene

  // Opens the dialog, or hides or shows the one that is there.
  static void addTip(const std::string& picture, const std::string& link);

  // `picture` is a promotion in the writable folder, or empty, and `link` is where it leads.
  DialogueTipForAndroid(const std::string& picture, const std::string& link);

 private:
  Node* addPromotion(const std::string& picture, const std::string& link, Color frameTint);
  Node* addButtonRow();
};

}  // namespace mv
