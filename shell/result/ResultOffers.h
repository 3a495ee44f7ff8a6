// Which video button and which social button a result screen offers.
#pragma once

namespace mv {

enum class VideoButton { Treasure = 1, Watermelons = 2 };
enum class SocialButton { Rate = 1, Share = 2, Ranking = 3, LogIn = 4 };

// A chest at most every five minutes, counted from when it was offered, taken or not.
VideoButton chooseVideoButton();
SocialButton chooseSocialButton(bool newRecord);

}  // namespace mv
