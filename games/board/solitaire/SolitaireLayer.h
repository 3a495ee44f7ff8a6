// Solitaire: clear seven columns by playing cards that are one rank above or below the waste card. The
// longer the chain between two draws from the stock, the more each card scores.
#pragma once

#include "games/board/solitaire/SolitaireRole.h"
#include "games/board/solitaire/Stock.h"
#include "shell/play/GameLayer.h"

namespace mv::solitaire {

class SolitaireLayer : public GameLayer {
 public:
  static Scene* createScene();
  SolitaireLayer();

 private:
  void createChessBoard();
  void addStock(std::vector<int> ranks);
  void createNode(const std::vector<int>& ranks);
  void addCover();
  void turnFirstCard();

  void judgeSuccessful(int index, bool played);
  void play(int index);
  void uncoverAbove(int index);
  void flipSolitaire();

  SolitaireRole* addWasteCard(int rank, bool faceUp, Vec2 position);
  void turnOntoWaste(SolitaireRole& card, Callback landed);
  void flyToWaste(SolitaireRole& card, float wait, Callback landed);
  void hideWasteBelow(const SolitaireRole& card);

  std::vector<SolitaireRole*> openCards() const;
  void setTableauTouchable(bool touchable);

  void restartHintTimer();
  void eliminatePrompt();
  void clearHints();

  bool judgeGameOver();
  void gameOver();
  void recoveryGame();
  void popUpgameOver() { showResult(); }

  Stock* stock_ = nullptr;
  std::vector<SolitaireRole*> tableau_;  // in the order of the deal; a played card stays, hidden
  std::vector<SolitaireRole*> waste_;    // from the bottom
  std::vector<Node*> melons_;            // one above each column
  int chain_ = 0;                        // cards played since the last draw
};

}  // namespace mv::solitaire
