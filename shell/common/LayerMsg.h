// The message box: a title, a text and one or two buttons. Its callback runs once it has shrunk away.
#pragma once

#include "core/config/TextId.h"
#include "shell/common/ModalWindow.h"

namespace mv {

enum class E_MsgBoxType { OkAndCancel, Ok };

class LayerMsg : public ModalWindow {
 public:
  // In place of a text: asks for a rating, and has to be answered with a button.
  static constexpr TextId kRatePrompt{-1};

  static LayerMsg* create(E_MsgBoxType type, TextId text, Callback ok = {}, Callback cancel = {}) {
    return make<LayerMsg>(type, text, std::move(ok), std::move(cancel));
  }
  static LayerMsg* create() { return make<LayerMsg>(); }

  // A touch beside the box cancels.
  LayerMsg(E_MsgBoxType type, TextId text, Callback ok = {}, Callback cancel = {});
  // Says that there are not enough watermelons.
  LayerMsg();

 private:
  struct Wording;

  static Wording wordingOf(TextId text);
  void build(E_MsgBoxType type, const Wording& wording, Callback ok, Callback cancel);
};

}  // namespace mv
