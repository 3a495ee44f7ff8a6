// The mails from the game server. One that carries watermelons pays once, and then leaves the list. Only
// the rows in view are built, so a list of any length opens at once.
#pragma once

#include "core/social/FBManager.h"
#include "engine/ui/TableView.h"
#include "shell/common/ModalWindow.h"

namespace mv {

class LayerMail : public ModalWindow, private TableSource {
 public:
  LayerMail();

 private:
  int numberOfCellsInTableView() const override { return mails_.size(); }
  Size tableCellSizeForIndex(int index) const override;
  void tableCellAtIndex(TableCell& cell, int index) override;

  Node* createMailItem(const tagMail& mail);
  void claim(const tagMail& mail);
  void showWhetherEmpty();

  MailList mails_;
  TableView* list_ = nullptr;
};

}  // namespace mv
