/*
 * Turns a baked animation into one strip of poses per movement. The projector first cuts the
 * animation's pieces out of its sheets, then draws evenly spread poses side by side at a common
 * scale. A pose is a flat list of numbers, a fixed count for each stamped piece, and both
 * measuring and drawing walk it in the same way. The content box and the origin are marked on each
 * pose.
 */
#include "tools/bake/sheet/Filmstrip.h"

#include <algorithm>

#include "tools/bake/Files.h"
#include "tools/bake/Json.h"
#include "tools/bake/Text.h"
#include "tools/bake/animation/Poses.h"

namespace mv::bake {
namespace {

// The piece's index, then x axis, y axis and offset as two numbers each, then the opacity from 0
// to 255.
constexpr int kNumbersPerStamp = 8;
constexpr int kMostPoses = 12;
constexpr double kLongestSide = 190;  // px; a larger pose is shrunk
constexpr double kMargin = 4;         // units

rapidjson::Document loadJson(const std::string& file) {
  rapidjson::Document json;
  json.Parse(readFile(file).value_or("").c_str());
  return json;
}

Box boxOf(const JsonValue& json) {
  return {json[0].GetDouble(), json[1].GetDouble(), json[2].GetDouble(), json[3].GetDouble()};
}

// Widens the box to hold the point with a margin on all sides. An empty box at the origin given
// (10, 0) becomes x 0, y -4, width 14, height 8.
void grow(Box& box, Point point) {
  const Point low{std::min(box.x, point.x - kMargin), std::min(box.y, point.y - kMargin)};
  box = {low.x, low.y, std::max(box.x + box.width, point.x + kMargin) - low.x,
         std::max(box.y + box.height, point.y + kMargin) - low.y};
}

// Works in the game's space, where y points up.
class Projector {
 public:
  Projector(const std::string& folder, const JsonValue& animation) : box_(boxOf(animation["box"])) {
    std::map<std::string, Image> byName;
    for (const JsonValue& name : animation["sheets"].GetArray()) {
      const std::string stem = folder + '/' + name.GetString();
      const Image sheet = Image::load(stem + ".png");
      const rapidjson::Document list = loadJson(stem + ".plist");
      for (const auto& frame : list.GetObject()) {
        const Box rect = boxOf(frame.value);
        Image piece(rect.width, rect.height);
        // Shifts the sheet so that the wanted part starts at the corner; the rest falls outside
        // the small image.
        piece.draw(sheet, -rect.x, -rect.y);
        byName.emplace(frame.name.GetString(), piece);
      }
    }
    // Poses refer to pieces by number, so these must keep the order of the animation's own list. A
    // name that no sheet has makes the lookup throw.
    for (const JsonValue& name : animation["frames"].GetArray())
      pieces_.push_back(byName.at(name.GetString()));
  }

  Image strip(const JsonValue& poses, double width, double zoom) const {
    // One view for the whole movement keeps the poses at the same scale and place, so they can be
    // compared.
    const Box view = reach(poses);
    const double scale = zoom * std::min(1.0, kLongestSide / std::max(view.width, view.height));
    // Rounded up to whole pixels so that neighbouring poses do not overlap.
    const int step = std::ceil(view.width * scale);
    const int count = std::clamp(static_cast<int>(width / step), 2, std::min<int>(kMostPoses, poses.Size()));
    Image strip(step * count, std::ceil(view.height * scale));
    cairo_t* context = strip.context();
    for (int index = 0; index < count; ++index) {
      // Flips the y axis: the top of the view goes to pixel row 0, and its left edge to the start
      // of this pose's slot. Setting the matrix outright drops the one of the pose before.
      const cairo_matrix_t place{
          scale, 0, 0, -scale, step * index - view.x * scale, (view.y + view.height) * scale};
      cairo_set_matrix(context, &place);
      // Spreads the picks from the first pose to the last: of 31 poses, a strip of 7 shows 0, 5,
      // 10 and so on up to 30.
      drawPose(context, poses[index * (poses.Size() - 1) / (count - 1)]);
      // The length of one pixel in the animation's units, so that the marks look equally thin at
      // each scale.
      drawMarks(context, 1 / scale);
    }
    return strip;
  }

 private:
  template <class Visit>
  void forEachStamp(const JsonValue& pose, const Visit& visit) const {
    for (unsigned at = 0; at < pose.Size(); at += kNumbersPerStamp) {
      const auto point = [&](int first) {
        return Point{pose[at + first].GetDouble(), pose[at + first + 1].GetDouble()};
      };
      visit(pieces_[pose[at].GetInt()], Matrix{point(1), point(3), point(5)}, pose[at + 7].GetDouble() / 255);
    }
  }

  // Around the origin, the content box and every pose.
  Box reach(const JsonValue& poses) const {
    Box view;
    for (Point point : {Point{}, {box_.x, box_.y}, {box_.x + box_.width, box_.y + box_.height}})
      grow(view, point);
    for (const JsonValue& pose : poses.GetArray()) {
      forEachStamp(pose, [&](const Image& piece, const Matrix& place, double) {
        // All four corners are needed, since a turned or mirrored piece may reach furthest with
        // any of them.
        for (double x : {0, piece.width()}) {
          for (double y : {0, piece.height()}) grow(view, place.apply({x, y}));
        }
      });
    }
    return view;
  }

  void drawPose(cairo_t* context, const JsonValue& pose) const {
    forEachStamp(pose, [&](const Image& piece, const Matrix& place, double opacity) {
      // Image rows run downwards while the game's y points up, so the piece is mirrored within its
      // own height before it is placed.
      const auto [xAxis, yAxis, offset] = place * Matrix::placing({0, 1.0 * piece.height()}, 0, {1, -1});
      // Leaves out this stamp only; the walk goes on with the next.
      if (std::abs(xAxis.x * yAxis.y - xAxis.y * yAxis.x) < 1e-4) return;  // cairo gives up on a flat matrix
      const cairo_matrix_t matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, offset.x, offset.y};
      // The transform adds to the current matrix, so it must be undone before the next stamp.
      cairo_save(context);
      cairo_transform(context, &matrix);
      cairo_set_source_surface(context, piece.surface(), 0, 0);
      cairo_paint_with_alpha(context, opacity);
      cairo_restore(context);
    });
  }

  void drawMarks(cairo_t* context, double pixel) const {
    cairo_set_line_width(context, pixel);
    cairo_set_source_rgba(context, 0.2, 0.2, 0.4, 0.35);
    cairo_rectangle(context, box_.x, box_.y, box_.width, box_.height);
    cairo_stroke(context);
    cairo_set_source_rgb(context, 1, 0, 1);
    // A square four pixels wide, centred on the origin.
    cairo_rectangle(context, -2 * pixel, -2 * pixel, 4 * pixel, 4 * pixel);
    cairo_fill(context);
  }

  Box box_;
  std::vector<Image> pieces_;
};

}  // namespace

std::vector<Cell> filmstripsOf(const std::string& folder, const std::string& path, double width,
                               double zoom) {
  const rapidjson::Document animation = loadJson(folder + '/' + path);
  const Projector projector(folder, animation);
  std::vector<Cell> cells;
  for (const JsonValue& movement : animation["movements"].GetArray()) {
    const JsonValue& poses = movement["poses"];
    // The time between the first and last pose, rounded to hundredths: 61 poses are 60 steps.
    const double seconds = std::round(100.0 * (poses.Size() - 1) / kFramesPerSecond) / 100;
    // The number in the caption is the movement's index, as one cell is added for each.
    cells.push_back(
        {stemOf(path) + ' ' + std::to_string(cells.size()) + ' ' + inQuotes(movement["name"].GetString()),
         fromNumber(seconds) + (movement["loop"].GetBool() ? " s, loops" : " s, once"),
         projector.strip(poses, width, zoom)});
  }
  return cells;
}

}  // namespace mv::bake
