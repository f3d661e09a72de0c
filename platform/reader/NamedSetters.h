#pragma once
// Most properties a loader knows set one value on the node with one setter. A loader
// lists those as a table of names and setters; setByName finds the property's row.

#include <cstddef>

#include "platform/reader/NodeLoader.h"

namespace platform {

template <class Target, class Argument>
struct NamedSetter {
  const char* name;
  void (Target::*set)(Argument);
};

// Calls the setter of the row named like the property with its value; false when no
// row has the name (the loader passes the property on to its base).
template <class Target, class Argument, class T, std::size_t N>
bool setByName(const PropertyContext<T>& property, const NamedSetter<Target, Argument> (&setters)[N]) {
  for (const NamedSetter<Target, Argument>& row : setters) {
    if (property.name == row.name) {
      (static_cast<Target*>(property.node)->*row.set)(property.value);
      return true;
    }
  }
  return false;
}

}  // namespace platform
