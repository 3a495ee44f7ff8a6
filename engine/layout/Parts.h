// Finds the parts of a layout that the code relies on.
#pragma once

#include <concepts>
#include <initializer_list>

#include "engine/scene/Node.h"

namespace mv {

namespace detail {
Node* followTags(Node& from, std::initializer_list<int> tags);
void standInForPart(Node& from, std::initializer_list<int> tags, Node& substitute);
}  // namespace detail

// The T at the end of a path of tags, each a child of the one before. It is never null: a part that is
// absent or of another kind is reported as a problem, and a hidden blank takes its place.
template <class T = Node>
T* part(Node* from, std::convertible_to<int> auto... tags) {
  if (T* found = dynamic_cast<T*>(detail::followTags(*from, {tags...}))) return found;
  T* blank = make<T>();
  detail::standInForPart(*from, {tags...}, *blank);
  return blank;
}

}  // namespace mv
