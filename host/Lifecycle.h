// What every host does before the application starts up, and after it has run.
#pragma once

#include <string>

namespace mv {

// Makes the writable folder if need be, takes it for this program alone, and opens the store in it. False,
// said, and nothing opened when another program has the folder already.
[[nodiscard]] bool mountFolders(const std::string& assets, const std::string& writable);

// Frees every scene and service, and lets go of the writable folder. The program can then be started again
// in the same process.
void shutDown();

// The folder "assets" beside the running program.
std::string assetsBesideProgram();

}  // namespace mv
