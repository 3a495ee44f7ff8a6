// Layouts that come in one file for each screen type.
#pragma once

#include <string>

namespace mv {

// "theme/shop/shop" becomes "theme/shop/shop_iph5.csb", or the file for this screen's type.
std::string layoutForScreen(const std::string& stem);

}  // namespace mv
