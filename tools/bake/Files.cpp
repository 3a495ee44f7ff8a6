/*
 * Reads and writes files whole and as bytes, and cuts up paths.
 */
#include "tools/bake/Files.h"

#include <fstream>
#include <sstream>

namespace mv::bake {

std::optional<std::string> readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

Failure writeFile(const std::string& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  // Closing writes out what is still buffered, so that a failure there shows in the test below.
  out.close();
  return out ? Failure() : "cannot write " + file;
}

// Without a slash, rfind() gives npos, and npos + 1 is 0: the folder is then empty.
std::string folderOf(std::string_view path) { return std::string(path.substr(0, path.rfind('/') + 1)); }

std::string stemOf(std::string_view path) {
  const std::string_view name = path.substr(path.rfind('/') + 1);
  return std::string(name.substr(0, name.find('.')));
}

}  // namespace mv::bake
