// The court from back to front, above the sky, the tracks and the backboards at 0.
#pragma once

namespace mv::basketball {

inline constexpr int kFallingBallZ = 1;
inline constexpr int kSideBoardZ = 1;
inline constexpr int kHoopZ = 2;
inline constexpr int kRisingBallZ = 3;
inline constexpr int kEffectZ = 4;
inline constexpr int kWatermelonZ = 6;
inline constexpr int kGuideZ = 10;
inline constexpr int kBannerZ = 999;

}  // namespace mv::basketball
