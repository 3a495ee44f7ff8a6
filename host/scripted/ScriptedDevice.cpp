/*
 * Writes each request down as a line of text, name first, and does nothing else with it. Only
 * `quit` also sets a flag, which stays set when the notes are taken.
 */
#include "host/scripted/ScriptedDevice.h"

#include <utility>

#include "engine/base/Format.h"

namespace mv {

// Hands the notes over and leaves an empty list, so each request is returned once.
std::vector<std::string> ScriptedDevice::takeCalls() { return std::exchange(calls_, {}); }

void ScriptedDevice::showInterstritial(int id, int seconds) {
  note(format("showInterstritial %d %d", id, seconds));
}

void ScriptedDevice::GASend(const std::string& category, const std::string& action) {
  note("GASend " + category + " " + action);
}

void ScriptedDevice::pushMessage(const std::string& text, int seconds) {
  note(format("pushMessage %s %d", text.c_str(), seconds));
}

std::string ScriptedDevice::getVersion() { return MV_VERSION; }

void ScriptedDevice::showMessageBox(const std::string& title, const std::string& text) {
  note("showMessageBox " + title + " " + text);
}

void ScriptedDevice::quit() {
  note("quit");
  hasQuit_ = true;
}

}  // namespace mv
