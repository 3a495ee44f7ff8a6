/*
 * Draws everything that a batch bakes to as one captioned picture. Unwanted tasks are dropped, the
 * rest are baked into a temporary folder, and each result is loaded back as a cell: a picture as
 * itself, an animation as one filmstrip per movement. The cells are then laid out in rows, with
 * backdrops and texts drawn as SVG and the pictures painted over them. Errors join the batch, and
 * the temporary folder is removed at the end.
 */
#include "tools/bake/sheet/ContactSheet.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/bake/Content.h"
#include "tools/bake/Text.h"
#include "tools/bake/sheet/Filmstrip.h"
#include "tools/bake/svg/Drawings.h"

namespace mv::bake {
namespace {

constexpr int kSheetWidth = 1400;  // px, like the other lengths
constexpr int kGap = 10;
constexpr int kLineHeight = 14;
constexpr double kLetterWidth = 6.6;
constexpr double kLongestSide = 330;  // a larger picture is shrunk
const std::string kMidTone = "#9fb4c8";

// The theme that an asset's path names, if any.
std::string themeOf(const Content& content, const std::string& output) {
  // The first word with a theme stylesheet wins: "shell/bg_meadow.png" is tried as "shell", "bg",
  // "meadow" and "png".
  for (const std::string& word : split(output, "/_.-")) {
    if (content.drawings().themeStyles(word)) return word;
  }
  return {};
}

std::string skyOf(const Content& content, const std::string& theme) {
  const Stylesheet* styles = content.drawings().themeStyles(theme);
  return styles && styles->rootVariables.contains("--sky") ? styles->rootVariables.at("--sky") : kMidTone;
}

// A task is judged by its first output alone. Assets that name no theme stay in whichever theme is
// asked for.
bool isWanted(const Task& task, const Content& content, const SheetOptions& options) {
  const std::string& output = task.job.outputs[0];
  const std::string theme = themeOf(content, output);
  return (output.ends_with(".png") || output.ends_with(".ExportJson")) && contains(output, options.only) &&
         (theme.empty() || options.theme.empty() || theme == options.theme);
}

Cell pictureCell(const std::filesystem::path& file, double zoom) {
  const Image picture = Image::load(file);
  // Shrinks but does not enlarge, apart from the zoom: 660 x 200 is shown at 330 x 100 when the
  // zoom is 1. The 1 in the list keeps an empty picture from dividing by zero.
  const double scale = zoom * std::min(1.0, kLongestSide / std::max({picture.width(), picture.height(), 1}));
  Image shown(std::ceil(picture.width() * scale), std::ceil(picture.height() * scale));
  cairo_scale(shown.context(), scale, scale);
  shown.draw(picture, 0, 0);
  // The detail gives the size before shrinking.
  return {file.stem(), std::to_string(picture.width()) + " x " + std::to_string(picture.height()), shown};
}

std::vector<Cell> cellsOf(const Batch& batch, const Content& content, const SheetOptions& options,
                          const std::string& folder) {
  std::vector<Cell> cells;
  for (const Task& task : batch.tasks) {
    const std::string& output = task.job.outputs[0];
    const std::string file = folder + '/' + output;
    // A theme that was asked for sets the sky even for assets that name none.
    const std::string theme = options.theme.empty() ? themeOf(content, output) : options.theme;
    for (Cell& cell : output.ends_with(".png")
                          ? std::vector{pictureCell(file, options.zoom)}
                          : filmstripsOf(folder, output, kSheetWidth - 2 * kGap, options.zoom)) {
      // Set here because neither kind of cell comes with a backdrop.
      cell.backdrop = skyOf(content, theme);
      cells.push_back(cell);
    }
  }
  return cells;
}

// Where each cell's picture goes: in rows, below its two lines of text.
std::vector<Box> layOut(const std::vector<Cell>& cells) {
  std::vector<Box> boxes;
  double x = kGap, rowTop = kGap, rowBottom = 0;
  for (const Cell& cell : cells) {
    // The text is only estimated, by a width per letter, so that long captions do not run into the
    // next cell.
    const double width =
        std::max(1.0 * cell.image.width(),
                 std::ceil(kLetterWidth * std::max(cell.caption.size(), cell.detail.size())));
    // The first cell of a row stays put even if it is too wide; moving it down would gain no room.
    if (x > kGap && x + width + kGap > kSheetWidth) {
      x = kGap;
      rowTop = rowBottom + kGap;
    }
    // The first picture lands at (10, 38), below the gap of 10 and two lines of 14.
    boxes.push_back({x, rowTop + 2 * kLineHeight, 1.0 * cell.image.width(), 1.0 * cell.image.height()});
    x += width + kGap;
    rowBottom = std::max(rowBottom, boxes.back().y + boxes.back().height);
  }
  return boxes;
}

std::string rectangle(const Box& box, const std::string& fill) {
  return toMarkup("rect",
                  {{"x", fromNumber(box.x)},
                   {"y", fromNumber(box.y)},
                   {"width", fromNumber(box.width)},
                   {"height", fromNumber(box.height)},
                   {"fill", fill}},
                  "");
}

std::string label(double x, double y, const std::string& text, const std::string& fill) {
  return toMarkup(
      "text",
      {{"x", fromNumber(x)}, {"y", fromNumber(y)}, {"fill", fill}, {"style", "font: bold 12px Quicksand"}},
      escapedXml(text));
}

// The boxes have to be known before the sheet is made, because its size follows from them. The
// page is at least the usual width and grows for a cell that needs more.
Failure drawSheet(const std::vector<Cell>& cells, const std::string& file) {
  const std::vector<Box> boxes = layOut(cells);
  Box page;
  std::string markup;
  for (size_t index = 0; index < cells.size(); ++index) {
    const Box& box = boxes[index];
    page.width = std::max<double>({page.width, kSheetWidth, box.x + box.width + kGap});
    page.height = std::max(page.height, box.y + box.height + kGap);
    // Text is placed by its baseline, so for a picture at 38 the caption sits at 20 and the detail
    // at 34.
    markup += rectangle(box, cells[index].backdrop) +
              label(box.x, box.y - 4 - kLineHeight, cells[index].caption, "#2b2d52") +
              label(box.x, box.y - 4, cells[index].detail, "#77799b");
  }
  Image sheet(page.width, page.height);
  if (Failure failure = sheet.drawSvg(svgDocument(rectangle(page, "#fbf8f2") + markup, page))) return failure;
  // Comes after the SVG, or the backdrops would cover the pictures.
  for (size_t index = 0; index < cells.size(); ++index)
    sheet.draw(cells[index].image, boxes[index].x, boxes[index].y);
  return sheet.save(file);
}

}  // namespace

void writeContactSheet(Batch& batch, const Content& content, const SheetOptions& options,
                       const std::string& file) {
  // Changes the caller's batch: the tasks left out are gone from it afterwards.
  std::erase_if(batch.tasks, [&](const Task& task) { return !isWanted(task, content, options); });
  if (batch.tasks.empty()) return batch.errors.push_back("these sources bake no such picture or animation");
  std::string folder = std::filesystem::temp_directory_path() / "contact-sheet-XXXXXX";
  // Replaces the X's in place, so from here on the text holds the real name of the folder.
  if (!mkdtemp(folder.data())) return batch.errors.push_back("cannot make " + folder);
  runBatch(batch, folder);
  // The cells are read from the baked files, so they are only made when the batch went well.
  if (batch.errors.empty()) {
    if (Failure failure = drawSheet(cellsOf(batch, content, options, folder), file))
      batch.errors.push_back(*failure);
  }
  // With an error code a failed removal does not throw, and a leftover folder does not spoil the
  // sheet.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace mv::bake
