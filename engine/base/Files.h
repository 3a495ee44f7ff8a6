// The two folders that the program knows: the baked assets, and the one it may write to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

namespace mv {

class Files : public Singleton<Files> {
 public:
  void setFolders(std::string assets, std::string writable);

  // Where a file lies on disk. An absolute path stays as it is; any other names an asset.
  std::string locate(std::string_view path) const;
  std::string writablePath(std::string_view name) const;

  bool exists(std::string_view path) const;
  std::optional<std::string> read(std::string_view path) const;
  // Like `read`, for content that has to be there: its absence is reported as a problem.
  std::optional<std::string> readContent(std::string_view path) const;
  // Into the writable folder, whole or not at all. A failure is logged.
  bool write(std::string_view name, std::string_view bytes) const;

 private:
  std::string assets_ = "assets";
  std::string writable_ = ".";
};

// From its place on disk. Unlike the above, this is safe on any thread.
std::optional<std::string> readFile(const std::string& location);

inline Files& files() { return *Files::getInstance(); }

}  // namespace mv
