#include "tests/support/FuzzTargets.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "core/config/ConfigFile.h"
#include "core/config/ConfigFormat.h"
#include "core/data/SavedRecord.h"
#include "core/social/ServerReplies.h"
#include "core/util/Numbers.h"
#include "core/util/QMLib.h"
#include "engine/base/Format.h"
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
  const auto isHarmful = [](const tagFBUser& user) {  // an id that makes a path, or a name of any length
    return user.id.find_first_of("/.?&|%") != user.id.npos || user.name.size() > kLongestName;
  };
  const auto paysForEver = [](const tagMail& mail) { return mail.id < 0 && mail.coin > 0; };
  return std::ranges::none_of(users, isHarmful) && std::ranges::none_of(mails, paysForEver) &&
         recordSurvivesSaving(replies::readRecord(bytes).value_or(""));
}

std::string asJsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += {'\\', c};
    } else if (static_cast<unsigned char>(c) < 0x20) {
      quoted += format("\\u%04x", c);
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

// The server's copy of the player's record replaces the progress here only when it is whole, and then
// exactly: any record that the program wrote is taken as it was, and whatever is taken reads back as it came.
bool ownRecordIsTakenOnlyWhole(std::string_view bytes) {
  SavedRecord sent;
  sent.load(bytes);
  const std::string text = sent.getSaveData();
  const auto taken = replies::readOwnRecord(R"({"msg": )" + asJsonString(text) + "}");
  if (taken != (sent.games.empty() ? std::nullopt : std::optional(text))) return false;

  const auto copy = replies::readOwnRecord(bytes);
  if (!copy || copy->empty()) return true;
  SavedRecord progress{{.watermelons = 5000}, {1}, {2}, {{"Stack", {"Stack", 9, 9, 0}}}};
  progress.load(*copy);
  return progress.getSaveData() == *copy;
}

// The identity, the friends and their count, and the chest's time, as the store may hold them, one a line.
bool storedSocialKeysAreReadSafely(std::string_view bytes) {
  const std::vector<std::string> lines = QMLib::ParseString(bytes, "\n");
  for (const std::string& line : lines) {
    // A name is kept only so long, so a line with a longer one reads back as its start.
    if (const auto player = readIdentity(line);
        player && (player->name.size() > kLongestName || !line.starts_with(identityText(*player))))
      return false;
    if (const auto user = readFriend(line)) {
      const auto again = readFriend(friendText(*user));
      if (!again || again->id != user->id || again->name != user->name || again->games != user->games ||
          user->name.size() > kLongestName)
        return false;
    }
    QMLib::toInteger(line);  // a time, as the chest reads it
  }
  const int count = saturate(QMLib::toInteger(lines.empty() ? "" : lines.front()));
  const std::set<std::string> unique(lines.begin(), lines.end());  // as a store's keys are
  const std::vector<std::string> keys(unique.begin(), unique.end());
  const std::vector<int> indices = friendIndices(keys, count);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] < 0 || indices[i] >= count || (i > 0 && indices[i] <= indices[i - 1])) return false;
    if (!unique.contains(format("%s%d", kFriendKeyStart, indices[i]))) return false;
  }
  return true;
}

// SDL keeps a message of each thread's last failure, made when it first fails: made here, before any input,
// it is no leak of one.
[[maybe_unused]] const bool kDecodingPrepared = (Bitmap::prepareDecoding(), SDL_ClearError(), true);

// Whatever the kind of picture, nothing is decoded past the limit or at any other size than the header gave,
// and no more is kept than fills its square box, in its shape. The quick reader stays within the limit, and
// what the general reader also reads, it reads the same.
bool pictureReadsAsTheGeneralReaderDoes(std::string_view bytes) {
  constexpr int kLongestSide = 512;
  constexpr Size kBox{32, 32};
  const auto size = Bitmap::decodedSize(bytes, kLongestSide, kBox);
  const auto kept = Bitmap::decode(bytes, kLongestSide, kBox);
  if (kept &&
      (!size || kept->size() != *size || kept->width() > kBox.width || kept->width() != kept->height()))
    return false;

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
    {"record", recordSurvivesSaving},          {"configuration", configurationIsReadInOrder},
    {"reply", replyYieldsNothingHarmful},      {"picture", pictureReadsAsTheGeneralReaderDoes},
    {"own-record", ownRecordIsTakenOnlyWhole}, {"stored-social", storedSocialKeysAreReadSafely},
};

}  // namespace mv
