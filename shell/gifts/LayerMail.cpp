#include "shell/gifts/LayerMail.h"

#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "shell/common/Buttons.h"
#include "shell/common/Labels.h"

namespace mv {
namespace {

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

  list_ = panel()->part(kListPlace)->addChild(make<ListView>(kListSize));
  for (const tagMail& mail : social().getMails()) list_->addItem(createMailItem(mail));
  list_->scrollToStart();
  showWhetherEmpty();
  popIn();
}

Node* LayerMail::createMailItem(const tagMail& mail) {
  auto* item = make<Panel>(kItemSize);
  auto* card = item->addChildAt(make<Layout>("theme/mail/mail_item.csb"), kItemSize.centre());
  showWording(*card, mail);
  if (mail.coin > 0) {
    placeLabel(card, kAmount, format("X%d", mail.coin), 40);
    addCaption(onPress(card->part<Button>(kClaim), [this, mail, item] { claim(mail, item); }), TextId::Claim,
               45);
  } else {
    for (const int tag : kRewardTags) card->part(tag)->setVisible(false);
  }
  return item;
}

// The watermelons and the note that they were taken are saved together.
void LayerMail::claim(const tagMail& mail, Node* item) {
  if (gameData().claimedMails().insert(mail.id).second) gameData().addWatermelons(mail.coin);
  list_->removeItem(item);
  showWhetherEmpty();
}

void LayerMail::showWhetherEmpty() { panel()->part(kEmptyBox)->setVisible(list_->items().empty()); }

}  // namespace mv
