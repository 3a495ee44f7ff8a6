// Turns an element of the content into plain SVG that stands alone: shared drawings copied in, tables
// expanded, styles and variables applied. The result holds only what it uses, so it is also the recipe of its
// picture.
#pragma once

#include <string>

#include "tools/bake/Plan.h"
#include "tools/bake/svg/Rows.h"
#include "tools/bake/svg/Xml.h"

namespace mv::bake {

// Lends its colours to whatever is baked only once.
inline const std::string kDefaultTheme = "meadow";

// Gives markup to put inside an <svg>. `path` is the SVG that the element belongs to, which need not exist.
// `row` fills the element's gaps, and must name the "theme". Any mistake fails the plan.
std::string compose(Plan& plan, const std::string& path, const Element& element, const Row& row);

// Those of an element's attributes that are about how its children look, not about where it is.
Attributes inheritedAttributes(const Element& element);

}  // namespace mv::bake
