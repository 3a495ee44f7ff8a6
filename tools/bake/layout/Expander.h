// Spells a layout source out for one theme and screen type: no pieces, rows, variables or choices remain.
#pragma once

#include <map>

#include "tools/bake/Json.h"

namespace mv::bake {

inline const std::vector<std::string> kScreens{"iph4", "iph5", "ipad"};

using Pieces = std::map<std::string, const JsonValue*>;

struct Variant {
  std::string theme;
  std::string screen;
};

class Expander {
 public:
  using Allocator = JsonValue::AllocatorType;

  Expander(Plan& plan, const Pieces& pieces, Variant variant, Allocator& allocator);

  // An array: one part can stand for several, or for none.
  JsonValue expand(const JsonValue& part);

 private:
  void expandInto(JsonValue& out, const JsonValue& part, const JsonValue& variables, int depth);
  void expandRows(JsonValue& out, const JsonValue& part, const JsonValue& variables, int depth);
  void expandPiece(JsonValue& out, const JsonValue& part, const JsonValue& variables, int depth);
  void expandPlain(JsonValue& out, const JsonValue& part, const JsonValue& inherited, int depth);

  bool isWanted(const JsonValue& part) const;
  const JsonValue* choice(const JsonValue& value) const;
  JsonValue resolved(const JsonValue& value, const JsonValue& variables);
  JsonValue substituted(std::string text, const JsonValue& variables);
  JsonValue overlaid(const JsonValue& below, const JsonValue& above);
  JsonValue without(const JsonValue& part, const char* field);
  JsonValue copy(const JsonValue& value) { return {value, allocator_}; }

  Plan& plan_;
  const Pieces& pieces_;
  Variant variant_;
  Allocator& allocator_;
};

}  // namespace mv::bake
