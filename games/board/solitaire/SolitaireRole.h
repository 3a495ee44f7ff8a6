// One card. It turns over, and while it is face up it shows the finger on it whether it would play.
#pragma once

#include <functional>

#include "engine/ui/ImageView.h"

namespace mv::solitaire {

class SolitaireRole : public Node {
 public:
  static constexpr float kFlipSeconds = 0.2f;

  // Told of each press and release; `played` for a release on a card that plays.
  using TouchReport = std::function<void(bool played)>;

  static SolitaireRole* create(int rank, bool faceUp) { return make<SolitaireRole>(rank, faceUp); }
  SolitaireRole(int rank, bool faceUp);

  int rank() const { return rank_; }
  bool faceUp() const { return faceUp_; }
  void setWasteRank(int rank) { wasteRank_ = rank; }
  bool plays() const;

  void openCard();

  // A card takes no touches until it has someone to tell.
  void reportTouchesTo(TouchReport report);
  // True lets the card be touched, false blocks it.
  void disableButton(bool touchable);

  void showHint();
  void clearHint();

 private:
  void initData();  // the faces and the rank
  void addRankLabels();
  void showSide();
  void touched(TouchPhase phase);
  void press();
  void refuse(bool shake);
  void relax();

  int rank_;
  int wasteRank_ = 0;
  bool faceUp_;
  Node* hinge_ = nullptr;  // holds both faces, so that turning them leaves their scale and the card's alone
  ImageView* front_ = nullptr;
  ImageView* back_ = nullptr;
  TouchReport report_;
};

}  // namespace mv::solitaire
