// Reads the members of a JSON object by type. A member of the wrong type fails the plan, and so does one that
// nobody asked for, which is usually a misspelling.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/bake/Json.h"
#include "tools/bake/animation/Matrix.h"

namespace mv::bake {

class Fields {
 public:
  // `what` names the object in messages, together with its "name" if it has one.
  Fields(Plan& plan, const JsonValue& object, std::string what);
  ~Fields();

  const JsonValue* any(const char* name);
  std::string text(const char* name, const std::string& otherwise = "");
  double number(const char* name, double otherwise);
  int count(const char* name);  // 1 or more; 1 if absent
  bool flag(const char* name, bool otherwise);
  std::vector<double> numbers(const char* name, std::vector<double> otherwise);  // as many as in `otherwise`
  Point point(const char* name);
  Point factor(const char* name);  // one number for both axes, or [x, y]
  std::vector<const JsonValue*> list(const char* name);

  void fail(const std::string& reason);

 private:
  // The member if it is there and passes the test.
  const JsonValue* typed(const char* name, bool (JsonValue::*test)() const, const std::string& expected);

  Plan& plan_;
  const JsonValue& object_;
  std::string what_;
  std::set<std::string> asked_;
};

}  // namespace mv::bake
