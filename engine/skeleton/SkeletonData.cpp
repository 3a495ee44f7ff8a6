/*
 * Turns an animation file into checked data, or into null and a reported problem. The pieces are
 * read first, because each pose refers to them by index and is checked against their count.
 * Drawing and playback index the result without further checks, so whatever they rely on has to be
 * enforced here.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SpriteFrames.h"

namespace mv {
namespace {

constexpr std::size_t kNumbersPerStamp = 8;

bool readPieces(const Json& json, SkeletonData& data) {
  // The frame lists go in before the loop below looks up names in them.
  for (const Json& sheet : json["sheets"].items())
    spriteFrames().add(sheet.text() + ".plist", sheet.text() + ".png");
  for (const Json& name : json["frames"].items()) {
    const SpriteFrame* frame = spriteFrames().find(name.text());
    Texture* sheet = frame ? textures().load(frame->sheet) : nullptr;
    // One missing picture fails the whole file, since skipping it would shift the index of every
    // later piece.
    if (!sheet) return false;
    data.pieces.push_back({sheet, frame->rect});
  }
  return true;
}

bool readPose(const Json& json, int pieceCount, SkeletonData::Pose& pose) {
  const std::vector<Json> numbers = json.items();
  // 16 numbers make two pictures and 17 are malformed. An empty pose passes and draws nothing.
  if (numbers.size() % kNumbersPerStamp != 0) return false;
  for (std::size_t at = 0; at < numbers.size(); at += kNumbersPerStamp) {
    // For the second picture `at` is 8, so `point(5)`, its offset, reads numbers 13 and 14.
    const auto point = [&](int first) {
      return Vec2(numbers[at + first].number(), numbers[at + first + 1].number());
    };
    const int piece = numbers[at].integer(-1);
    if (piece < 0 || piece >= pieceCount) return false;
    pose.push_back({piece, {point(1), point(3), point(5)}, std::clamp(numbers[at + 7].integer(), 0, 255)});
  }
  return true;
}

bool readMovements(const Json& json, SkeletonData& data) {
  for (const Json& entry : json["movements"].items()) {
    SkeletonData::Movement movement{entry["name"].text(), entry["loop"].boolean()};
    for (const Json& pose : entry["poses"].items()) {
      if (!readPose(pose, std::ssize(data.pieces), movement.poses.emplace_back())) return false;
    }
    // A looping movement wraps at its pose count minus one, which would be zero for a single pose.
    if (movement.poses.size() < 2) return false;
    data.movements.push_back(std::move(movement));
  }
  return !data.movements.empty();
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& file) {
  const Json json = Json::load(file);
  if (!json) return nullptr;
  const Json box = json["box"];
  SkeletonData data{json["name"].text(),
                    {box.at(0).number(), box.at(1).number(), box.at(2).number(), box.at(3).number()}};
  if (data.box.width > 0 && data.box.height > 0 && readPieces(json, data) && readMovements(json, data)) {
    return std::make_shared<SkeletonData>(std::move(data));
  }
  reportProblem("malformed animation " + file);
  return nullptr;
}

}  // namespace mv
