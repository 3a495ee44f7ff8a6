/*
 * Turns a source of skeletal animations into jobs, one for each "bake" path, theme and row of
 * "each". Planning reads the rig and composes the SVG of every drawing that a part may show;
 * working out the poses and rendering wait for the job. The job holds a copy of the whole
 * animation, since the plan is gone when it runs.
 */
#include "tools/bake/animation/Animations.h"

#include "tools/bake/Content.h"
#include "tools/bake/Files.h"
#include "tools/bake/Text.h"
#include "tools/bake/animation/Export.h"
#include "tools/bake/svg/Composer.h"
#include "tools/bake/svg/Drawings.h"

namespace mv::bake {
namespace {

// The part's own drawing and those that "draw" tracks swap in, over all movements. The exporter
// looks markups up by part and drawing, so an id left out here would not be found there.
std::set<std::string> drawingsOf(const Rig& rig, const Part& part) {
  std::set<std::string> ids{part.drawing};
  for (const Movement& movement : rig.movements) {
    const auto tracks = movement.keys.find(part.name);
    if (tracks == movement.keys.end() || !tracks->second.contains("draw")) continue;
    for (const std::string& id : tracks->second.at("draw").drawings()) ids.insert(id);
  }
  // An empty id stands for showing nothing.
  ids.erase("");
  return ids;
}

Element wrapped(Element inner, Attributes attributes) {
  Element group{"g", std::move(attributes)};
  group.children.push_back(std::move(inner));
  return group;
}

// The drawing in the classes and styles of the part and its ancestors.
std::string markupOf(Plan& plan, const Rig& rig, const Part& part, const std::string& id, const Row& row) {
  Element element{"use", {{"href", '#' + id}}};
  // Wraps from the inside out: a hand on an arm ends up as arm group, hand group, drawing, so
  // styles inherit as if the parts were nested. Parts without class or style need no group.
  for (const Part* outer = &part; outer; outer = rig.part(outer->parent)) {
    if (outer->classes.empty() && outer->style.empty()) continue;
    element = wrapped(std::move(element), {{"class", outer->classes}, {"style", outer->style}});
  }
  const std::string art = folderOf(plan.source()) + stemOf(plan.source()) + ".svg";
  if (const SvgFile* file = plan.content().drawings().file(art)) {
    if (file->failure) plan.fail(art + ": " + *file->failure);
    // The root's attributes go outermost, so that those of the parts override them.
    element = wrapped(std::move(element), inheritedAttributes(file->root));
  }
  return compose(plan, art, element, row);
}

void planVariant(Plan& plan, Animation animation, const Row& row, std::string recipe) {
  // The name may fall back to the path's stem, so the path is filled in first.
  animation.path = filledIn(animation.path, row);
  animation.name = animation.name.empty() ? stemOf(animation.path) : filledIn(animation.name, row);
  for (const Part& part : animation.rig.parts) {
    for (const std::string& id : drawingsOf(animation.rig, part)) {
      // The markup is kept for the exporter and also joins the recipe, so a changed drawing runs
      // the job again.
      recipe += animation.markups[{part.name, id}] = markupOf(plan, animation.rig, part, id, row);
    }
  }
  plan.add({outputsOf(animation), recipe,
            [animation](const auto& files) { return exportAnimation(animation, files); }});
}

// The text of every rig that the source could name.
std::string rigsInReach(const Plan& plan) {
  std::string texts;
  // These are the folders where a rig is looked up. Taking all their rigs saves following
  // references, at the price of a needless run when an unrelated one changes.
  for (const std::string& folder : {folderOf(plan.source()), std::string("parts/")}) {
    for (const std::string& path : plan.content().list(folder, ".rig.json"))
      texts += *plan.content().find(path);
  }
  return texts;
}

void planAnimation(Plan& plan, const JsonValue& json) {
  Fields fields(plan, json, "animation");
  // Holds four numbers even if the member is malformed, so the indexing below stays in range.
  const std::vector<double> box = fields.numbers("box", {0, 0, 0, 0});
  Animation animation{"",
                      fields.text("name"),
                      {box[0], box[1], box[2], box[3]},
                      fields.count("sheets"),
                      readRig(plan, fields)};
  const std::string table = fields.text("each");
  if (animation.box.width <= 0 || animation.box.height <= 0) fields.fail("it needs a \"box\" with a size");
  if (animation.rig.movements.empty()) fields.fail("it needs \"movements\"");
  if (fields.list("bake").empty()) fields.fail("\"bake\" must say where it goes");
  for (const JsonValue* path : fields.list("bake")) {
    animation.path = path->IsString() ? path->GetString() : "";
    if (!animation.path.ends_with(".ExportJson")) fields.fail("its path must end in .ExportJson");
    // The checks above only record a failure. This keeps a bad box or path from being planned.
    if (plan.failure()) return;
    const bool themed = contains(animation.path, "{theme}");
    // Without "{theme}" in the path all themes would write the same output, so one is enough.
    for (const std::string& theme : themed ? plan.content().themes() : std::vector{kDefaultTheme}) {
      const auto rows = expandRows(table, {{"theme", theme}});
      if (!rows) return fields.fail("\"each\" is malformed");
      for (const Row& row : *rows) planVariant(plan, animation, row, toText(json) + rigsInReach(plan));
    }
  }
}

}  // namespace

void planAnimations(Plan& plan) {
  const rapidjson::Document json = parseJson(plan);
  for (const JsonValue* animation : oneOrMany(json)) planAnimation(plan, *animation);
}

void checkRig(Plan& plan) {
  const rapidjson::Document json = parseJson(plan);
  Fields fields(plan, json, "rig");
  readRig(plan, fields);
}

}  // namespace mv::bake
