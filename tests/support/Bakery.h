// Runs the real bake on a few sources in a temporary folder.
#pragma once

#include <string>

namespace mv {

class Bakery {
 public:
  Bakery();
  ~Bakery();

  // Paths are below the content folder.
  void write(const std::string& source, const std::string& text) const;
  void remove(const std::string& source) const;

  // Whether it succeeded. `said` is then what it printed. A bake that neither succeeds nor fails as it
  // means to, as one that crashes or in which a sanitizer finds something, fails the test.
  bool bake() { return run("--assets " + assets()); }
  bool run(const std::string& arguments);
  const std::string& said() const { return said_; }

  std::string content() const { return folder_ + "/content"; }
  std::string assets() const { return folder_ + "/assets"; }

 private:
  std::string folder_;
  std::string said_;
};

}  // namespace mv
