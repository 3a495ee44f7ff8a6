/*
 * Reads a rig from JSON: its parts, the rigs that these bring in, and its movements. Parts come
 * first, because movements look up their keys by part name and may build on movements that came
 * with another rig. Each rig brought in gets a reader of its own, and its content is copied over
 * under prefixed names. Most failures are only recorded in the plan while reading goes on, so the
 * result counts only if the plan has not failed.
 */
#include "tools/bake/animation/Rig.h"

#include <algorithm>

#include "tools/bake/Content.h"
#include "tools/bake/Files.h"
#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

constexpr int kDeepestRig = 8;           // any deeper, and a rig brings itself in
constexpr double kLongestMovement = 60;  // s

// Besides "ease", readTracks asks for just these names, so any other property in the keys fails as
// unknown.
constexpr std::pair<const char*, Track::Kind> kProperties[] = {
    {"x", Track::Kind::Gliding},       {"y", Track::Kind::Gliding},      {"rotate", Track::Kind::Gliding},
    {"scale", Track::Kind::Gliding},   {"scaleX", Track::Kind::Gliding}, {"scaleY", Track::Kind::Gliding},
    {"opacity", Track::Kind::Gliding}, {"show", Track::Kind::Stepping},  {"draw", Track::Kind::Drawing},
};

class RigReader {
 public:
  RigReader(Plan& plan, int depth) : plan_(plan), depth_(depth) {}

  Rig read(Fields& source) {
    for (const JsonValue* part : source.list("parts")) readPart(*part);
    // Waits for the whole list, so a part may name a parent that comes after it.
    for (const Part& part : rig_.parts) checkAncestors(part);
    for (const JsonValue* movement : source.list("movements")) readMovement(*movement);
    return rig_;
  }

 private:
  void readPart(const JsonValue& json) {
    Fields fields(plan_, json, "part");
    const Part part{
        .name = fields.text("name"),
        .parent = fields.text("parent"),
        .drawing = fields.text("draw"),
        .classes = fields.text("class"),
        .style = fields.text("style"),
        .place = Matrix::placing(fields.point("at"), fields.number("rotate", 0), fields.factor("scale")),
        .pivot = fields.point("pivot"),
        .opacity = fields.number("opacity", 1),
        .hidden = fields.flag("hidden", false),
        .copies = readCopies(fields)};
    // The part is not in the list yet, so a match is an earlier one, possibly from a rig brought
    // in.
    if (part.name.empty() || rig_.part(part.name)) fields.fail("it needs a name of its own");
    // Added ahead of the rig that it brings in, which puts its drawing behind theirs, as the order
    // of parts is the order of layers.
    rig_.parts.push_back(part);
    if (fields.any("rig")) bringIn(fields.text("rig"), part.name);
  }

  Copies readCopies(Fields& part) {
    Copies copies{part.count("copies"), part.point("around")};
    if (const JsonValue* json = part.any("each")) {
      Fields each(plan_, *json, "\"each\" of " + inQuotes(part.text("name")));
      copies.at = each.point("at");
      copies.rotate = each.number("rotate", 0);
      copies.scale = each.factor("scale");
      copies.delay = each.number("delay", 0);
      if (copies.delay < 0) each.fail("a delay cannot be negative");
    }
    return copies;
  }

  void bringIn(const std::string& name, const std::string& holder) {
    // The source's own rig has depth 0, and up to eight levels may follow. Without the limit, a
    // rig that names itself would be read forever.
    if (depth_ == kDeepestRig) return plan_.fail("the rig " + inQuotes(name) + " brings itself in");
    const std::string file = name + ".rig.json";
    // A rig beside the plan's source wins over one in parts/. This folder also serves rigs named
    // by other rigs, wherever those lie.
    const std::string beside = folderOf(plan_.source()) + file;
    const rapidjson::Document json =
        parseJson(plan_, plan_.content().find(beside) ? beside : "parts/" + file);
    Fields fields(plan_, json, file);
    const Rig other = RigReader(plan_, depth_ + 1).read(fields);
    const std::string prefix = holder + '.';
    for (Part part : other.parts) {
      part.name = prefix + part.name;
      // Under the holder "arm", the part "hand" becomes "arm.hand". Parts without a parent hang on
      // the holder, so the whole rig moves with it.
      part.parent = part.parent.empty() ? holder : prefix + part.parent;
      rig_.parts.push_back(part);
    }
    for (const Movement& movement : other.movements) {
      // Only a model: it plays in this rig only if a movement is "like" it, by a name such as
      // "arm.wave". Models that the other rig took from deeper rigs do not come along by
      // themselves.
      Movement& model = models_[prefix + movement.name] = {"", movement.length, movement.loops};
      for (const auto& [part, tracks] : movement.keys) model.keys[prefix + part] = tracks;
    }
  }

  void checkAncestors(const Part& part) {
    size_t generations = 0;
    for (const Part* child = &part; !child->parent.empty(); child = rig_.part(child->parent)) {
      if (!rig_.part(child->parent)) return plan_.fail("there is no parent " + inQuotes(child->parent));
      // A walk without a circle cannot take more steps than there are parts, so a higher count
      // proves one.
      if (++generations > rig_.parts.size())
        return plan_.fail(inQuotes(child->name) + " is its own ancestor");
    }
  }

  void readMovement(const JsonValue& json) {
    Fields fields(plan_, json, "movement");
    // Starts from the models, so length and loop keep their values from there unless given here.
    Movement movement = modelOf(fields);
    movement.name = fields.text("name");
    movement.length = fields.number("length", movement.length);
    movement.loops = fields.flag("loop", movement.loops);
    if (movement.name.empty()) fields.fail("it needs a name");
    if (movement.length <= 0 || movement.length > kLongestMovement)
      fields.fail("its length must be above 0, up to 60");
    const std::string ease = fields.text("ease", "smooth");
    if (const JsonValue* keys = fields.any("keys")) {
      Fields byPart(plan_, *keys, "the keys of " + inQuotes(movement.name));
      // Asking for every part by name leaves keys for an unknown part unasked, and `byPart` then
      // fails them.
      for (const Part& part : rig_.parts) {
        if (const JsonValue* tracks = byPart.any(part.name.c_str()))
          readTracks(*tracks, ease, part.name, movement);
      }
    }
    // Stored as a model only now, so "like" can look back but never in a circle.
    rig_.movements.push_back(models_[movement.name] = movement);
  }

  // What the movement is "like". Of several, the first gives the length and later tracks win.
  Movement modelOf(Fields& fields) {
    Movement merged;
    for (const JsonValue* name : fields.list("like")) {
      const auto model = models_.find(name->IsString() ? name->GetString() : "");
      if (model == models_.end()) {
        fields.fail("there is no earlier movement " + toText(*name));
        break;
      }
      if (merged.keys.empty()) merged = model->second;
      for (const auto& [part, tracks] : model->second.keys) {
        // Merges property by property: if one model moves and turns an arm and a later one only
        // turns it, the arm keeps the first's moving and takes the later turning.
        for (const auto& [property, track] : tracks) merged.keys[part][property] = track;
      }
    }
    return merged;
  }

  void readTracks(const JsonValue& json, const std::string& movementEase, const std::string& part,
                  Movement& movement) {
    Fields fields(plan_, json, inQuotes(part) + " in " + inQuotes(movement.name));
    const std::string ease = fields.text("ease", movementEase);
    for (const auto& [property, kind] : kProperties) {
      const JsonValue* keys = fields.any(property);
      // The indexing happens only if there are keys. A property without them keeps its track from
      // a model, or has none, and the poses then use the part's own or a neutral value.
      const Failure failure =
          keys ? movement.keys[part][property].read(*keys, kind, movement.length, ease) : Failure();
      if (failure) fields.fail(property + (": " + *failure));
    }
  }

  Plan& plan_;
  int depth_;
  Rig rig_;
  std::map<std::string, Movement> models_;  // what "like" may name
};

}  // namespace

// Null if no part has the name, which ends a walk up the parents. The pointer goes stale when
// `parts` grows.
const Part* Rig::part(const std::string& name) const {
  const auto found = std::ranges::find(parts, name, &Part::name);
  return found == parts.end() ? nullptr : &*found;
}

Rig readRig(Plan& plan, Fields& source) { return RigReader(plan, 0).read(source); }

}  // namespace mv::bake
