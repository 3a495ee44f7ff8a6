#include "tests/support/FuzzTargets.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "core/config/ConfigFile.h"
#include "core/config/ConfigFormat.h"
#include "core/data/SavedRecord.h"
#include "core/social/ServerReplies.h"
#include "engine/render/PngReader.h"
#include "engine/render/Surface.h"

namespace mv {
namespace {

// Whatever was read is written as a whole record, which reads back the same.
bool recordSurvivesSaving(std::string_view bytes) {
  SavedRecord first;
  first.load(bytes);
  const std::string text = first.getSaveData();
  SavedRecord second;
  second.load(text);
  GameRecords asFriend;
  loadGameDataOnly(bytes, asFriend);
  return (first.games.empty() || SavedRecord::isWhole(text)) && second == first && totalScore(asFriend) >= 0;
}

// A table is begun only after the one before it is full.
bool configurationIsReadInOrder(std::string_view bytes) {
  using namespace config_format;
  const ConfigFile file = ConfigFile::parse(bytes);
  return (file.texts.empty() || file.games.size() == kGameCount) &&
         (file.colors.empty() || file.texts.size() == kTextCount) &&
         (file.themes.empty() || file.colors.size() == kColorCount);
}

bool replyYieldsNothingHarmful(std::string_view bytes) {
  std::vector<tagFBUser> users = replies::readFriends(bytes).value_or(std::vector<tagFBUser>{});
  if (const auto profile = replies::readProfile(bytes)) users.push_back(*profile);
  const std::vector<tagMail> mails = replies::readMails(bytes).value_or(std::vector<tagMail>{});
  const auto isPath = [](const tagFBUser& user) { return user.id.find_first_of("/.?&|%") != user.id.npos; };
  const auto paysForEver = [](const tagMail& mail) { return mail.id < 0 && mail.coin > 0; };
  return std::ranges::none_of(users, isPath) && std::ranges::none_of(mails, paysForEver) &&
         recordSurvivesSaving(replies::readRecord(bytes).value_or(""));
}

// The quick reader stays within the limit, and what the general reader also reads, it reads the same.
bool pictureReadsAsTheGeneralReaderDoes(std::string_view bytes) {
  constexpr int kLongestSide = 512;
  const auto quick = readPlainPng(bytes, kLongestSide);
  if (!quick) return true;
  if (quick->width() > kLongestSide || quick->height() > kLongestSide) return false;
  Bitmap::prepareDecoding();
  const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!surface) return true;
  const Bitmap general = toBitmap(surface);
  return general.size() == quick->size() &&
         std::memcmp(general.data(), quick->data(), general.width() * general.height() * sizeof(Pixel)) == 0;
}

}  // namespace

const FuzzTarget kFuzzTargets[] = {
    {"record", recordSurvivesSaving},
    {"configuration", configurationIsReadInOrder},
    {"reply", replyYieldsNothingHarmful},
    {"picture", pictureReadsAsTheGeneralReaderDoes},
};

}  // namespace mv
