// One labelled picture of everything that some sources bake to, for their author to look at.
#pragma once

#include <string>

#include "tools/bake/Batch.h"

namespace mv::bake {

struct SheetOptions {
  std::string theme;  // leave the other themes out, and show it all on this one's sky
  std::string only;   // leave out the assets that do not have this in their path
  double zoom = 1;
};

// Whatever goes wrong joins the batch's errors.
void writeContactSheet(Batch& batch, const Content& content, const SheetOptions& options,
                       const std::string& file);

}  // namespace mv::bake
