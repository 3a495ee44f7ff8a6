// Scripted play: one command a line in, one line of JSON out. See docs/drive.md.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>

#include "engine/base/Log.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Words.h"

namespace mv {
namespace {

constexpr const char* kUsage =
    "usage: drive [--screen 640x1136] [--seed 1] [--time EPOCH] [--lang en|cn] [--theme KEY] [--data DIR] "
    "[--set KEY=VALUE]... [--server http://HOST:PORT]";
constexpr int kLongestSide = 8192;  // px

bool readScreen(std::string value, Size& screen) {
  std::ranges::replace(value, 'x', ' ');
  Words words(value);
  const int width = words.count();
  const int height = words.count();
  screen = {width, height};
  return words.wellFormed() && std::min(width, height) > 0 && std::max(width, height) <= kLongestSide;
}

template <class T>
bool readNumber(const std::string& value, T& number) {
  Words words(value);
  number = words.number<T>();
  return words.wellFormed();
}

bool readOption(const std::string& name, const std::string& value, LaunchOptions& options) {
  if (name == "--screen") return readScreen(value, options.screen);
  if (name == "--seed") return readNumber(value, options.seed);
  if (name == "--time") return readNumber(value, options.time);
  if (name == "--lang" && (value == "en" || value == "cn")) {
    options.language = value;
  } else if (name == "--theme") {
    options.theme = value;
  } else if (name == "--data") {
    options.dataFolder = value;
  } else if (name == "--server") {
    options.server = value;
  } else if (const std::size_t equals = value.find('='); name == "--set" && equals != std::string::npos) {
    options.store.emplace_back(value.substr(0, equals), value.substr(equals + 1));
  } else {
    return false;
  }
  return true;
}

std::optional<LaunchOptions> readOptions(std::span<char*> arguments) {
  LaunchOptions options;
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    if (!readOption(arguments[0], arguments[1], options)) return std::nullopt;
  }
  if (!arguments.empty()) return std::nullopt;
  return options;
}

// Keeps standard output for the answers: whatever a library prints goes to standard error instead.
std::FILE* reserveStandardOutput() {
  std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
  dup2(STDERR_FILENO, STDOUT_FILENO);
  return answers;
}

// Ends when the input does, or when the program could not start, as where another has its data folder.
int serve(const LaunchOptions& options) {
  std::FILE* answers = reserveStandardOutput();
  setenv("TZ", "UTC", 1);  // the daily gifts must not depend on where the script runs
  Harness harness(options);
  Driver driver(harness);
  for (std::string line; harness.started() && std::getline(std::cin, line);) {
    std::fprintf(answers, "%s\n", driver.obey(line).c_str());
    std::fflush(answers);
  }
  return harness.started() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace mv

int main(int count, char** arguments) {
  const auto options = mv::readOptions({arguments + 1, arguments + count});
  if (!options) {
    mv::logLine(mv::kUsage);
    return 2;
  }
  return mv::serve(*options);
}
