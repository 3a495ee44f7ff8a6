/*
 * Lists the mails in a table and pays for one when its claim button is pressed. The table asks for
 * its rows through the TableSource overrides, which read mails_ by index. Whatever changes mails_
 * must therefore be followed by reloadData(), and by showWhetherEmpty() for the picture of the
 * empty box.
 */
#include "shell/gifts/LayerMail.h"

#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "shell/common/Buttons.h"
#include "shell/common/Labels.h"

namespace mv {
namespace {

// The numbers 200 and 300 occur in both enums without a clash: these tags are looked up in the
// panel, the others in a mail's card.
enum WindowTag { kClose = 200, kTitle = 300, kEmptyBox = 400, kListPlace = 666 };
enum ItemTag { kClaim = 200, kSubject = 300, kContent = 301, kAmount = 302 };
constexpr int kRewardTags[] = {1, 2, 3, kAmount, kClaim};

constexpr Size kListSize{615, 480};
constexpr Size kItemSize{612, 314};
constexpr Size kContentSize{550, 200};

void showWording(Layout& card, const tagMail& mail) {
  card.part<Text>(kSubject)->setText(gameData().localized(mail.title));
  Text* content = card.part<Text>(kContent);
  content->setFixedSize(kContentSize);
  content->setAlignment(Align::Left, VerticalAlign::Top);
  content->setColor(kBodyInk);
  content->setText(gameData().textReplace(gameData().localized(mail.content), "&nbsp;", " "));
}

}  // namespace

LayerMail::LayerMail() {
  addCover([this] { close(); });
  addPanel("theme/mail/mail.csb");
  button(kClose, [this] { close(); });
  placeLabel(panel(), kTitle, TextId::MailTitle, 60);

  mails_ = social().getMails();
  // TableSource is a private base, so the conversion has to happen here, inside a member; make()
  // could not do it.
  TableSource& source = *this;
  list_ = panel()->part(kListPlace)->addChild(make<TableView>(source, kListSize));
  list_->reloadData();  // a new table shows its top
  showWhetherEmpty();
  popIn();
}

Size LayerMail::tableCellSizeForIndex(int /*index*/) const { return kItemSize; }

void LayerMail::tableCellAtIndex(TableCell& cell, int index) {
  cell.addChildAt(createMailItem(mails_[index]), kItemSize.centre());
}

// The list keeps the mails that it shows, so a row can hold on to its own.
Node* LayerMail::createMailItem(const tagMail& mail) {
  auto* card = make<Layout>("theme/mail/mail_item.csb");
  showWording(*card, mail);
  if (mail.coin > 0) {
    placeLabel(card, kAmount, format("X%d", mail.coin), 40);
    addCaption(onPress(card->part<Button>(kClaim), [this, &mail] { claim(mail); }), TextId::Claim, 45);
  } else {
    // A mail without watermelons loses its reward parts and its claim button, so it stays in the
    // list.
    for (const int tag : kRewardTags) card->part(tag)->setVisible(false);
  }
  return card;
}

// The watermelons and the note that they were taken are saved together. The rows below close up.
void LayerMail::claim(const tagMail& mail) {
  // insert() reports false in `second` for an id that is already in the set, so a mail claimed
  // before is not paid again.
  if (gameData().claimedMails().insert(mail.id).second) gameData().addWatermelons(mail.coin);
  // `mail` refers to an entry of mails_, so its coins are read before this and it must not be used
  // afterwards.
  mails_.remove(mail.id);
  list_->reloadData();
  showWhetherEmpty();
}

void LayerMail::showWhetherEmpty() { panel()->part(kEmptyBox)->setVisible(mails_.empty()); }

}  // namespace mv
