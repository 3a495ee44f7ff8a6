// What goes into a burger, and in which order.
#pragma once

#include <vector>

namespace mv::burgers {

// The numbers are those in the names of the pictures.
enum class Ingredient { Bun = 1, Vegetables, Cheese, Meat };

// From the bottom up: a bun, an even share of the fillings in random order, and a bun.
std::vector<Ingredient> drawRecipe(int layers);

}  // namespace mv::burgers
