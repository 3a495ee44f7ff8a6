// The named events of the program. Their text is empty unless stated.
#pragma once

#include <string>

namespace mv {

struct tagQMEvent {
  std::string name;
  std::string text;
  int number = 0;
};

namespace events {

// From the device.
inline constexpr char kVideoOver[] = "video_over";
inline constexpr char kVideoCancel[] = "video_cancel";
inline constexpr char kBack[] = "android_back";
inline constexpr char kPromotionLink[] = "android_ads_url";     // the link
inline constexpr char kPromotionPicture[] = "android_ads_img";  // a file in the writable folder
inline constexpr char kTokenGot[] = "FB_TOKEN_GOT";             // the access token
inline constexpr char kTokenFail[] = "FB_TOKEN_FAIL";

// From the social client.
inline constexpr char kLoginOk[] = "FB_DATA_OK";
inline constexpr char kLoginFail[] = "FB_DATA_FAIL";
inline constexpr char kSaveOk[] = "saveok";
inline constexpr char kSaveFail[] = "savefail";

// Between screens.
inline constexpr char kHeroLoaded[] = "ROLE_ANI_LOADED";
inline constexpr char kGameUnlocked[] = "unlock";  // the game key
inline constexpr char kThemeUnlockShown[] = "THEME_ANI_OK";
inline constexpr char kThemeCardCentred[] = "THEME_PIC_CENTER";
inline constexpr char kThemeCardsStopped[] = "THEME_PIC_STOP";

}  // namespace events
}  // namespace mv
