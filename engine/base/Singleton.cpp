/*
 * Keeps a destroy function per living singleton, in order of creation, and runs them from the
 * back.
 */
#include "engine/base/Singleton.h"

#include <vector>

#include "engine/base/Ref.h"

namespace mv {
namespace {

std::vector<void (*)()>& destroyers() {
  static std::vector<void (*)()> list;
  return list;
}

}  // namespace

void detail::rememberSingleton(void (*destroy)()) { destroyers().push_back(destroy); }

void destroySingletons() {
  Counted::sweep();
  while (!destroyers().empty()) {
    const auto destroy = destroyers().back();
    // Removed before the call, so a singleton made during destruction is simply next.
    destroyers().pop_back();
    destroy();
    Counted::sweep();
  }
}

}  // namespace mv
