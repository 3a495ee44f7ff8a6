// What the game asks of the device: ads, analytics, sharing, links, notifications and the social login.
// The answers come back as named events.
#pragma once

#include <string>

namespace mv::BridgeAd {

// From now on the device's news is raised as named events.
void listenToDevice();

void showAds();
void hideAds();
// How far windows move up to make room for the banner, in design units.
int getFixedLayerHeight();
void showInterstritial(int id, int seconds);
bool isVideoReady();
void showVideo();  // ends in `events::kVideoOver` or `events::kVideoCancel`

void gotoMore();
void gotoLink(const std::string& url);
// `whole` is for a total over all games, to which no title applies.
void share(const std::string& title, const std::string& scoreText, bool whole);
void pushMessage(int seconds, const std::string& text);
std::string getVersion();

// One analytics event, in the game's own category.
void sendEvent(const std::string& name);
void GASend(const std::string& category, const std::string& action);

void addLoading();
void removeLoading();
void onFacebookLogin();  // ends in `events::kTokenGot` or `events::kTokenFail`

// No device that the game runs on needs or offers these.
inline void openMultipleTouch() {}
inline void closeMultipleTouch() {}
inline void sendMail() {}
inline void clearAllMessage() {}

}  // namespace mv::BridgeAd
