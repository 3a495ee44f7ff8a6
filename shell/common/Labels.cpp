#include "shell/common/Labels.h"

#include "core/data/GameDataManager.h"
#include "engine/layout/Parts.h"
#include "engine/ui/BitmapText.h"

namespace mv {

Label* placeLabel(Node* parent, int tag, const std::string& text, int size) {
  if (Label* label = gameData().BMFontToLabel(parent, tag, text, size)) return label;
  return part<BitmapText>(parent, tag)->addChild(gameData().getLocaleLabel(text, size));
}

Label* placeLabel(Node* parent, int tag, TextId text, int size) {
  return placeLabel(parent, tag, gameData().getLocaleText(text), size);
}

}  // namespace mv
