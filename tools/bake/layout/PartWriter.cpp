/*
 * Turns an expanded layout into the text of its baked file, checking each field on the way. The
 * layout's own fields are handled first, its children are walked recursively, and animation keys
 * are sampled into a value for every frame. Methods return pieces of JSON text which their callers
 * join into lists and objects. The folder and the running length are shared by all parts of one
 * layout, so a writer serves a single layout. A field that does not fit is reported to the plan
 * and written as null.
 */
#include "tools/bake/layout/PartWriter.h"

#include <algorithm>
#include <map>

#include "tools/bake/Text.h"
#include "tools/bake/layout/FrameKeys.h"
#include "tools/bake/layout/Palette.h"

namespace mv::bake {
namespace {

// Each edge as a share of the parent's extent.
using Edges = std::map<std::string, double>;
// A position on the parent runs from -0.5 to 0.5 around its centre, while a size is a share of the
// whole extent.
const Edges kAcross{{"left", -0.5}, {"right", 0.5}};
const Edges kUpwards{{"bottom", -0.5}, {"top", 0.5}};
const Edges kExtents{{"full", 1}, {"half", 0.5}};

bool isOneOf(const std::string& name, std::string_view names) {
  // Compares whole words, so "scale" does not match "scaleX".
  return std::ranges::count(split(names), name) > 0;
}

bool isNumbers(const JsonValue& value, size_t count) {
  return value.IsArray() && value.Size() == count &&
         std::all_of(value.Begin(), value.End(), [](const JsonValue& item) { return item.IsNumber(); });
}

std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text;
}

std::string listOf(const std::vector<std::string>& items) { return "[" + joined(items) + "]"; }
std::string objectOf(const std::vector<std::string>& fields) { return "{" + joined(fields) + "}"; }
std::string field(const std::string& name, const std::string& value) { return '"' + name + "\":" + value; }

class PartWriter {
 public:
  PartWriter(Plan& plan, const std::string& theme) : plan_(plan), theme_(theme) {}

  std::string layout(const JsonValue& source) {
    // Looked up ahead of the loop because the children need the folder wherever it stands in the
    // source.
    if (const JsonValue* folder = member(source, "folder"); folder && folder->IsString()) {
      folder_ = std::string(folder->GetString()) + "/";
    }
    std::vector<std::string> fields;
    for (const auto& [key, value] : source.GetObject()) {
      const std::string name = key.GetString();
      if (name == "children") fields.push_back(field(name, parts(value)));
      if (name == "clips") fields.push_back(field(name, clips(value)));
      // Only ever raises the length, so a given length cannot cut off longer tracks or clips.
      if (name == "length" && value.IsInt()) length_ = std::max(length_, value.GetInt());
      if (!isOneOf(name, "bake folder children clips length")) bad(name, value);
    }
    // Goes last, when children and clips have had their say in the length.
    fields.push_back(field("length", std::to_string(length_)));
    return objectOf(fields);
  }

 private:
  std::string parts(const JsonValue& sources) {
    std::vector<std::string> written;
    for (const JsonValue& source : sources.GetArray()) {
      std::vector<std::string> fields;
      for (const auto& [name, value] : source.GetObject()) {
        fields.push_back(field(name.GetString(), partField(name.GetString(), value)));
      }
      written.push_back(objectOf(fields));
    }
    return listOf(written);
  }

  std::string partField(const std::string& name, const JsonValue& value) {
    if (name == "children") return parts(value);
    // Keys that are not an object fall through to the checks below, where no group accepts them.
    if (name == "keys" && value.IsObject()) return tracks(value);
    if (name == "at") return measures(name, value, kAcross, kUpwards);
    if (name == "size") return measures(name, value, kExtents, kExtents);
    if (name == "scale") return numbers(name, value, 2);
    if (name == "anchor") return numbers(name, value, 2);
    if (name == "slice") return numbers(name, value, 4);
    if (isOneOf(name, "sprite image button pressed disabled bitmapText")) return path(name, value);
    if (isOneOf(name, "panel color")) return color(name, value);
    const bool fits =
        (isOneOf(name, "tag z") && value.IsInt()) ||
        (isOneOf(name, "rotate opacity fontSize label") && value.IsNumber()) ||
        (isOneOf(name, "flipX flipY hidden touch") && value.IsBool()) ||
        (isOneOf(name, "name text") && value.IsString()) ||
        (name == "align" && value.IsString() && isOneOf(value.GetString(), "left centre right"));
    // What fits is copied as it stands; unknown names end up here too and are reported.
    return fits ? toText(value) : bad(name, value);
  }

  // A leading slash opts out of the layout's folder. With the folder "shop", "icon.png" becomes
  // "shop/icon.png", and "/image/a.png" becomes "image/a.png".
  std::string path(const std::string& name, const JsonValue& value) {
    if (!value.IsString()) return bad(name, value);
    const std::string given = value.GetString();
    return '"' + (given.starts_with('/') ? given.substr(1) : folder_ + given) + '"';
  }

  // Colours are written as plain decimal numbers, "#ff0000" as 16711680.
  std::string color(const std::string& name, const JsonValue& value) {
    const auto rgb = value.IsString() ? findColor(plan_.content(), theme_, value.GetString()) : std::nullopt;
    return rgb ? std::to_string(*rgb) : bad(name, value);
  }

  // One number stands for all of them.
  std::string numbers(const std::string& name, const JsonValue& value, size_t count) {
    if (value.IsNumber()) return listOf(std::vector(count, toText(value)));
    return isNumbers(value, count) ? toText(value) : bad(name, value);
  }

  std::string measures(const std::string& name, const JsonValue& pair, const Edges& x, const Edges& y) {
    if (!pair.IsArray() || pair.Size() != 2) return bad(name, pair);
    return listOf({measure(name, pair[0], x), measure(name, pair[1], y)});
  }

  // 12 becomes [0, 12], and "top-80" [0.5, -80].
  std::string measure(const std::string& name, const JsonValue& value, const Edges& edges) {
    if (value.IsNumber()) return listOf({"0", toText(value)});
    const std::string text = value.IsString() ? replaced(value.GetString(), " ", "") : "";
    // Without a sign the whole text is the edge's name and the distance is 0: "full" becomes [1,
    // 0].
    const size_t sign = std::min(text.find_first_of("+-"), text.size());
    const auto edge = edges.find(text.substr(0, sign));
    const auto distance = sign == text.size() ? 0 : toNumber(text.substr(sign + 1));
    if (edge == edges.end() || !distance) return bad(name, value);
    // The sign was cut off before the distance was parsed, so it is put back here.
    return listOf({fromNumber(edge->second), fromNumber(text[sign] == '-' ? -*distance : *distance)});
  }

  std::string tracks(const JsonValue& keys) {
    // Found before the loop so that it delays every track, including those listed ahead of it.
    const JsonValue* delay = member(keys, "delay");
    std::vector<std::string> fields;
    for (const auto& [key, value] : keys.GetObject()) {
      const std::string name = key.GetString();
      // A delay that is not a whole number does not pass here and is refused as an unknown track.
      if (name == "delay" && value.IsInt()) continue;
      if (!isOneOf(name, "x y rotate scale scaleX scaleY opacity show")) return bad(name, value);
      const std::string values = samples(name, value, delay && delay->IsInt() ? delay->GetInt() : 0);
      // A common scale is sampled once and written under both axes.
      for (const std::string& track : name == "scale" ? split("scaleX scaleY") : std::vector{name}) {
        fields.push_back(field(track, values));
      }
    }
    return objectOf(fields);
  }

  std::string samples(const std::string& track, const JsonValue& keys, int delay) {
    // Visibility jumps from key to key; the other tracks glide between theirs.
    const auto values = sampleFrames(keys, delay, track == "show");
    if (values.empty()) return bad(track, keys);
    // Counts from frame 0, so 11 values reach frame 10. The empty case has returned already, which
    // keeps the subtraction from wrapping around.
    length_ = std::max<int>(length_, values.size() - 1);
    std::vector<std::string> written;
    for (const double value : values) written.push_back(fromNumber(value));
    return listOf(written);
  }

  std::string clips(const JsonValue& clips) {
    if (!clips.IsObject()) return bad("clips", clips);
    for (const auto& [name, range] : clips.GetObject()) {
      // A clip is a pair of whole frame numbers, the first no later than the second. Equal ones
      // are allowed.
      const bool fits = isNumbers(range, 2) && range[0].IsInt() && range[1].IsInt();
      if (!fits || range[0].GetInt() > range[1].GetInt()) return bad(name.GetString(), range);
      length_ = std::max(length_, range[1].GetInt());
    }
    return toText(clips);
  }

  // Returning null keeps the surrounding text well formed, so the caller can go on and report
  // further mistakes in the same run.
  std::string bad(const std::string& name, const JsonValue& value) {
    plan_.fail("cannot make sense of " + field(name, " " + toText(value)));
    return "null";
  }

  Plan& plan_;
  // Only a reference, so the theme's name must outlive the writer.
  const std::string& theme_;
  std::string folder_;
  // The last frame that a track, a clip or the layout itself has asked for so far.
  int length_ = 0;
};

}  // namespace

std::string writeLayout(Plan& plan, const JsonValue& layout, const std::string& theme) {
  return PartWriter(plan, theme).layout(layout);
}

}  // namespace mv::bake
