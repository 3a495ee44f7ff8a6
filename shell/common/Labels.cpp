/*
 * Fills layout placeholders with labels and cuts names until they fit.
 */
#include "shell/common/Labels.h"

#include "core/data/GameDataManager.h"
#include "core/util/QMLib.h"
#include "engine/layout/Parts.h"
#include "engine/ui/BitmapText.h"

namespace mv {

Label* placeLabel(Node* parent, int tag, const std::string& text, int size) {
  if (Label* label = gameData().BMFontToLabel(parent, tag, text, size)) return label;
  // The fallback for when no label came from the placeholder: a locale label, hung on the part
  // with that tag.
  return part<BitmapText>(parent, tag)->addChild(gameData().getLocaleLabel(text, size));
}

Label* placeLabel(Node* parent, int tag, TextId text, int size) {
  return placeLabel(parent, tag, gameData().getLocaleText(text), size);
}

void fitName(Label& label, std::string_view name, std::size_t mostBytes) {
  for (std::size_t bytes = QMLib::getHeadString(name, mostBytes).size();;) {
    label.setText(GameDataManager::getShortName(name, bytes));
    // A smaller shown size means that the label had to shrink, so a shorter head is tried.
    // Stopping at 0 keeps the unsigned `bytes - 1` from wrapping round.
    if (label.shownFontSize() >= label.fontSize() || bytes == 0) return;
    bytes = QMLib::getHeadString(name, bytes - 1).size();
  }
}

}  // namespace mv
