#include "engine/base/Ref.h"

#include <vector>

namespace mv {
namespace {

// Never destroyed, since a handle in a static object may let go while the process exits.
std::vector<Counted*>& unheld() {
  static auto& objects = *new std::vector<Counted*>;
  return objects;
}

}  // namespace

Counted::Counted() : awaitsSweep_(true) { unheld().push_back(this); }

void Counted::letGo() {
  if (--holders_ == 0 && !std::exchange(awaitsSweep_, true)) unheld().push_back(this);
}

void Counted::sweep() {
  // A destructor lets go of more objects, so the list grows while it is walked.
  for (std::size_t i = 0; i < unheld().size(); ++i) {
    Counted* object = unheld()[i];
    object->awaitsSweep_ = false;
    if (object->holders_ == 0) delete object;
  }
  unheld().clear();
}

}  // namespace mv
