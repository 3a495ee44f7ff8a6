/*
 * Deals the fillings in turn, shuffles them, and adds the buns last so that they stay at the ends.
 */
#include "games/board/burgers/Recipe.h"

#include <array>

#include "engine/base/Random.h"

namespace mv::burgers {

std::vector<Ingredient> drawRecipe(int layers) {
  constexpr std::array kFillings{Ingredient::Vegetables, Ingredient::Cheese, Ingredient::Meat};
  std::vector<Ingredient> recipe;
  for (int i = 0; i < layers - 2; ++i) recipe.push_back(kFillings[i % kFillings.size()]);
  // Six layers give four fillings, dealt as Vegetables, Cheese, Meat, Vegetables before this
  // shuffle.
  for (int i = 1; i < layers - 2; ++i) std::swap(recipe[i], recipe[random48() % (i + 1)]);
  recipe.insert(recipe.begin(), Ingredient::Bun);
  recipe.push_back(Ingredient::Bun);
  return recipe;
}

}  // namespace mv::burgers
