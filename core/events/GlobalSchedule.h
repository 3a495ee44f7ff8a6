// The work of every step that belongs to no scene: named events, then the social client's requests.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

namespace mv {

class Node;

class GlobalSchedule : public Singleton<GlobalSchedule> {
 public:
  ~GlobalSchedule();

  // Started before the first scene, it runs ahead of every scene's updates.
  void start();
  static void globalUpdate();

 private:
  Ref<Node> driver_;
};

}  // namespace mv
