/*
 * Builds the share card from nodes and then saves the layer as a picture; saving has to stay the
 * last step, because only what has been added by then is in the file.
 */
#include "shell/share/ScreenLayer.h"

#include "core/data/GameDataManager.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Snapshot.h"
#include "engine/text/Label.h"

namespace mv {
namespace {

struct Line {
  Vec2 position;  // in the card
  float fontSize;
  // The greatest width for the text. A longer one is made smaller: a name has 510 to fill, a score
  // 380.
  float room;
};

constexpr Line kName{{382, 927}, 50, 510};
constexpr Line kScore{{382, 413}, 80, 380};
constexpr Vec2 kLogoPosition{472, 196};

void write(Node& card, const Line& line, const std::string& text) {
  card.addChildAt(make<Label>(text, line.fontSize), line.position)->shrinkToFit(line.room);
}

}  // namespace

// The picture has the size of the screen type, which is the window's.
void ScreenLayer::initWithData(const std::string& gameName, const std::string& scoreText) {
  Sprite* card = addChildAt(make<Sprite>("image/universal/share.png"), size().centre());
  write(*card, kName, gameName);
  write(*card, kScore, scoreText);
  const Bilingual logo{"image/universal/sharelogo_cn.png", "image/universal/sharelogo_en.png"};
  card->addChildAt(make<Sprite>(gameData().localized(logo)), kLogoPosition);

  const Bilingual title{"云石(官方正版)", "Marble Vane"};
  // With the anchor at {0, 1} the label's own upper left corner lies in that of the layer,
  // whatever the length of the title.
  addChildAt(make<Label>(gameData().localized(title), 30), {0, height()})->setAnchor({0, 1});
  saveAsJpeg(*this, size(), "share.jpg");
}

}  // namespace mv
