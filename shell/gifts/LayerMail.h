// The mails from the game server. One that carries watermelons pays once, and then leaves the list.
#pragma once

#include "core/social/SocialRecords.h"
#include "engine/ui/ListView.h"
#include "shell/common/ModalWindow.h"

namespace mv {

class LayerMail : public ModalWindow {
 public:
  LayerMail();

 private:
  Node* createMailItem(const tagMail& mail);
  void claim(const tagMail& mail, Node* item);
  void showWhetherEmpty();

  ListView* list_ = nullptr;
};

}  // namespace mv
