/*
 * Walks the tree of an SVG source and adds an entry to the plan for each variant of each picture
 * found. The walk carries the chain of ancestors, from which a picture takes its look and its
 * missing data attributes. Composing happens while planning; drawing and saving wait in the
 * function that the plan receives with the composed document.
 */
#include "tools/bake/svg/Pictures.h"

#include <cmath>

#include "tools/bake/Content.h"
#include "tools/bake/Text.h"
#include "tools/bake/svg/Composer.h"
#include "tools/bake/svg/Drawings.h"
#include "tools/bake/svg/Image.h"

namespace mv::bake {
namespace {

constexpr int kLongestSide = 4096;  // px; the largest texture that every device takes

void fail(Plan& plan, const Element& picture, const std::string& reason) {
  plan.fail("line " + std::to_string(picture.line) + ": " + reason);
}

// The stated width or height, or else the view box's; 0 if it is no fit number of pixels.
int sideOf(const Element& picture, const char* side, size_t viewBoxIndex, const Row& row) {
  const std::vector<std::string> viewBox = split(picture["viewBox"], " ,");
  // A stated side wins even if it is unfit, and then gives 0. With neither side stated, a view box
  // of "0 0 320 200" gives 320 at index 2 and 200 at index 3.
  const std::string& text = picture.has(side) || viewBox.size() != 4 ? picture[side] : viewBox[viewBoxIndex];
  const double pixels = toNumber(filledIn(text, row)).value_or(0);
  return pixels > 0 && pixels <= kLongestSide && pixels == std::floor(pixels) ? static_cast<int>(pixels) : 0;
}

// With the folder "icons", the paths "a.png /b.png" become "icons/a.png" and "b.png". Gaps are
// filled after joining, so the folder may have them too.
std::vector<std::string> outputsOf(const Element& picture, const Row& row) {
  std::string folder = picture["data-folder"];
  if (!folder.empty() && !folder.ends_with('/')) folder += '/';
  std::vector<std::string> outputs;
  for (const std::string& path : split(picture["data-bake"])) {
    outputs.push_back(filledIn(path.starts_with('/') ? path.substr(1) : folder + path, row));
  }
  return outputs;
}

Failure render(const std::string& document, int width, int height, const std::vector<std::string>& files) {
  Image image(width, height);
  Failure failure = image.drawSvg(document);
  for (const std::string& file : files) {
    // The first failure is kept and stops the saves that follow.
    if (!failure) failure = image.save(file);
  }
  return failure;
}

// `framed` is the picture inside groups that stand for its ancestors.
void planVariant(Plan& plan, const Element& picture, const Element& framed, const Row& row) {
  const int width = sideOf(picture, "width", 2, row);
  const int height = sideOf(picture, "height", 3, row);
  if (width == 0 || height == 0)
    return fail(plan, picture, "width and height must be whole numbers up to 4096");
  const std::string document =
      svgDocument(compose(plan, plan.source(), framed, row), {0, 0, 1.0 * width, 1.0 * height});
  // The function copies the document and the size, since it must not refer to this call's
  // variables.
  plan.add({outputsOf(picture, row), document,
            [=](const auto& files) { return render(document, width, height, files); }});
}

std::vector<std::string> themesOf(const Plan& plan, const Element& picture) {
  // The empty row leaves "{theme}" standing, so it can be looked for. The first path decides for
  // all of them, and there must be one, which planPicture checks beforehand.
  if (contains(outputsOf(picture, {})[0], "{theme}")) return plan.content().themes();
  return {picture.has("data-theme") ? picture["data-theme"] : kDefaultTheme};
}

// The picture with the look that its ancestors give it, but at the corner, wherever it stands in its file.
Element frame(Element picture, const std::vector<const Element*>& ancestors) {
  std::erase_if(picture.attributes, [](const auto& entry) {
    return entry.first == "x" || entry.first == "y" || entry.first.starts_with("xmlns");
  });
  // From the innermost ancestor outwards, so that the outermost one ends up as the outermost
  // group.
  for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor) {
    Element group{"g", inheritedAttributes(**ancestor)};
    group.attributes.erase("transform");
    group.children.push_back(std::move(picture));
    picture = std::move(group);
  }
  return picture;
}

void planPicture(Plan& plan, Element picture, const std::vector<const Element*>& ancestors) {
  if (picture.name != "svg") return fail(plan, picture, "data-bake belongs on an <svg>");
  if (split(picture["data-bake"]).empty()) return fail(plan, picture, "data-bake names no path");
  // Nearest ancestor first: emplace does not overwrite, so the picture's own attribute wins, then
  // that of the closest ancestor. This must come before the themes and rows are read.
  for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor) {
    for (const char* name : {"data-folder", "data-theme", "data-each"}) {
      if ((*ancestor)->has(name)) picture.attributes.emplace(name, (**ancestor)[name]);
    }
  }
  const Element framed = frame(picture, ancestors);
  for (const std::string& theme : themesOf(plan, picture)) {
    // The theme is part of the base row, so the table itself may contain "{theme}".
    const auto rows = expandRows(picture["data-each"], {{"theme", theme}});
    if (!rows) return fail(plan, picture, "data-each is malformed");
    for (const Row& row : *rows) planVariant(plan, picture, framed, row);
  }
}

void planPicturesIn(Plan& plan, const Element& element, std::vector<const Element*>& ancestors) {
  // The search stops at a picture: a data-bake nested inside another is not planned on its own.
  if (element.has("data-bake")) return planPicture(plan, element, ancestors);
  ancestors.push_back(&element);
  for (const Element& child : element.children) planPicturesIn(plan, child, ancestors);
  ancestors.pop_back();
}

}  // namespace

void planPictures(Plan& plan) {
  // The plan's source must be an SVG of the content, for file() gives null for any other path.
  const SvgFile& file = *plan.content().drawings().file(plan.source());
  if (file.failure) return plan.fail(*file.failure);
  std::vector<const Element*> ancestors;
  planPicturesIn(plan, file.root, ancestors);
}

}  // namespace mv::bake
