/*
 * Turns cells and slots into store keys and reads or writes the values under them. A flag decides
 * whether an entry counts: where it is not set, the readers return defaults and ignore whatever
 * shape or colour is stored beside it.
 */
#include "modes/block_board/SavedGame.h"

#include "core/util/Numbers.h"
#include "core/util/QMLib.h"
#include "engine/base/Format.h"
#include "engine/store/Store.h"

namespace mv::block_board {
namespace {

constexpr char kShapeKey[] = "_MonsterType";
constexpr char kExistsKey[] = "_MonsterExist";
constexpr char kColorKey[] = "_MonsterColor";

// Cell (3, 7) gives "3piece7", to which the reader adds a suffix for the flag or the colour.
std::string getPieceStrByPositionIndex(Cell cell) { return format("%dpiece%d", cell.x, cell.y); }

std::string getDownLayerStrByIndex(int slot) { return format("Mode86_Position_%d", slot); }

Color readColor(const std::string& key) {
  const std::vector<std::string> parts = QMLib::ParseString(store().text(key), "|");
  const auto isNumber = [](const std::string& part) {
    return !part.empty() && part.find_first_not_of("0123456789") == part.npos;
  };
  // The text must begin with three parts made of digits alone, as in "44|133|255". A sign, a blank
  // or a missing part gives the empty colour, and parts after the third are ignored.
  if (parts.size() < 3 || !std::all_of(parts.begin(), parts.begin() + 3, isNumber)) return kEmptyColor;

  // A run of digits can still be too large for a byte, hence the saturate.
  const auto channel = [&](int index) { return saturate<std::uint8_t>(QMLib::toInteger(parts[index])); };
  return {channel(0), channel(1), channel(2)};
}

void writeSlot(int slot, const SavedPiece& piece, bool exists) {
  const std::string prefix = getDownLayerStrByIndex(slot);
  store().setInteger(prefix + kShapeKey, piece.shape);
  store().setBoolean(prefix + kExistsKey, exists);
  store().setText(prefix + kColorKey, format("%d|%d|%d", piece.color.r, piece.color.g, piece.color.b));
}

}  // namespace

int getScoreFromUserdefault() { return store().integer("mode_86_cur_score"); }

SavedCell getDataFromUserDefaultFile(Cell cell) {
  const std::string prefix = getPieceStrByPositionIndex(cell);
  if (!store().boolean(prefix + "_Isfull")) return {};
  return {true, readColor(prefix + "_Color")};
}

SavedPiece getDownLayerDataFromUserDefault(int slot) {
  const std::string prefix = getDownLayerStrByIndex(slot);
  // An unset flag yields kAnyShape, which makes the deal draw a shape at random.
  if (!store().boolean(prefix + kExistsKey)) return {};
  return {store().integer(prefix + kShapeKey, kAnyShape), readColor(prefix + kColorKey)};
}

void saveDownLayerData(int slot, const SavedPiece& piece) { writeSlot(slot, piece, true); }

void clearDownLayerData() {
  // Lowering the flag is what frees the slot for a random shape. The other two values are just
  // overwritten along with it.
  for (int slot = 0; slot < kSlotCount; ++slot) writeSlot(slot, {kAnyShape, kEmptyColor}, false);
}

}  // namespace mv::block_board
