/*
 * Writes an animation as a JSON description plus a picture and a frame list for each sheet.
 * Working out all poses comes first, as it shows which pieces are needed and how large each one
 * gets. Packing then renders the pieces and sets their sheets and rectangles, which the frame
 * lists and the description read. Both name a piece by its index in `pieces_`, so that order must
 * stay fixed once the poses are gathered.
 */
#include "tools/bake/animation/Export.h"

#include <algorithm>

#include "tools/bake/Files.h"
#include "tools/bake/Text.h"
#include "tools/bake/animation/Atlas.h"
#include "tools/bake/animation/Poses.h"

namespace mv::bake {
namespace {

// StringRef only points at the characters, so `text` must live until the value has been written
// out.
std::string jsonText(const std::string& text) {
  return toText(JsonValue(rapidjson::StringRef(text.c_str())));
}

std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text;
}

std::string numbers(std::initializer_list<double> values, int decimals) {
  const double unit = std::pow(10, decimals);
  std::vector<std::string> items;
  // Adding 0.0 turns a negative zero into a plain one: with 4 decimals, -0.00001 is written as 0
  // and not as -0.
  for (double value : values) items.push_back(fromNumber(std::round(value * unit) / unit + 0.0));
  return joined(items);
}

std::string sheetPath(const Animation& animation, int sheet) {
  return folderOf(animation.path) + stemOf(animation.path) + std::to_string(sheet);
}

class Exporter {
 public:
  // The stamps point at parts inside `animation`, so it must outlive the exporter and keep its
  // parts in place.
  explicit Exporter(const Animation& animation) : animation_(animation) {
    for (const Movement& movement : animation.rig.movements) {
      for (const Pose& pose : poses_.emplace_back(posesOf(animation.rig, movement))) {
        for (const Stamp& stamp : pose) noteUse(stamp);
      }
    }
  }

  Failure write(const std::vector<std::string>& files) {
    std::vector<Image> sheets(animation_.sheetCount, Image(0, 0));
    Failure failure = packSheets(pieces_, sheets);
    for (int sheet = 0; sheet < animation_.sheetCount && !failure; ++sheet) {
      // Follows the order of outputsOf: the description is file 0, sheet 0 has files 1 and 2,
      // sheet 1 has files 3 and 4.
      failure = sheets[sheet].save(files[1 + 2 * sheet]);
      if (!failure) failure = writeFile(files[2 + 2 * sheet], frameList(sheet));
    }
    // The description comes last, so it is written only once all sheets have succeeded.
    return failure ? failure : writeFile(files[0], description());
  }

 private:
  // Parts that look the same share a piece.
  void noteUse(const Stamp& stamp) {
    // Markups are long, so they are compared only when a pair of part and drawing first turns up.
    const auto [entry, isNew] = pieceIndices_.try_emplace({stamp.part, stamp.drawing});
    if (isNew) {
      const std::string& markup = animation_.markups.at({stamp.part->name, stamp.drawing});
      // If no piece has this markup, the search ends at the size of the list, which is the index
      // of the piece added next.
      entry->second = std::ranges::find(pieces_, markup, &Piece::markup) - pieces_.begin();
      if (entry->second == pieces_.size()) pieces_.push_back({markup});
    }
    // A shared piece is rendered once, large enough for all its uses: stretches of {2, 1} and {1,
    // 3} give {2, 3}.
    Point& largest = pieces_[entry->second].stretch;
    const Point stretch = stamp.place.stretch();
    largest = {std::max(largest.x, stretch.x), std::max(largest.y, stretch.y)};
  }

  std::string frameName(size_t piece) const {
    return jsonText(animation_.path + '#' + std::to_string(piece));
  }

  std::string frameList(int sheet) const {
    std::vector<std::string> frames;
    for (size_t index = 0; index < pieces_.size(); ++index) {
      const auto [x, y, width, height] = pieces_[index].rect;
      if (pieces_[index].sheet == sheet)
        frames.push_back(frameName(index) + ":[" + numbers({x, y, width, height}, 0) + ']');
    }
    return '{' + joined(frames) + '}';
  }

  std::string description() const {
    std::vector<std::string> sheets, frames, movements;
    for (int sheet = 0; sheet < animation_.sheetCount; ++sheet)
      sheets.push_back(jsonText(sheetPath(animation_, sheet)));
    for (size_t piece = 0; piece < pieces_.size(); ++piece) frames.push_back(frameName(piece));
    for (size_t index = 0; index < poses_.size(); ++index) movements.push_back(movementText(index));
    // Turning y upwards makes the lower edge the new y. A box with y -100 and height 300 reaches
    // down to 200, so its new y is 100 - 300 = -200.
    const auto [x, y, width, height] = animation_.box;
    return "{\"name\":" + jsonText(animation_.name) + ",\"box\":[" +
           numbers({x, -y - height, width, height}, 3) + "],\"sheets\":[" + joined(sheets) +
           "],\"frames\":[" + joined(frames) + "],\"movements\":[" + joined(movements) + "]}";
  }

  std::string movementText(size_t index) const {
    std::vector<std::string> poses;
    for (const Pose& pose : poses_[index]) {
      std::vector<std::string> stamps;
      for (const Stamp& stamp : pose) stamps.push_back(stampText(stamp));
      poses.push_back('[' + joined(stamps) + ']');
    }
    const Movement& movement = animation_.rig.movements[index];
    return "{\"name\":" + jsonText(movement.name) + ",\"loop\":" + (movement.loops ? "true" : "false") +
           ",\"poses\":[" + joined(poses) + "]}";
  }

  // The game's y points up, in the piece as well as in the skeleton.
  std::string stampText(const Stamp& stamp) const {
    const size_t index = pieceIndices_.at({stamp.part, stamp.drawing});
    const Piece& piece = pieces_[index];
    // Read from right to left: flip the piece within its own height, go from pixels to drawing
    // units, place it in the pose, flip the whole. In a piece 10 pixels high, the game's y of 0 is
    // thus the lower edge, at 10 from the top.
    const auto [xAxis, yAxis, offset] = Matrix::placing({}, 0, {1, -1}) * stamp.place * piece.toDrawing *
                                        Matrix::placing({0, piece.rect.height}, 0, {1, -1});
    return joined({std::to_string(index), numbers({xAxis.x, xAxis.y, yAxis.x, yAxis.y}, 4),
                   numbers({offset.x, offset.y}, 2), numbers({stamp.opacity * 255}, 0)});
  }

  const Animation& animation_;
  std::vector<std::vector<Pose>> poses_;  // by movement
  std::vector<Piece> pieces_;
  // Several entries can hold the same index, since pieces are shared by markup.
  std::map<std::pair<const Part*, std::string>, size_t> pieceIndices_;
};

}  // namespace

// The exporter picks its files by position, so this order and the indices in write() must change
// together.
std::vector<std::string> outputsOf(const Animation& animation) {
  std::vector<std::string> outputs{animation.path};
  for (int sheet = 0; sheet < animation.sheetCount; ++sheet) {
    for (const char* ending : {".png", ".plist"}) outputs.push_back(sheetPath(animation, sheet) + ending);
  }
  return outputs;
}

Failure exportAnimation(const Animation& animation, const std::vector<std::string>& files) {
  return Exporter(animation).write(files);
}

}  // namespace mv::bake
