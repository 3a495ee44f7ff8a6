/*
 * Streams one JSON object into a string buffer while the caller adds members. The constructor
 * opens the object with "ok" set to true, each public writer adds a key and its value, and
 * finish() closes the object and hands out the text. A failure is only remembered when it is
 * reported; finish() then replaces everything written with a short failed answer.
 */
#include "tools/drive/Answer.h"

#include "tools/drive/SceneSearch.h"

namespace mv {

Answer::Answer() {
  json_.StartObject();
  boolean("ok", true);
}

// Without a value the key is still written, with null, so a reader can tell it from an empty
// string.
void Answer::text(const char* name, const std::optional<std::string>& value) {
  json_.Key(name);
  if (value) return write(*value);
  json_.Null();
}

void Answer::texts(const char* name, const std::vector<std::string>& values) {
  json_.Key(name);
  json_.StartArray();
  for (const std::string& value : values) write(value);
  json_.EndArray();
}

void Answer::integer(const char* name, std::int64_t value) {
  json_.Key(name);
  json_.Int64(value);
}

void Answer::boolean(const char* name, bool value) {
  json_.Key(name);
  json_.Bool(value);
}

void Answer::tree(const char* name, const Node* root) {
  json_.Key(name);
  if (root) return write(*root);
  json_.Null();
}

void Answer::beginObject(const char* name) {
  json_.Key(name);
  json_.StartObject();
}

void Answer::fail(const std::string& reason) {
  if (!failed()) error_ = reason;
}

std::string Answer::finish() {
  if (failed()) {
    // Both resets are needed: the writer tracks its own nesting, so clearing only the text would
    // leave it inside whatever object or array was open.
    buffer_.Clear();
    json_.Reset(buffer_);
    json_.StartObject();
    boolean("ok", false);
    text("error", error_);
  }
  json_.EndObject();
  return buffer_.GetString();
}

void Answer::write(const std::string& text) {
  json_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void Answer::write(float number) {
  // JSON has no infinity or NaN. The writer would refuse such a number and leave the key without a
  // value.
  if (std::isfinite(number)) {
    // Three decimals hide float noise: 0.1f is about 0.1000000015 as a double, becomes 100 after
    // rounding, and is written as 0.1.
    json_.Double(std::round(number * 1000.0) / 1000);
  } else {
    json_.Null();
  }
}

void Answer::write(const Node& node) {
  json_.StartObject();
  text("kind", kindOf(node));
  integer("tag", node.tag());
  text("name", node.name());

  json_.Key("box");
  json_.StartArray();
  const Rect box = node.worldBox();
  for (const float side : {box.x, box.y, box.width, box.height}) write(side);
  json_.EndArray();

  boolean("visible", node.visible());
  integer("opacity", node.opacity());
  json_.Key("rotation");
  write(node.rotation());

  const NodeContent content = node.content();
  // These keys are left out when empty, unlike the ones above, which each node has.
  if (!content.picture.empty()) text("picture", content.picture);
  if (!content.text.empty()) text("text", content.text);
  if (!content.movement.empty()) text("movement", content.movement);

  json_.Key("children");
  json_.StartArray();
  for (const Node* child : node.children()) write(*child);
  json_.EndArray();
  json_.EndObject();
}

}  // namespace mv
