/*
 * Animates slides that are already decided, with a fixed card and a ghost for each cell. The
 * target's card takes its final number at once but stays hidden until the source's ghost has
 * arrived. A merge needs showSlide as well as showMerge, which only adds the swelling.
 */
#include "games/board/number_slide/Board.h"

#include "shell/play/Kit.h"

namespace mv::number_slide {
namespace {

constexpr Vec2 kFirstCell{80, 80};
constexpr float kPitch = 140;
constexpr float kSecondsPerCell = 0.05f;
constexpr Vec2 kHeroFromTopLeft{85, -72};

Vec2 centreOf(Cell cell) { return kFirstCell + Vec2(cell.column, cell.row) * kPitch; }

float secondsFor(const Slide& slide) { return kSecondsPerCell * slide.distance; }

}  // namespace

Board::Board(const Grid& numbers) : Sprite(themed("image/2048/theme_%s/Sp_2048di_1.png")) {
  addChildAt(effects().createPlayer(true), Vec2(0, height()) + kHeroFromTopLeft, -1);
  for (const Cell cell : allCells()) {
    cards_[cell] = addChild(CardSprite::createCard(0, centreOf(cell)), 1);
    if (numbers[cell] > 0) cards_[cell]->setNumber(numbers[cell]);
    Sprite* hollow = addChildAt(make<Sprite>(kCardPicture), centreOf(cell));
    hollow->setColor(kBlack);
    hollow->setOpacity(18);
  }
  for (const Cell cell : allCells()) ghosts_[cell] = addChild(CardSprite::createCard(0, centreOf(cell)), 1);
}

void Board::popUp(Cell cell, int number, std::function<void()> done) {
  cards_[cell]->setNumber(number);
  Sprite* face = cards_[cell]->getCardLayer();
  face->setScale(0);
  // The whole pop-up takes 0.29 s, just within the 0.3 s that Game2048Layer waits before it looks
  // for the end of the game.
  face->run(sequence(delay(0.1f), scaleTo(0.19f, 1), call(std::move(done))));
}

void Board::showSlide(const Slide& slide) {
  cards_[slide.to]->setNumber(slide.number);
  // Visibility has two levels: setNumber switches the face, this the node around it. So the number
  // set above stays out of sight for now.
  callback(slide.to, false);
  cards_[slide.from]->setNumber(0);

  ghosts_[slide.from]->setNumber(slide.number);
  Sprite* ghost = ghosts_[slide.from]->getCardLayer();
  // An earlier slide left the ghost at its target, so it is put back before it travels again.
  ghost->setPosition(centreOf(slide.from));
  ghost->run(sequence(moveTo(secondsFor(slide), centreOf(slide.to)), hide(),
                      call([this, cell = slide.to] { callback(cell, true); })));
}

void Board::showMerge(const Slide& slide, std::function<void(Vec2)> done) {
  cards_[slide.to]->getCardLayer()->run(
      sequence(delay(secondsFor(slide)), scaleTo(0.075f, 1.2f), scaleTo(0.075f, 1),
               callWithNode([done = std::move(done)](Node& face) { done(face.worldPosition()); })));
}

}  // namespace mv::number_slide
