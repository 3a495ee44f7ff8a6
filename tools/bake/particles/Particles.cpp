/*
 * Bakes particle effects into lists of emitters. Each effect is written once per path, or once per
 * theme where the path holds a theme placeholder. An emitter starts from the fields of its effect
 * and overrides them with its own; each field is then checked before it is written. Pictures and
 * colours are translated for the theme at hand, and the other fields are copied as they stand.
 */
#include "tools/bake/particles/Particles.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "tools/bake/Content.h"
#include "tools/bake/Text.h"
#include "tools/bake/particles/Fields.h"
#include "tools/bake/svg/Cascade.h"
#include "tools/bake/svg/Drawings.h"

namespace mv::bake {
namespace {

constexpr const char* kDefaultTheme = "meadow";
constexpr std::string_view kStockShapes =
    "dot glow puff puff-shaded ring star spark square shard drop streak flake";

using Fields = std::map<std::string, const JsonValue*>;

std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text;
}

std::optional<int> parseColor(std::string text) {
  // Doubles the digits of the short form: "#f80" becomes "#ff8800".
  if (text.size() == 4) text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  int rgb = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data() + 1, end, rgb, 16).ptr == end ? std::optional(rgb) : std::nullopt;
}

// Later fields replace earlier ones of the same name, which is how an emitter's own value beats
// the common one.
Fields withFieldsOf(const JsonValue& object, Fields fields = {}) {
  for (const auto& [name, value] : object.GetObject()) fields[name.GetString()] = &value;
  return fields;
}

// Writes effects in the colours and pictures of one theme.
class EffectWriter {
 public:
  EffectWriter(Plan& plan, std::string theme) : plan_(plan), theme_(std::move(theme)) {}

  std::string write(const JsonValue& effect) {
    Fields common = withFieldsOf(effect);
    // These two steer the baking and are not emitter fields, so the check would refuse them.
    common.erase("bake");
    common.erase("emitters");
    const JsonValue* listed = member(effect, "emitters");
    // An effect without a list is itself the only emitter.
    if (!listed) return "[" + writeEmitter(common) + "]";

    std::vector<std::string> emitters;
    for (const JsonValue* emitter : oneOrMany(*listed)) {
      // An emitter of the wrong type is reported and left out, while the others are still checked.
      if (!emitter->IsObject()) plan_.fail("an emitter must be an object");
      if (emitter->IsObject()) emitters.push_back(writeEmitter(withFieldsOf(*emitter, common)));
    }
    return "[" + joined(emitters) + "]";
  }

 private:
  std::string writeEmitter(const Fields& fields) {
    if (!fields.contains("count") && !fields.contains("rate"))
      plan_.fail("an emitter needs a count or a rate");
    std::vector<std::string> members;
    // An emitter that names no picture gets the stock dot.
    if (!fields.contains("picture")) members.push_back("\"picture\":" + picture("dot"));
    for (const auto& [name, value] : fields) {
      if (const Failure failure = checkEmitterField(name, *value)) {
        plan_.fail(*failure);
      } else {
        members.push_back(inQuotes(name) + ":" + writeValue(name, *value));
      }
    }
    return "{" + joined(members) + "}";
  }

  // Runs only after the field has passed its check, so the items of these three fields are known
  // to be texts. A lone one still becomes a list: "#ff0000" is written as [16711680].
  std::string writeValue(const std::string& name, const JsonValue& value) {
    if (name != "picture" && name != "color" && name != "endColor") return toText(value);
    std::vector<std::string> items;
    for (const JsonValue* item : oneOrMany(value)) {
      items.push_back(name == "picture" ? picture(item->GetString()) : color(item->GetString()));
    }
    return "[" + joined(items) + "]";
  }

  std::string picture(const std::string& name) {
    // A name with the file's ending is an asset path; anything else has to be one of the stock
    // shapes.
    if (name.ends_with(".png")) return inQuotes(replaced(name, "{theme}", theme_));
    if (std::ranges::count(split(kStockShapes), name) == 0) plan_.fail("no stock shape " + inQuotes(name));
    return inQuotes("image/particles/" + name + ".png");
  }

  std::string color(const std::string& name) {
    const auto rgb = parseColor(name.starts_with('#') ? name : variable(name));
    if (!rgb) plan_.fail("no colour " + inQuotes(name));
    // Zero merely fills the place of a colour that has been reported, so that the text can be
    // finished.
    return std::to_string(rgb.value_or(0));
  }

  std::string variable(const std::string& name) const {
    const Drawings& drawings = plan_.content().drawings();
    std::vector sheets{&drawings.sharedStyles()};
    // A theme without a stylesheet makes do with the shared one.
    if (const Stylesheet* themed = drawings.themeStyles(theme_)) sheets.push_back(themed);
    Cascade cascade(sheets);
    cascade.enter(theme_, "");
    // Spaces around the value would break the exact length that parseColor asks for.
    return trimmed(cascade.resolve("var(--" + name + ")"));
  }

  Plan& plan_;
  std::string theme_;
};

void planEffect(Plan& plan, const JsonValue& effect, const std::string& path) {
  // A path without the placeholder gets a single file, in the default theme's colours.
  if (!contains(path, "{theme}")) return plan.write(path, EffectWriter(plan, kDefaultTheme).write(effect));
  for (const std::string& theme : plan.content().themes()) {
    plan.write(replaced(path, "{theme}", theme), EffectWriter(plan, theme).write(effect));
  }
}

}  // namespace

void planParticles(Plan& plan) {
  const rapidjson::Document document = parseJson(plan);
  for (const JsonValue* effect : oneOrMany(document)) {
    const JsonValue* paths = member(*effect, "bake");
    // Stops at the first mistake of this kind, so later effects are not looked at.
    if (!paths) return plan.fail("\"bake\" must say where it goes");
    for (const JsonValue* path : oneOrMany(*paths)) {
      if (!path->IsString()) return plan.fail("\"bake\" must be a path or a list of paths");
      planEffect(plan, *effect, path->GetString());
    }
  }
}

}  // namespace mv::bake
