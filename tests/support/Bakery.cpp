#include "tests/support/Bakery.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace mv {

namespace fs = std::filesystem;

Bakery::Bakery() : folder_(testing::TempDir() + "bakery-XXXXXX") { EXPECT_TRUE(mkdtemp(folder_.data())); }

Bakery::~Bakery() { fs::remove_all(folder_); }

void Bakery::write(const std::string& source, const std::string& text) const {
  const fs::path file = fs::path(content()) / source;
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

void Bakery::remove(const std::string& source) const { fs::remove(fs::path(content()) / source); }

bool Bakery::run(const std::string& arguments) {
  const std::string log = folder_ + "/log";
  const std::string command = "'" MV_BAKE "' --content " + content() + ' ' + arguments + " >" + log + " 2>&1";
  const int status = std::system(command.c_str());
  said_.clear();
  std::ifstream printed(log);
  std::getline(printed, said_, '\0');
  return status == 0;
}

}  // namespace mv
