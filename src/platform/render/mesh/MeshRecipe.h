#pragma once

#include "platform/render/mesh/Geometry.h"
#include "platform/render/mesh/RecipeBook.h"

namespace hearthline {

/// Builds the geometry that a recipe describes (docs/art.md has the notation); throws `RecipeError`.
Geometry BuildRecipe(const RecipeBook& book);
/// The plainer shape that casts the mesh's shadow; empty when the mesh casts its own.
Geometry BuildShadow(const RecipeBook& book);

}  // namespace hearthline
