// The project's own configuration sources in a bakery, for tests that need games of their own in it.
#pragma once

#include <fstream>
#include <sstream>

#include "tests/support/Bakery.h"

namespace mv {

class TestConfiguration : public Bakery {
 public:
  TestConfiguration() {
    for (const char* name : {"catalogue.config.json", "texts.table.json", "colors.table.json",
                             "themes.table.json", "settings.data.json"}) {
      std::ostringstream text;
      text << std::ifstream(std::string(MV_SOURCES "/content/config/") + name).rdbuf();
      write(std::string("config/") + name, text.str());
    }
  }

  // `more` is further members, such as R"("hint": "tap")".
  void addGame(const std::string& key, const std::string& more = R"("hint": "tap")") const {
    write("games/" + key + "/game.json", R"({"key": ")" + key +
                                             R"(", "name": {"en": "Name", "cn": "名字"},)" +
                                             R"("help": {"en": "Help", "cn": "帮助"}, )" + more + "}");
  }
  std::string file() const { return assets() + "/qm.dat"; }
};

}  // namespace mv
