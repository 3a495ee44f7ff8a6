/*
 * Builds a module in stages whose order matters. addBoxes() sorts the squares into groups and
 * weld() paints each group and makes it one body; only then may the melon join, since weld()
 * treats every child as a square. Inner borders go last, found by grid place and group number, so
 * it does not matter that weld() has moved the squares. The draws for groups, colours and melon
 * come from one generator, so changing their order changes the modules.
 */
#include "games/physics/six_box/Box25.h"

#include "core/config/DataConfig.h"
#include "core/util/Roll.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"

namespace mv::six_box {
namespace {

constexpr int kLargestGroup = 5;
constexpr int kJoinWeight = 40;
constexpr int kNewGroupWeight = 20;
constexpr int kMelonChance = 20;  // in 101
constexpr int kMixedColours = 17;

constexpr Color kNamedColours[] = {kWhite,      {255, 255, 0}, {0, 0, 255}, {0, 255, 0},
                                   {255, 0, 0}, {255, 0, 255}, kBlack,      {255, 127, 0}};

using Border = SixBox::E_BoxBorder;
constexpr struct {
  Border border;
  int across;
  int up;
} kDirections[] = {{Border::Top, 0, 1},          {Border::Bottom, 0, -1},     {Border::Left, -1, 0},
                   {Border::Right, 1, 0},        {Border::TopLeft, -1, 1},    {Border::TopRight, 1, 1},
                   {Border::BottomLeft, -1, -1}, {Border::BottomRight, 1, -1}};

// Falls back from the group's records to all records and then to a default one, so an unknown
// group still gets colours.
tagDataSixColors drawColors(int value) {
  std::vector<tagDataSixColors> records = config().colorsOfGroup(value);
  if (records.empty()) records = config().colors();
  if (records.empty()) return {};
  return records[randomInt(0, static_cast<int>(records.size()) - 1)];
}

// The node moves to the middle of its squares, since that is the point about which its body turns.
void weld(Node& group, const tagDataSixColors& colors) {
  Vec2 sum;
  for (const Node* square : group.children()) sum += square->position();
  // Squares at x = 0 and 10 put their node at 5 and end up at -5 and 5 within it, so nothing moves
  // in the module. The count is never 0, because addBoxes() gives each new group a square at once.
  group.setPosition(sum / group.childCount());

  std::vector<Shape> shapes;
  for (Node* square : group.children()) {
    square->shift(-group.position());
    static_cast<SixBox*>(square)->setColorIndex(colors);
    shapes.push_back(Shape::box(square->size(), SixBox::kMaterial, square->position()));
  }
  attachBody(group, std::move(shapes));
}

}  // namespace

Box25::Box25(int value) {
  fillPalette();
  addBoxes();
  for (Node* group : children()) weld(*group, drawColors(value));
  if (randomInt(0, 100) < kMelonChance) addMelon();
  for (int column = 0; column < kSquares; ++column) {
    for (int row = 0; row < kSquares; ++row) clearInnerBorders(column, row);
  }
}

// The mixed colours come from the 48-bit generator and leave the draws that build the module alone.
void Box25::fillPalette() {
  palette_.assign(std::begin(kNamedColours), std::end(kNamedColours));
  const auto channel = [] { return random48() % 256; };
  for (int i = 0; i < kMixedColours; ++i) {
    // Separate declarators fix the order of the draws: red, green, blue.
    const int red = channel(), green = channel(), blue = channel();
    palette_.push_back({red, green, blue});
  }
}

SixBox* Box25::getBox(int column, int row) const {
  if (column < 0 || column >= kSquares || row < 0 || row >= kSquares) return nullptr;
  return grid_[column][row];
}

void Box25::visit(Canvas& canvas, const Placement& parent) const {
  // Walks the whole module once for each kind of piece, so a later kind is drawn over the earlier
  // kinds of neighbouring squares too.
  for (int kind = 0; kind < SixBox::kPieceKinds; ++kind) {
    SixBox::drawOnly(static_cast<SixBox::Piece>(kind));
    Node::visit(canvas, parent);
  }
  // The choice is shared by all squares, not held by this module, so it has to be lifted again.
  SixBox::drawOnly(std::nullopt);
}

// While the module is being built, a group's number is its index among the children.
void Box25::addBoxes() {
  for (int column = 0; column < kSquares; ++column) {
    for (int row = 0; row < kSquares; ++row) {
      const int group = pickGroup(column, row);
      if (group == childCount()) addChild(make<Node>());
      grid_[column][row] = childAt(group)->addChildAt(make<SixBox>(group), Vec2(column, row) * SixBox::kSide);
    }
  }
}

int Box25::pickGroup(int column, int row) const {
  Roll offers;
  // The grid fills column by column from the bottom, so of the squares next to this one only those
  // below and to the left exist yet. A full group makes no offer, which caps groups at five.
  for (const SixBox* neighbour : {getBox(column, row - 1), getBox(column - 1, row)}) {
    if (neighbour && neighbour->parent()->childCount() < kLargestGroup) {
      offers.addAuth(neighbour->group(), kJoinWeight);
    }
  }
  // With open neighbours of two different groups the weights are 40, 40 and 20, so one square in
  // five starts a new group. The very first square has this offer alone.
  offers.addAuth(childCount(), kNewGroupWeight);
  return offers.roll();
}

void Box25::addMelon() {
  const int column = randomInt(0, kSquares - 1);
  const SixBox* square = getBox(column, randomInt(0, kSquares - 1));
  // The melon takes the square's place within the group and moves with it, but adds no shape, as
  // the body is already made.
  square->parent()
      ->addChildAt(SixBox::makePiece(SixBox::Piece::Melon, "image/Six/six_melon.png"), square->position())
      ->setTag(kMelonTag);
}

// An edge goes when the square beyond it is of the same group, a corner when all three round it are.
void Box25::clearInnerBorders(int column, int row) {
  SixBox& square = *getBox(column, row);
  const auto isJoined = [&](int across, int up) {
    const SixBox* other = getBox(column + across, row + up);
    return other && other->group() == square.group();
  };
  for (const auto& [border, across, up] : kDirections) {
    // For an edge one offset is 0, so one test asks the square about itself and holds, and the
    // other two both ask about the square beyond. Outside the grid nothing is joined, so the
    // module's outline keeps its borders.
    if (isJoined(across, 0) && isJoined(0, up) && isJoined(across, up)) square.clearBorder(border);
  }
}

}  // namespace mv::six_box
