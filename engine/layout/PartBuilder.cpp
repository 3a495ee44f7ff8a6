/*
 * Turns the parts of a baked layout into a tree of nodes, depth first. For each part the extent is
 * measured against the parent, a node of the fitting kind is made and placed, and the properties
 * common to all kinds are laid over it. Only then are its tracks added, because the timeline reads
 * the node's resting pose at that moment. Its own children come last, with the new node as their
 * parent.
 */
#include "engine/layout/PartBuilder.h"

#include "engine/base/Json.h"
#include "engine/layout/Timeline.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace mv {
namespace {

// Each of the pair is a share of the frame's extent and a distance.
Vec2 measured(const Json& pair, Size frame) {
  const Vec2 across = pair.at(0).point();
  const Vec2 up = pair.at(1).point();
  // In a frame of 200 by 100, [[0.5, 10], [0, 40]] gives 0.5 * 200 + 10 = 110 across and 40 up.
  return {across.x * frame.width + across.y, up.x * frame.height + up.y};
}

// A sprite is stretched by its scale, so that its picture and its box agree.
Node* makeSprite(const Json& part, Size size) {
  const std::string picture = part["sprite"].text();  // empty where the code supplies it
  auto* sprite = picture.empty() ? make<Sprite>() : make<Sprite>(picture);
  sprite->setFlippedX(part["flipX"].boolean());
  sprite->setFlippedY(part["flipY"].boolean());
  // With no texture there is no width to divide by, so the scale is left alone.
  if (part["size"] && sprite->texture()) {
    sprite->setScale(size.width / sprite->width(), size.height / sprite->height());
  }
  return sprite;
}

Node* stretched(ImageView* image, const Json& part, Size size) {
  const auto margin = [&](int side) { return part["slice"].at(side).number(); };
  if (part["size"]) image->stretchTo(size, {margin(0), margin(1), margin(2), margin(3)});
  return image;
}

Node* makeText(const Json& part, Size size) {
  auto* text = make<Text>(part["text"].text(), part["fontSize"].number(Text::kUsualFontSize));
  const std::string align = part["align"].text();
  // Any other word, or none, centres the text.
  const Align across = align == "left" ? Align::Left : align == "right" ? Align::Right : Align::Centre;
  text->setAlignment(across, VerticalAlign::Centre);
  text->setFixedSize(size);
  return text;
}

Node* makeBitmapText(const Json& part) {
  auto* text = make<BitmapText>(part["bitmapText"].text());
  text->setText(part["text"].text());
  text->setRoom(part["label"].number());
  return text;
}

Node* makePart(const Json& part, Size size) {
  if (part["sprite"]) return makeSprite(part, size);
  if (part["image"]) return stretched(make<ImageView>(part["image"].text()), part, size);
  if (part["button"]) {
    auto* button = make<Button>(part["button"].text(), part["pressed"].text(), part["disabled"].text());
    return stretched(button, part, size);
  }
  // Tested before plain text, since bitmap text keeps its words under the same key.
  if (part["bitmapText"] || part["label"]) return makeBitmapText(part);
  if (part["text"]) return makeText(part, size);

  Node* node = part["panel"]   ? make<Panel>(size, Color::hex(part["panel"].integer()))
               : part["touch"] ? make<Panel>(size)
                               : make<Node>();
  node->setSize(size);
  // dress falls back on this anchor when the part gives none.
  node->setAnchor({0.5f, 0.5f});
  return node;
}

void dress(Node& node, const Json& part) {
  const Vec2 scale = part["scale"].point({1, 1});
  node.setName(part["name"].text());
  node.setAnchor(part["anchor"].point(node.anchor()));
  // Multiplied, because a sprite's scale already holds its size: a picture 50 wide with size 100
  // has 2, and a part scale of 1.5 makes it 3.
  node.setScale(node.scaleX() * scale.x, node.scaleY() * scale.y);
  node.setRotation(part["rotate"].number());
  node.setOpacity(std::lround(part["opacity"].number(1) * 255));
  node.setColor(Color::hex(part["color"].integer(0xffffff)));
  node.setVisible(!part["hidden"].boolean());
  node.setPassesOpacity(true);
  if (auto* widget = dynamic_cast<Widget*>(&node); widget && part["touch"]) {
    widget->setTouchEnabled(part["touch"].boolean());
  }
}

}  // namespace

void buildParts(Node& parent, const Json& description, Timeline& timeline) {
  // For a parent without size, such as the root, shares are taken of the window.
  const Size frame = parent.size() == Size() ? windowSize() : parent.size();
  for (const Json& part : description["children"].items()) {
    const Vec2 extent = measured(part["size"], frame);
    Node* node = makePart(part, {extent.x, extent.y});
    // Distances count from the parent's middle, not from its corner.
    node->setPosition(parent.size().centre() + measured(part["at"], frame));
    dress(*node, part);
    parent.addChild(node, part["z"].integer(), part["tag"].integer(kNoTag));
    timeline.addTracks(*node, part["keys"]);
    buildParts(*node, part, timeline);
  }
}

}  // namespace mv
