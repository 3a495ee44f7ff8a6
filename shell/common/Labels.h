// Labels in the places that a layout keeps for them.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/config/TextId.h"
#include "engine/text/Label.h"

namespace mv {

inline constexpr Color kBodyInk{9, 30, 79};
inline constexpr Color kCaptionInk{40, 44, 72};

// Adds a label to `parent`, where its placeholder with that tag is. It has the placeholder's colour and
// anchor, and shrinks to its width. Never null: a missing placeholder is reported as a problem.
Label* placeLabel(Node* parent, int tag, const std::string& text, int size);
Label* placeLabel(Node* parent, int tag, TextId text, int size);

// Shows as much of a name from outside as `label` holds at its own size, and no more than `mostBytes` of it:
// a longer one is cut after a whole character and marked "..". Every panel shortens names this way.
void fitName(Label& label, std::string_view name, std::size_t mostBytes);

}  // namespace mv
