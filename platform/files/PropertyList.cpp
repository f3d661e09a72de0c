/*
 * Turns property list bytes into a tree of Value objects in three steps: a hazard check, the
 * libplist parse, and a recursive copy of the nodes. The check has to come first, because the
 * library must not see bytes it cannot take. The copied values own their contents, so the
 * library's tree is freed as soon as the conversion ends.
 */
#include "platform/files/PropertyList.h"

#include "platform/files/PropertyListCheck.h"

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>

namespace platform {
namespace {

// Frees the whole tree from its root; convert only borrows the child nodes and must not free them.
struct PlistDeleter {
  void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// Picks the narrowest fit: the bits of -5 give an int, 3000000000 is past the int range and gives
// an unsigned, and 5000000000 gives a double.
Value integerValue(std::uint64_t bits) {
  const auto signedValue = static_cast<std::int64_t>(bits);
  if (signedValue >= std::numeric_limits<int>::min() && signedValue <= std::numeric_limits<int>::max()) {
    return Value(static_cast<int>(signedValue));
  }
  if (bits <= std::numeric_limits<unsigned>::max()) return Value(static_cast<unsigned>(bits));
  return Value(static_cast<double>(signedValue));
}

// The root has depth 0. A node deeper than 256 becomes an empty Value, while the rest of the tree
// is kept.
Value convert(plist_t node, int depth) {
  // Property lists nest shallowly; a deep one is damaged or hostile.
  if (node == nullptr || depth > 256) return {};
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      std::uint8_t flag = 0;
      plist_get_bool_val(node, &flag);
      return Value(flag != 0);
    }
    case PLIST_UINT: {
      std::uint64_t bits = 0;
      plist_get_uint_val(node, &bits);
      return integerValue(bits);
    }
    case PLIST_UID: {
      std::uint64_t bits = 0;
      plist_get_uid_val(node, &bits);
      return integerValue(bits);
    }
    case PLIST_REAL: {
      double real = 0;
      plist_get_real_val(node, &real);
      return Value(real);
    }
    case PLIST_STRING:
    case PLIST_KEY: {
      char* text = nullptr;
      if (plist_get_node_type(node) == PLIST_STRING) {
        plist_get_string_val(node, &text);
      } else {
        plist_get_key_val(node, &text);
      }
      std::string result = text != nullptr ? text : "";
      // The library hands out an allocated copy of the text, which the caller must free.
      std::free(text);
      return Value(std::move(result));
    }
    case PLIST_DATA: {
      char* bytes = nullptr;
      std::uint64_t length = 0;
      plist_get_data_val(node, &bytes, &length);
      // Built from the length, so zero bytes inside the data survive.
      std::string result(bytes != nullptr ? bytes : "", bytes != nullptr ? length : 0);
      std::free(bytes);
      return Value(std::move(result));
    }
    case PLIST_DATE: {
      std::int32_t seconds = 0, microseconds = 0;
      plist_get_date_val(node, &seconds, &microseconds);
      return Value(double(seconds) + double(microseconds) / 1e6);
    }
    case PLIST_ARRAY: {
      ValueVector items;
      const std::uint32_t count = plist_array_get_size(node);
      items.reserve(count);
      for (std::uint32_t i = 0; i < count; ++i) items.push_back(convert(plist_array_get_item(node, i), depth + 1));
      return Value(std::move(items));
    }
    case PLIST_DICT: {
      ValueMap entries;
      plist_dict_iter iterator = nullptr;
      plist_dict_new_iter(node, &iterator);
      for (;;) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iterator, &key, &item);
        // The library signals the end of the dictionary with null pointers, not with a return
        // code.
        if (key == nullptr || item == nullptr) {
          std::free(key);
          break;
        }
        entries[key] = convert(item, depth + 1);
        std::free(key);
      }
      std::free(iterator);
      return Value(std::move(entries));
    }
    default: return {};
  }
}

}  // namespace

std::optional<Value> parsePropertyList(std::span<const std::uint8_t> bytes, std::string* fault) {
  // The library takes a 32-bit length, so a larger size would be cut by the cast below. `fault`
  // stays untouched here.
  if (bytes.empty() || bytes.size() > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  if (std::string hazard = findPropertyListHazard(bytes); !hazard.empty()) {
    if (fault != nullptr) *fault = std::move(hazard);
    return std::nullopt;
  }
  plist_t root = nullptr;
  plist_from_memory(reinterpret_cast<const char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()), &root);
  if (root == nullptr) return std::nullopt;
  PlistPtr owner(root);
  return convert(root, 0);
}

}  // namespace platform
