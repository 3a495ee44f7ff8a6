/*
 * Builds a ring from one or two bands, each a sprite carrying pieces with a hidden ball at the
 * outer end. Turning a band carries its balls along, and isDead() tests the player against those
 * balls, not against the pictures. After construction setPrize() has to be called before
 * centreItem() may be used. setCurrentState() ends the deadly phase: it turns collisions off,
 * fades the bands and starts the countdown, whose end DashLayer reads through countdownRunning().
 */
#include "games/timing/ring_dash/DashRings.h"

#include "core/util/Roll.h"
#include "shell/play/Kit.h"

namespace mv::ring_dash {
namespace {

constexpr Size kContainerSize{371, 371};
constexpr float kSpeeds[] = {1.4f, 2.4f, 3.2f};  // degrees a step
constexpr float kScales[] = {1, 0.74f, 0.54f};
constexpr int kScaleWeight = 10;
constexpr float kSecondBandSkew = 20;  // degrees either way
constexpr float kDangerZone = 0.6f;    // of the ring's width, from its centre
constexpr float kCountdownSeconds = 3;
constexpr float kBurstSeconds = 0.16f;

constexpr int kPieceDegrees = 10;

// A band is one or two arcs, each of pieces laid out in pairs to both sides of its middle.
struct BandLayout {
  // Pieces on each side of the middle: 9 pairs are 18 pieces of 10 degrees, half a circle.
  int pairs;
  bool twoArcs = false;
  bool middlePiece = false;
};
// Indexed by E_RingType, so the rows must keep the order of its values.
constexpr BandLayout kLayouts[] = {{.pairs = 9},
                                   {.pairs = 6},
                                   {.pairs = 4, .middlePiece = true},
                                   {.pairs = 3},
                                   {.pairs = 3},
                                   {.pairs = 3, .twoArcs = true},
                                   {.pairs = 2, .twoArcs = true}};

enum Z { kFlashZ = 1, kBandZ = 2, kItemZ = 2 };

std::vector<float> pieceAngles(const BandLayout& layout) {
  std::vector<float> angles;
  if (layout.middlePiece) angles.push_back(0);
  for (float middle : layout.twoArcs ? std::vector<float>{-90, 90} : std::vector<float>{0}) {
    // The half step centres the pieces about the middle: 2 pairs give -15, -5, 5 and 15 degrees.
    for (int i = -layout.pairs; i < layout.pairs; ++i) angles.push_back(middle + (i + 0.5f) * kPieceDegrees);
  }
  return angles;
}

std::pair<float, float> drawTwoScales() {
  Roll picker;
  for (int i = 0; i < std::ssize(kScales); ++i) picker.addAuth(i, kScaleWeight);
  const int first = picker.roll();
  // Taken out so that the second roll cannot repeat it; two bands of one size would lie on each
  // other.
  picker.remove(first);
  return {kScales[first], kScales[picker.roll()]};
}

void burst(Node& node, float scale) {
  // Lets the pieces, which are children of the band, fade with it.
  node.setPassesOpacity(true);
  // Jumps up, then shrinks past the normal size: a scale of 0.74 goes to 1.04 and ends at 0.64.
  // The node stays in the tree, faded out.
  node.setScale(scale + 0.3f);
  node.run(together(scaleTo(kBurstSeconds, scale - 0.1f), fadeOut(kBurstSeconds)));
}

}  // namespace

DashRings::DashRings(bool twoBands) { initWithData(twoBands); }

void DashRings::initWithData(bool twoBands) {
  speed_ = kSpeeds[randomInt(1, std::ssize(kSpeeds)) - 1];
  if (randomInt(0, 1) == 0) speed_ = -speed_;
  container_ = addChild(make<Node>());
  container_->setSize(kContainerSize);

  const auto [firstScale, secondScale] = drawTwoScales();
  // Must be set before the two circles are made, as addHiddenCircle() reads it.
  bandScale_ = firstScale;
  outline_ = addHiddenCircle();
  countdown_ = addHiddenCircle();

  const auto anyType = [] { return static_cast<E_RingType>(randomInt(0, std::ssize(kLayouts) - 1)); };
  Sprite* first = createRings(anyType(), firstScale, kFirstBand);
  first->setRotation(randomInt(0, 360));
  if (!twoBands) return;
  Sprite* second = createRings(anyType(), secondScale, kSecondBand);
  // The second band starts within 20 degrees of the first, then turns the other way.
  second->setRotation(first->rotation() + randomReal(-kSecondBandSkew, kSecondBandSkew));
}

Sprite* DashRings::addHiddenCircle() {
  Sprite* circle = container_->addChild(make<Sprite>("image/OneMoreDash/Onemoredash_Ring_4.png"));
  circle->setScale(bandScale_);
  circle->setVisible(false);
  return circle;
}

Sprite* DashRings::createRings(E_RingType type, float scale, Band tag) {
  Sprite* band = container_->addChild(make<Sprite>("image/OneMoreDash/Onemoredash_Ring_3.png"), kBandZ, tag);
  band->setScale(scale);
  // The wider band counts, whichever is made first; DashPath spaces and drops rings by this width.
  maxWidth_ = std::max(maxWidth_, scale * band->width());

  // Picked once per band, so all its pieces match.
  const std::string picture =
      themed("image/OneMoreDash/theme_%s/") + format("Onemoredash_Ring_%d.png", randomInt(1, 2));
  for (float degrees : pieceAngles(kLayouts[static_cast<int>(type)])) addPiece(*band, picture, degrees);
  return band;
}

void DashRings::addPiece(Sprite& band, const std::string& picture, float degrees) {
  Sprite* piece = band.addChildAt(make<Sprite>(picture), band.size().centre());
  piece->setRotation(degrees);
  Sprite* ball = piece->addChild(make<Sprite>("image/OneMoreDash/Onemoredash_Yuan.png"));
  // At the middle of the piece's top edge; as a child of the piece it follows every turn.
  ball->setPosition({piece->width() / 2, piece->height() - ball->height() / 2});
  ball->setVisible(false);
  balls_.push_back(ball);
}

void DashRings::setPrize(Prize prize) {
  // In the order of Prize, whose value is the index.
  constexpr const char* kPictures[] = {kDotPicture, kStarPicture, kWatermelonPicture};
  prize_ = prize;
  setIsSpecial(prize == Prize::Watermelon);
  // Call this once per ring: a second call would add another picture over the first.
  centreItem_ = addChild(make<Sprite>(kPictures[static_cast<int>(prize)]), kItemZ);
  if (prize == Prize::Point) return;
  centreItem_->setTag(kPrizeTag);
  const Action rise = moveBy(0.75f, {0, 15});
  // Up 15, down 30, up 15 comes back to the start, so the prize does not drift over many rounds.
  centreItem_->run(forever(sequence(rise, moveBy(1.5f, {0, -30}), rise)));
}

void DashRings::upData(float /*dt*/) {
  for (Band tag : {kFirstBand, kSecondBand}) {
    Node* band = container_->child(tag);
    // Both bands turn equally fast in opposite directions; a ring with one band has no second
    // child.
    if (band) band->setRotation(band->rotation() + (tag == kFirstBand ? speed_ : -speed_));
  }
}

bool DashRings::isDead(Vec2 playerWorldPos, float playerRadius) const {
  if (getCollisionDetection()) return false;
  // A quick way out before the balls are tried. 0.6 of the width reaches a little past the rim: a
  // ring 300 wide and a player of radius 20 are compared only within 200 px.
  if (worldPosition().distanceTo(playerWorldPos) > playerRadius + maxWidth_ * kDangerZone) return false;
  return std::ranges::any_of(balls_, [&](const Sprite* ball) {
    return ball->worldPosition().distanceTo(playerWorldPos) <= playerRadius + ball->box().width / 2;
  });
}

void DashRings::setCurrentState() {
  burst(*container_->child(kFirstBand), bandScale_);
  burst(*container_->addChild(make<Sprite>("image/OneMoreDash/Onemoredash_Ring_5.png"), kFlashZ), bandScale_);
  // bandScale_ belongs to the first band, so the second one's size is read from its node.
  if (Node* second = container_->child(kSecondBand)) burst(*second, second->scaleX());

  countdownRunning_ = true;
  // The fading bands still carry their balls, which would kill him without this.
  setCollisionDetection(true);
  outline_->setVisible(true);
  countdown_->setVisible(true);
  // Shrinks from the first band's scale while the outline keeps its size. If freezeCountdown()
  // stops it, the closing call never comes and countdownRunning_ stays true.
  countdown_->run(sequence(scaleTo(kCountdownSeconds, 0.13f), call([this] {
                             countdownRunning_ = false;
                             countdown_->setScale(0.01f);
                           })));
}

}  // namespace mv::ring_dash
