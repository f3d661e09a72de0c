#pragma once

#include <string>
#include <vector>

namespace vesko {

// The resource search paths of the game, in order ("Resources-gen", ...,
// "Resources-main/images"), relative to the resource root.
const std::vector<std::string>& resourceSearchPaths();

// Points the file layer at a built resources folder with the game's search paths.
void useResourceFolder(const std::string& root);

}  // namespace vesko
