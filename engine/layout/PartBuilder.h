// Makes nodes from the parts in a baked layout.
#pragma once

namespace mv {

class Json;
class Node;
class Timeline;

// Adds the description's children to `parent`, and their tracks to the timeline.
void buildParts(Node& parent, const Json& description, Timeline& timeline);

}  // namespace mv
