// The part of GameDataManager that words things.
#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "core/util/QMLib.h"

namespace mv {
namespace {

constexpr std::size_t kLongestText = 1023;  // bytes

// The text is cut before the replacement, so a long `to` can push the result past the limit. The
// three-argument `textReplace` ends with a second pass that cuts again, and turning "<br>" into
// one character only shortens.
std::string replaceInHead(std::string_view text, std::string_view from, std::string_view to) {
  return QMLib::ReplaceString(QMLib::getHeadString(text, kLongestText), from, to);
}

}  // namespace

std::string GameDataManager::getLocaleText(TextId id) const {
  const tagDataLanguage* record = config().getLanguageDataByKey(id);
  return record ? localized(record->text) : std::string();
}

std::string GameDataManager::textReplace(TextId id, std::string_view from, std::string_view to) const {
  return textReplace(getLocaleText(id), from, to);
}

std::string GameDataManager::textReplace(std::string_view text, std::string_view from, std::string_view to) {
  // The second pass sees the inserted text too, so a "<br>" inside `to` also becomes a line break.
  return textReplace(replaceInHead(text, from, to));
}

std::string GameDataManager::textReplace(std::string_view text) { return replaceInHead(text, "<br>", "\n"); }

std::string GameDataManager::getShortName(std::string_view name, std::size_t bytes) {
  // The dots come on top of the limit: with 6 bytes allowed, a longer name can take 8.
  return std::string(QMLib::getHeadString(name, bytes)) + (name.size() > bytes ? ".." : "");
}

}  // namespace mv
