/*
 * Gives each instance a fresh temporary folder, writes sources below its content part, and runs
 * the bake through the shell with both output streams going to one log there, whose text `said`
 * then answers.
 */
#include "tests/support/Bakery.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/ProcessEnd.h"

namespace mv {

namespace fs = std::filesystem;

// `mkdtemp` replaces the six X's in place, so `folder_` holds the real name from here on.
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
  // Text has no NUL, so this one call reads the whole log, line breaks included.
  std::getline(printed, said_, '\0');
  // It fails with status 1; the shell gives one of its own to a bake that a signal ended.
  const bool endedAsMeant = WIFEXITED(status) && WEXITSTATUS(status) <= 1;
  EXPECT_TRUE(endedAsMeant) << "the bake " << describeEnd(status) << "\n" << said_;
  // Status 1 passes the check above yet answers false, so a test can expect a refusal.
  return status == 0;
}

}  // namespace mv
