// Where lines of text sit in their box.
#pragma once

namespace mv {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

}  // namespace mv
