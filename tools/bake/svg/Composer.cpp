/*
 * Writes one drawing out as SVG markup that stands alone: repeats are expanded, gaps and variables
 * are filled, class rules become style attributes, and each use element becomes a copy of its
 * target. The walk goes from `repeated` through `single` to `children` and round again, with one
 * cascade level for each element on the way down. Gradients, clip paths and the like are composed
 * at the point that refers to them, because their variables take the values seen there. Mistakes
 * go to the plan, and after the first no more elements are composed.
 */
#include "tools/bake/svg/Composer.h"

#include <algorithm>
#include <set>

#include "tools/bake/Content.h"
#include "tools/bake/Text.h"
#include "tools/bake/svg/Cascade.h"
#include "tools/bake/svg/Drawings.h"

namespace mv::bake {
namespace {

constexpr size_t kDeepest = 100;  // any deeper, and a drawing uses itself
constexpr std::string_view kUrl = "url(#";

// These show nothing where they stand, and are copied to wherever they are referred to.
const std::set<std::string> kDefinitions{"clipPath", "defs",    "filter",         "linearGradient", "marker",
                                         "mask",     "pattern", "radialGradient", "style",          "symbol"};

// Removes the attribute, so that it is not written out as well.
std::string take(Attributes& attributes, const std::string& name, const std::string& otherwise = "") {
  const auto taken = attributes.extract(name);
  return taken ? taken.mapped() : otherwise;
}

class Composer {
 public:
  Composer(Plan& plan, std::vector<const Stylesheet*> sheets)
      : plan_(plan), drawings_(plan.content().drawings()), cascade_(std::move(sheets)) {}

  std::string document(const std::string& path, const Element& element, const Row& row) {
    const Place place{path, row};
    const std::string style = cascade_.enter(row.at("theme"), "");
    // The body comes first: composing it fills definitions_ and brings in the sheets of other
    // files, whose remaining rules go into the CSS below.
    const std::string body = single(element, place);
    const Attributes font{{"font-family", "Quicksand, WenQuanYi Micro Hei"}, {"font-weight", "bold"}};
    Attributes root = font;
    root.insert({{"class", row.at("theme")}, {"style", cascade_.resolve(style)}});
    const std::string css = escapedXml(cascade_.resolve(cascade_.otherRules()));
    checkVariables(element, place);
    return toMarkup("style", {}, css) + toMarkup("defs", font, definitions_) + toMarkup("g", root, body);
  }

 private:
  // `path` is the file from which an element's references are looked up. Both members are
  // references, so the path and the row must outlive the walk below them.
  struct Place {
    const std::string& path;
    const Row& row;
    bool inClipPath = false;
  };

  std::string children(const Element& parent, const Place& place) {
    const bool inClipPath = parent.name == "clipPath";
    std::string markup;
    for (const Element& child : parent.children) {
      if (!kDefinitions.contains(child.name)) markup += repeated(child, {place.path, place.row, inClipPath});
    }
    return markup;
  }

  std::string repeated(const Element& element, const Place& place) {
    if (!element.has("data-each") || element.has("data-bake")) return single(element, place);
    const auto rows = expandRows(element["data-each"], place.row);
    if (!rows) return fail(element, place, "data-each is malformed");
    std::string markup;
    // Not `repeated`, which would expand the same element again without end.
    for (const Row& row : *rows) markup += single(element, {place.path, row, place.inClipPath});
    return markup;
  }

  std::string single(const Element& element, const Place& place) {
    if (element.name.empty()) return escapedXml(filledIn(element.text, place.row));
    // The early returns all come before `enter`, so that each level entered is also left.
    if (plan_.failure() || !isInTheme(element, place)) return {};
    if (cascade_.depth() > kDeepest) return fail(element, place, "a drawing uses itself");
    Attributes attributes = enter(element, place);
    const std::string markup = element.name == "use"
                                   ? used(element, std::move(attributes), place)
                                   : toMarkup(element.name, attributes, children(element, place));
    cascade_.leave();
    return markup;
  }

  bool isInTheme(const Element& element, const Place& place) {
    if (!element.has("data-only")) return true;
    const std::vector<std::string> themes = split(element["data-only"]);
    for (const std::string& theme : themes) {
      // Checks every theme that is named, so a misspelt one is found whichever theme is being
      // baked.
      if (!drawings_.themeStyles(theme)) fail(element, place, "there is no theme " + inQuotes(theme));
    }
    return std::ranges::count(themes, place.row.at("theme")) > 0;
  }

  // Goes down into the element and gives its finished attributes.
  Attributes enter(const Element& element, const Place& place) {
    const std::string style =
        cascade_.enter(filledIn(element["class"], place.row), filledIn(element["style"], place.row));
    Attributes attributes = element.attributes;
    std::erase_if(attributes, [](const auto& entry) { return entry.first.starts_with("data-"); });
    attributes.erase("style");
    if (!style.empty()) attributes["style"] = style;
    for (auto& [name, value] : attributes) {
      // Gaps are filled before variables, as a gap may be part of a variable's name. A brace that
      // is left after both is a gap without a value.
      value = cascade_.resolve(filledIn(std::move(value), place.row));
      checkVariables(element, place);
      if (contains(value, "{")) fail(element, place, "nothing fills the gap in " + inQuotes(value));
      value = withDefinitions(std::move(value), element, place);
      // A gradient may take its stops from another by href. That one is copied too, and the
      // reference follows the copy.
      if (name == "href" && element.name != "use") value = '#' + define(value, element, place);
    }
    return attributes;
  }

  std::string used(const Element& use, Attributes attributes, const Place& place) {
    const std::optional<Drawing> drawing = find(take(attributes, "href"), use, place);
    if (!drawing) return {};
    const std::string x = take(attributes, "x", "0");
    const std::string y = take(attributes, "y", "0");
    // SVG applies x and y inside the element's own transform, so they go last: rotate(90) with x
    // at 5 gives "rotate(90) translate(5 0)".
    if (x != "0" || y != "0") attributes["transform"] += " translate(" + x + ' ' + y + ')';
    Element copy = instantiate(*drawing->element, attributes);
    const Place there{drawing->file->path, place.row, place.inClipPath};
    // The transform moves to the shape itself, in front of the shape's own, so that it still acts
    // outermost.
    if (place.inClipPath) {
      // A clip path takes shapes but no groups.
      if (attributes.contains("transform"))
        copy.attributes["transform"].insert(0, attributes["transform"] + ' ');
      return repeated(copy, there);
    }
    // In its own file the target would inherit fill, font and the like from the root, so a group
    // with the root's attributes goes around it.
    if (there.path != place.path) {
      Element wrapper{"g", inheritedAttributes(drawing->file->root)};
      wrapper.children.push_back(std::move(copy));
      return toMarkup("g", attributes, single(wrapper, there));
    }
    return toMarkup("g", attributes, repeated(copy, there));
  }

  // What a <use> shows of its target. A target with a view box of its own takes the size from the <use>.
  static Element instantiate(Element target, Attributes& use) {
    const std::vector<std::string> viewBox = split(target["viewBox"], " ,");
    // A symbol is not drawn by itself. With a view box it has to scale, which a group cannot do.
    if (target.name == "symbol") target.name = viewBox.empty() ? "g" : "svg";
    if (target.name != "svg") return target;
    // A view box of "0 0 40 20" and a width of 80 on the use give 80 by 20. The target's own size,
    // if it has one, counts before that of its view box.
    if (viewBox.size() == 4) target.attributes.insert({{"width", viewBox[2]}, {"height", viewBox[3]}});
    for (const char* side : {"width", "height"}) {
      if (use.contains(side)) target.attributes[side] = take(use, side);
    }
    return target;
  }

  std::string withDefinitions(std::string value, const Element& element, const Place& place) {
    for (size_t url = value.find(kUrl); url != value.npos; url = value.find(kUrl, url + 1)) {
      const size_t start = url + kUrl.size();
      const size_t length = value.find(')', start) - start;
      value.replace(start, length, define('#' + value.substr(start, length), element, place));
    }
    return value;
  }

  // Copies a gradient, clip path or the like as it looks from here, and gives the copy's id.
  std::string define(const std::string& reference, const Element& element, const Place& place) {
    const std::optional<Drawing> drawing = find(reference, element, place);
    if (!drawing) return {};
    Element copy = *drawing->element;
    // The id stays out of the markup that serves as key, so copies that come out alike share one
    // definition, while the same gradient under other variables gets a second one.
    copy.attributes.erase("id");
    std::string markup = single(copy, {drawing->file->path, place.row});
    const auto [entry, isNew] =
        definitionIds_.emplace(markup, "copy-" + std::to_string(definitionIds_.size()));
    // The id goes in right after the element's name, for a mask at 1 + 4 = 5. Markup is empty when
    // the target belongs to another theme, and then nothing is stored.
    if (isNew && !markup.empty())
      definitions_ += markup.insert(1 + copy.name.size(), " id=" + inQuotes(entry->second));
    return entry->second;
  }

  std::optional<Drawing> find(const std::string& reference, const Element& element, const Place& place) {
    const auto drawing =
        reference.starts_with('#') ? drawings_.find(reference.substr(1), place.path) : std::nullopt;
    if (!drawing) fail(element, place, "there is no drawing " + inQuotes(reference));
    // The rules of the target's file must be in the cascade before the target is entered.
    if (drawing) cascade_.include(drawing->file->styles);
    return drawing;
  }

  // The cascade keeps only the name of an unknown variable, so this is asked soon after resolving,
  // while the element and its line are at hand.
  void checkVariables(const Element& element, const Place& place) {
    if (const auto& name = cascade_.unknownVariable())
      fail(element, place, "the variable " + *name + " has no value");
  }

  // Gives an empty string, so that a caller can return it as its markup. The file is named only if
  // it is not the plan's source.
  std::string fail(const Element& element, const Place& place, const std::string& reason) {
    const std::string file = place.path == plan_.source() ? "" : place.path + ", ";
    plan_.fail(element.line == 0 ? reason : file + "line " + std::to_string(element.line) + ": " + reason);
    return {};
  }

  Plan& plan_;
  const Drawings& drawings_;
  Cascade cascade_;
  std::string definitions_;
  std::map<std::string, std::string> definitionIds_;  // by markup
};

}  // namespace

std::string compose(Plan& plan, const std::string& path, const Element& element, const Row& row) {
  // Static, because the cascade holds only pointers to its sheets.
  static const Stylesheet none;
  const Drawings& drawings = plan.content().drawings();
  const std::string& theme = row.at("theme");
  const Stylesheet* themeStyles = drawings.themeStyles(theme);
  if (!themeStyles && theme != kDefaultTheme) plan.fail("there is no theme " + inQuotes(theme));
  const SvgFile* file = drawings.file(path);
  // Weakest first. The drawing's own sheet, or the empty one, must be last, as the cascade puts
  // those of other files just before it.
  Composer composer(
      plan, {&drawings.sharedStyles(), themeStyles ? themeStyles : &none, file ? &file->styles : &none});
  return composer.document(path, element, row);
}

// Keeps what matters to the children of a root, such as fill or class, and drops its size,
// position, id and bake attributes, which would be wrong on the group that `used` makes.
Attributes inheritedAttributes(const Element& element) {
  static const std::set<std::string> kOwn{"height", "id", "preserveAspectRatio", "viewBox", "width",
                                          "x",      "y"};
  Attributes attributes = element.attributes;
  std::erase_if(attributes, [](const auto& entry) {
    return kOwn.contains(entry.first) || entry.first.starts_with("xmlns") || entry.first.starts_with("data-");
  });
  return attributes;
}

}  // namespace mv::bake
