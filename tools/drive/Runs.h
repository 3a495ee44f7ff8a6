// For tools that go through the whole collection unattended.
#pragma once

#include <string>
#include <vector>

namespace mv {

class Harness;

// The games of the selection, in its order.
std::vector<std::string> listedKeys();

// Starts the game, closes its help and waits until nothing covers it.
void openGame(Harness& harness, const std::string& key);

// The continue offer or the result screen is up.
bool runIsOver();

}  // namespace mv
