// Diagnostics. They go to standard error, never to standard output.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

// Safe on any thread.
void logLine(std::string_view line);

// Sends the lines elsewhere; an empty sink restores standard error.
void setLogSink(std::function<void(std::string_view)> sink);

// Missing or malformed content. Each distinct problem is logged once, and any problem fails a test.
void reportProblem(const std::string& problem);

// The problems reported since the last call.
std::vector<std::string> takeProblems();

}  // namespace mv
