/*
 * Opens the curl library at run time and fills a table with the addresses of its functions. A
 * caller gets the whole table or null, never one with gaps.
 */
#include "engine/net/Curl.h"

#include <dlfcn.h>

#include <optional>
#include <string>

#include "engine/base/Log.h"

namespace mv {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

template <class Function>
bool find(void* library, Function& function, const char* name) {
  // The cast takes its type from the field being filled.
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<Curl> open() {
  // RTLD_NOW binds the library's symbols here, so one that cannot be resolved fails now and not in
  // the middle of a request.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    logLine(std::string("no HTTP library: ") + dlerror());
    return std::nullopt;
  }
  Curl curl;
  // Stops at the first name that is not found.
  const bool complete = find(library, curl.globalInit, "curl_global_init") &&
                        find(library, curl.globalCleanup, "curl_global_cleanup") &&
                        find(library, curl.multiInit, "curl_multi_init") &&
                        find(library, curl.multiCleanup, "curl_multi_cleanup") &&
                        find(library, curl.multiPerform, "curl_multi_perform") &&
                        find(library, curl.multiInfoRead, "curl_multi_info_read") &&
                        find(library, curl.multiPoll, "curl_multi_poll") &&
                        find(library, curl.multiAddHandle, "curl_multi_add_handle") &&
                        find(library, curl.multiRemoveHandle, "curl_multi_remove_handle") &&
                        find(library, curl.easyInit, "curl_easy_init") &&
                        find(library, curl.easyCleanup, "curl_easy_cleanup") &&
                        find(library, curl.easySetopt, "curl_easy_setopt") &&
                        find(library, curl.easyGetinfo, "curl_easy_getinfo") &&
                        find(library, curl.easyStrerror, "curl_easy_strerror");
  if (complete) return curl;
  logLine(std::string("the HTTP library lacks a function: ") + kLibrary);
  return std::nullopt;
}

}  // namespace

// The static is initialised once, even when threads race for it. A failure is kept as well: later
// calls return null without another try.
const Curl* Curl::load() {
  // Kept for the life of the process, as the library is.
  static const std::optional<Curl> loaded = open();
  return loaded ? &*loaded : nullptr;
}

}  // namespace mv
