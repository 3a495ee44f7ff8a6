/*
 * Builds one line of a ranking, either filled from a friend's record or stripped down to a ruled
 * line. Both kinds load the same layout and then reach its parts by tag. A filled row takes its
 * colours from a table of styles chosen by place, so a podium colour can be changed in the table
 * alone.
 */
#include "shell/social/RankingRow.h"

#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/layout/Layout.h"
#include "shell/common/Labels.h"
#include "shell/common/ScreenLayout.h"
#include "shell/social/Portrait.h"

namespace mv {
namespace {

enum Tag {
  kRank = 21,
  kShade = 100,
  kMedal = 101,
  kCard = 102,
  kCaption = 104,
  kPortrait = 106,
  kFrame = 107,
  kName = 300,
  kScore = 301,
};

struct RowStyle {
  Color card, shade, medal, rank, frame, name, caption, score;
};

constexpr Size kNameRoom{204, 64};
constexpr Color kGrey{215, 215, 215};

// The podium, then everyone else.
constexpr int kPodiumPlaces = 3;
// Indexed by place from 0, with one entry more than there are podium places; the last one serves
// everybody below.
constexpr RowStyle kStyles[kPodiumPlaces + 1] = {
    {.card{255, 250, 72},
     .shade{227, 79, 32},
     .medal{255, 209, 60},
     .rank{254, 178, 53},
     .frame{255, 124, 46},
     .name{223, 81, 9},
     .caption{255, 124, 46},
     .score{227, 79, 31}},
    {.card{212, 241, 254},
     .shade{27, 113, 212},
     .medal{129, 210, 252},
     .rank{138, 196, 249},
     .frame{42, 132, 240},
     .name{46, 110, 218},
     .caption{42, 132, 240},
     .score{29, 115, 214}},
    {.card{255, 218, 181},
     .shade{204, 101, 51},
     .medal{255, 180, 132},
     .rank{255, 160, 96},
     .frame{235, 139, 77},
     .name{202, 103, 41},
     .caption{235, 139, 77},
     .score{204, 101, 51}},
    {.card = kWhite,
     .shade = kGrey,
     .medal = kGrey,
     .rank{85, 85, 85},
     .frame{151, 151, 151},
     .name{150, 150, 150},
     .caption{85, 85, 85},
     .score{34, 34, 34}},
};

Layout* loadRow() { return make<Layout>(layoutForScreen("theme/fb/face_item")); }

// A name is shown at its own size, shortened where the room does not hold it.
Label* placeName(Layout* row, const std::string& name) {
  Label* label = placeLabel(row, kName, "", 32);
  label->shrinkToFit(0);
  // The room and the alignment are settled before fitName gets the label, which starts empty and
  // receives its text there.
  label->setFixedSize(kNameRoom);
  label->setAlignment(Align::Left, VerticalAlign::Centre);
  fitName(*label, name, kRankingNameBytes);
  return label;
}

}  // namespace

Node* makeRankingRow(const tagFBRankData& entry, int index) {
  // Index 1 takes the second style, while index 7 is cut to 3 and takes the last. Only the upper
  // end is cut, so the index must not be negative.
  const RowStyle& style = kStyles[std::min(index, kPodiumPlaces)];
  Layout* row = loadRow();
  placeLabel(row, kRank, std::to_string(index + 1), 60)->setColor(style.rank);
  placeName(row, entry.name)->setColor(style.name);
  placeLabel(row, kCaption, TextId::RankingScore, 32)->setColor(style.caption);
  placeLabel(row, kScore, std::to_string(entry.score), 60)->setColor(style.score);
  showPortrait(*row->part<Sprite>(kPortrait), FBManager::getPortrait(entry.userId));

  row->part(kCard)->setColor(style.card);
  row->part(kShade)->setColor(style.shade);
  row->part(kMedal)->setColor(style.medal);
  row->part(kFrame)->setColor(style.frame);
  // Index 2, shown as place 3, still has its card and shade; index 3 has neither.
  for (const int tag : {kCard, kShade}) row->part(tag)->setVisible(index < kPodiumPlaces);
  return row;
}

Node* makeBlankRankingRow() {
  Layout* row = loadRow();
  // The shade is left out of this list because it becomes the line: it gets another picture and
  // the plain grey below.
  for (const int tag : {kCard, kMedal, kFrame, kPortrait}) row->part(tag)->setVisible(false);
  Sprite* line = row->part<Sprite>(kShade);
  line->setPicture("image/universal/rankboardline.png");
  line->setColor(kGrey);
  return row;
}

}  // namespace mv
