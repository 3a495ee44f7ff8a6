/*
 * Keeps track of the living devices and passes their news to one listener, or stores it in order
 * until there is one.
 */
#include "host/Device.h"

#include <utility>

namespace mv {
namespace {

std::vector<Device*>& livingDevices() {
  static std::vector<Device*> devices;
  return devices;
}

}  // namespace

Device& device() {
  if (livingDevices().empty()) {
    // Made only if no device is living at the time. It registers itself, so the list is no longer
    // empty below.
    static Device bare;
  }
  return *livingDevices().back();
}

Device::Device() { livingDevices().push_back(this); }

Device::~Device() { std::erase(livingDevices(), this); }

void Device::setListener(DeviceListener* listener) {
  const std::lock_guard lock(mutex_);
  listener_ = listener;
  if (!listener) return;
  // News is delivered with the mutex held, here and in report, so a listener must not report news
  // or set a listener from inside a call.
  for (const News& news : std::exchange(unheard_, {})) news(*listener);
}

void Device::reportVideoFinished(int ok) {
  report([ok](DeviceListener& listener) { listener.onVideoFinished(ok); });
}

void Device::reportAdsImage(std::string picture, std::string link) {
  report([picture, link](DeviceListener& listener) { listener.onAdsImageDownloadOk(picture, link); });
}

void Device::reportBackPressed() { report(&DeviceListener::onBackPressed); }

void Device::reportFacebookToken(std::string token) {
  report([token](DeviceListener& listener) { listener.onFacebookToken(token); });
}

void Device::report(News news) {
  const std::lock_guard lock(mutex_);
  if (listener_) return news(*listener_);
  unheard_.push_back(std::move(news));
}

}  // namespace mv
