// Two bodies touching. However many of their shapes meet, it begins once and ends once.
#pragma once

#include <functional>

#include "engine/physics/Body.h"

namespace mv {

struct Contact {
  Body& a;
  Body& b;

  // The one of the two with exactly that category or tag, if any.
  Body* withCategory(int category) const {
    return a.masks.category == category ? &a : b.masks.category == category ? &b : nullptr;
  }
  Body* withTag(int tag) const { return a.tag == tag ? &a : b.tag == tag ? &b : nullptr; }
  Body& other(const Body& one) const { return &one == &a ? b : a; }
};

// Both bodies have their nodes. A handler may remove either; nothing more is reported for it then.
struct ContactListener {
  std::function<bool(const Contact&)> began;  // false lets the two pass through each other
  std::function<void(const Contact&)> ended;
};

// Hears of the contacts in the scene that `owner` is in, and pauses and ends with `owner`.
void listenToContacts(Node& owner, ContactListener listener);

}  // namespace mv
