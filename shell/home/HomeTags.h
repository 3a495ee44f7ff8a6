// The parts of the home screen's layout.
#pragma once

namespace mv::home_tag {

// Layout::part finds a part by its number, so a value changed here must change in the layout as
// well.
inline constexpr int kSwipeArea = 1;
inline constexpr int kTitle = 305;
inline constexpr int kHeroPlace = 1000;
inline constexpr int kPromotion = 210;
inline constexpr int kSpare = 700;
inline constexpr int kVersion = 205;

inline constexpr int kPlay = 200;
inline constexpr int kPlayCaption = 350;
inline constexpr int kThemes = 201;
inline constexpr int kThemesCaption = 351;
inline constexpr int kVip = 202;
inline constexpr int kVipCaption = 352;

inline constexpr int kCounter = 220;
inline constexpr int kBalance = 301;
inline constexpr int kFriends = 203;
inline constexpr int kPortrait = 600;
inline constexpr int kSettings = 204;
// SmallButtons decides at each check whether the first slot stands for mail or the daily gift.
inline constexpr int kFirstSlot = 211;
inline constexpr int kSecondSlot = 212;

// The button is looked up inside the group. The ready pair and the countdown pair are not shown
// together.
inline constexpr int kGiftGroup = 328;
inline constexpr int kGiftButton = 206;
inline constexpr int kGiftReadyMark = 150;
inline constexpr int kGiftReadyText = 303;
inline constexpr int kCountdownMark = 217;
inline constexpr int kCountdown = 302;

}  // namespace mv::home_tag
