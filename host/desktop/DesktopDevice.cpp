/*
 * Answers the game's requests with what a desktop offers: the browser, the clipboard, a message
 * box, environment variables and the log.
 */
#include "host/desktop/DesktopDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace mv {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

// Only an absolute XDG_DATA_HOME counts; when it is unset, empty or relative, the folder is under
// HOME/.local/share.
std::string desktopDataFolder() {
  const std::string chosen = environment("XDG_DATA_HOME");
  return (chosen.starts_with('/') ? chosen : environment("HOME") + "/.local/share") + "/marblevane5";
}

// A link that was never set is empty, so it ends in the log line too.
void DesktopDevice::gotoLink(const std::string& url) {
  // The desktop would just as readily open a file or run a program.
  if (!url.starts_with("https://") && !url.starts_with("http://"))
    return logLine("no web page is set for this");
  if (SDL_OpenURL(url.c_str()) != 0) logLine("cannot open " + url + ": " + SDL_GetError());
}

void DesktopDevice::share(const std::string& sentence) {
  const bool copied = SDL_SetClipboardText(sentence.c_str()) == 0;
  logLine((copied ? "copied to the clipboard: " : "cannot copy to the clipboard: ") + sentence);
}

void DesktopDevice::GASend(const std::string& category, const std::string& action) {
  logLine("analytics: " + category + " " + action);
}

void DesktopDevice::pushMessage(const std::string& text, int seconds) {
  logLine(format("notification in %d s: %s", seconds, text.c_str()));
}

void DesktopDevice::loginFacebook() {
  const std::string path = files().writablePath(kTokenFile);
  std::string token;
  // Reads the first word only, which drops a trailing newline. A missing or blank file leaves the
  // token empty, and that is still reported, so the listener hears that the login failed.
  std::istringstream(files().read(path).value_or("")) >> token;
  if (token.empty()) logLine("cannot log in without an access token in " + path);
  reportFacebookToken(token);
}

std::string DesktopDevice::getVersion() { return MV_VERSION; }

std::string DesktopDevice::language() {
  // The first variable that yields a code decides, in this order. "zh_CN.UTF-8" is cut at the
  // underscore to "zh", and "C.UTF-8" becomes "C" and so "en".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = environment(variable);
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    if (!code.empty()) return code == "C" || code == "POSIX" ? "en" : code;
  }
  return "en";
}

void DesktopDevice::showMessageBox(const std::string& title, const std::string& text) {
  logLine(title + " " + text);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr);
}

}  // namespace mv
