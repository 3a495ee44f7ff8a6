/*
 * Finds files in the two folders and reads or writes them whole. Lookups go through `locate` or
 * `writablePath`, and file errors come back as empty results or false, not as exceptions from the
 * filesystem calls.
 */
#include "engine/base/Files.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace mv {

namespace fs = std::filesystem;

void Files::setFolders(std::string assets, std::string writable) {
  std::error_code error;
  // Made absolute once, so a later change of working directory does not move the folders.
  assets_ = fs::absolute(assets, error);
  writable_ = fs::absolute(writable, error);
}

std::string Files::locate(std::string_view path) const { return fs::path(assets_) / path; }

std::string Files::writablePath(std::string_view name) const { return fs::path(writable_) / name; }

bool Files::exists(std::string_view path) const {
  std::error_code error;
  return fs::is_regular_file(locate(path), error);
}

std::optional<std::string> Files::read(std::string_view path) const { return readFile(locate(path)); }

std::optional<std::string> readFile(const std::string& location) {
  std::error_code error;
  const auto size = fs::file_size(location, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank after its size was taken fails here instead of giving padded bytes. An
  // empty file gives an empty string, not `nullopt`.
  if (!std::ifstream(location, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::optional<std::string> Files::readContent(std::string_view path) const {
  auto bytes = read(path);
  if (!bytes) reportProblem("missing file: " + std::string(path));
  return bytes;
}

bool Files::write(std::string_view name, std::string_view bytes) const {
  const std::string target = writablePath(name);
  const std::string draft = target + ".part";
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the last bytes, so a full disk may show only now, before the draft replaces
  // the old file.
  file.close();

  std::error_code error;
  if (file) fs::rename(draft, target, error);
  if (file && !error) return true;
  fs::remove(draft, error);
  logLine("cannot write " + target);
  return false;
}

}  // namespace mv
