// Keeps a folder of assets in step with the content. A ledger in it lists the jobs whose outputs are there.
#pragma once

#include <string>

#include "tools/bake/Batch.h"

namespace mv::bake {

// Runs what is out of date, removes the files that no job claims any more, and tells how many jobs ran.
// Refuses a folder that holds files and no ledger, since those files are somebody else's.
int updateAssetFolder(Batch& batch, const std::string& folder);

}  // namespace mv::bake
