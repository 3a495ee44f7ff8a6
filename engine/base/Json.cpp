/*
 * Parses text into a rapidjson document and hands out handles that point at single values inside
 * it. A handle shares ownership of the whole document, so a member outlives the handle it was
 * taken from. Reads go through valueOf, which turns an absent handle into a JSON null, so the type
 * checks fail and the fallback comes back.
 */
#include "engine/base/Json.h"

#include <rapidjson/document.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace mv {
namespace {

// By itself the library takes 64 KiB for the smallest document, and many small ones are kept.
struct OwnedDocument {
  // The size of the pool's chunks: a text of 100 bytes gets chunks of 356, and the pool adds more
  // when one is full.
  explicit OwnedDocument(std::size_t textBytes) : pool(textBytes + 256) {}

  // Must stay above the document, which allocates from it and so has to be destroyed first.
  rapidjson::MemoryPoolAllocator<> pool;
  rapidjson::Document document{&pool};
};

const rapidjson::Value& valueOf(const std::shared_ptr<const void>& pointer) {
  static const rapidjson::Value null;
  return pointer ? *static_cast<const rapidjson::Value*>(pointer.get()) : null;
}

}  // namespace

Json Json::parse(std::string_view text) {
  auto owner = std::make_shared<OwnedDocument>(text.size());
  rapidjson::Document* document = &owner->document;
  // The copy supplies the closing zero that a string_view may lack. It may go after the call,
  // since this kind of parse copies strings into the pool.
  document->Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str());
  Json json;
  // The cast has to come before the type is lost to void, because valueOf reads the address back
  // as a Value.
  if (!document->HasParseError()) json.value_ = {owner, static_cast<rapidjson::Value*>(document)};
  return json;
}

Json Json::load(std::string_view path) {
  const auto text = files().readContent(path);
  if (!text) return {};
  Json json = parse(*text);
  // A file holding just `null` is well formed, so it gives a present handle and no report.
  if (!json) reportProblem("malformed JSON: " + std::string(path));
  return json;
}

Json Json::view(const void* inner) const {
  Json json;
  json.value_ = {value_, inner};
  return json;
}

bool Json::isObject() const { return valueOf(value_).IsObject(); }
bool Json::isArray() const { return valueOf(value_).IsArray(); }
bool Json::isText() const { return valueOf(value_).IsString(); }
bool Json::isNumber() const { return valueOf(value_).IsNumber(); }

// A linear search in which the first of several equal names wins.
Json Json::operator[](std::string_view member) const {
  if (!isObject()) return {};
  for (const auto& entry : valueOf(value_).GetObject()) {
    if (member == std::string_view(entry.name.GetString(), entry.name.GetStringLength())) {
      return view(&entry.value);
    }
  }
  return {};
}

Json Json::at(std::size_t index) const {
  if (!isArray() || index >= valueOf(value_).Size()) return {};
  return view(valueOf(value_).Begin() + index);
}

std::vector<Json> Json::items() const {
  std::vector<Json> list;
  if (!isArray()) return list;
  for (const auto& item : valueOf(value_).GetArray()) list.push_back(view(&item));
  return list;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
  std::vector<std::pair<std::string, Json>> list;
  if (!isObject()) return list;
  for (const auto& entry : valueOf(value_).GetObject()) {
    list.emplace_back(entry.name.GetString(), view(&entry.value));
  }
  return list;
}

std::string Json::text(std::string_view fallback) const {
  if (!isText()) return std::string(fallback);
  return {valueOf(value_).GetString(), valueOf(value_).GetStringLength()};
}

float Json::number(float fallback) const { return isNumber() ? valueOf(value_).GetFloat() : fallback; }

int Json::integer(int fallback) const {
  // Stricter than number(): 2.0 and 3000000000 are no ints and give the fallback here.
  return valueOf(value_).IsInt() ? valueOf(value_).GetInt() : fallback;
}

bool Json::boolean(bool fallback) const {
  return valueOf(value_).IsBool() ? valueOf(value_).GetBool() : fallback;
}

// Each coordinate falls back by itself: [5] with the fallback (1, 2) reads as (5, 2).
Vec2 Json::point(Vec2 fallback) const { return {at(0).number(fallback.x), at(1).number(fallback.y)}; }

}  // namespace mv
