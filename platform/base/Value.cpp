/*
 * Stores one tagged value and converts it on demand. type_ says which member is live: scalars
 * share a union, while strings and containers sit behind owning pointers, so a copy duplicates the
 * whole tree and a move only hands pointers over. The scalar accessors switch on the tag and send
 * kinds they don't treat specially through asDouble(), with saturated() keeping the narrowing
 * casts in range. getDescription() walks the tree recursively through describe() and
 * describeAll().
 */
#include "platform/base/Value.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace platform {
namespace {

// Numbers come from files: out of the target's range they saturate (NaN reads as 0)
// instead of converting with undefined behaviour.
template <typename Number>
Number saturated(double value) {
  // NaN compares false with everything, so it would slip past both limit checks below and reach
  // the cast.
  if (std::isnan(value)) return Number(0);
  constexpr double lowest = double(std::numeric_limits<Number>::lowest());
  constexpr double highest = double(std::numeric_limits<Number>::max());
  if (value <= lowest) return std::numeric_limits<Number>::lowest();
  // With Number = int, 3e9 stops here and gives 2147483647; 2.9 passes both checks and is
  // truncated to 2.
  if (value >= highest) return std::numeric_limits<Number>::max();
  return static_cast<Number>(value);
}

}  // namespace

const Value Value::Null{};

Value::Value(bool v) : type_(Type::Bool), bool_(v) {}
Value::Value(int v) : type_(Type::Int), int_(v) {}
Value::Value(unsigned v) : type_(Type::UnsignedInt), unsigned_(v) {}
Value::Value(float v) : type_(Type::Float), float_(v) {}
Value::Value(double v) : type_(Type::Double), double_(v) {}
// Without this overload a string literal would pick the bool constructor, because pointer to bool
// is a built-in conversion and beats the one to std::string. A null pointer becomes an empty
// string.
Value::Value(const char* v) : Value(std::string(v ? v : "")) {}
Value::Value(std::string v) : type_(Type::String), string_(std::make_unique<std::string>(std::move(v))) {}
Value::Value(ValueVector v) : type_(Type::Vector), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::Map), map_(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(ValueMapIntKey v) : type_(Type::IntKeyMap), intKeyMap_(std::make_unique<ValueMapIntKey>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : type_(other.type_),
      double_(other.double_),
      string_(std::move(other.string_)),
      vector_(std::move(other.vector_)),
      map_(std::move(other.map_)),
      intKeyMap_(std::move(other.intKeyMap_)) {
  // The source has lost its heap part, so its tag must change too: a tag still saying String would
  // make asString() dereference a null pointer.
  other.type_ = Type::None;
}

Value& Value::operator=(const Value& other) {
  if (this != &other) {
    // The copy is complete before anything in this value changes. A failed allocation therefore
    // leaves it as it was, and `other` may be an element of this value's own container.
    Value copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this != &other) {
    type_ = other.type_;
    double_ = other.double_;  // the widest member carries every scalar
    string_ = std::move(other.string_);
    vector_ = std::move(other.vector_);
    map_ = std::move(other.map_);
    intKeyMap_ = std::move(other.intKeyMap_);
    other.type_ = Type::None;
  }
  return *this;
}

Value::~Value() = default;

void Value::reset() {
  type_ = Type::None;
  string_.reset();
  vector_.reset();
  map_.reset();
  intKeyMap_.reset();
}

// Expects a target whose heap pointers are still null, as in the copy constructor: it sets the
// pointers `other` has but clears none. Copying a container copies its elements through the same
// constructor, down to the leaves.
void Value::copyFrom(const Value& other) {
  type_ = other.type_;
  double_ = other.double_;
  if (other.string_) string_ = std::make_unique<std::string>(*other.string_);
  if (other.vector_) vector_ = std::make_unique<ValueVector>(*other.vector_);
  if (other.map_) map_ = std::make_unique<ValueMap>(*other.map_);
  if (other.intKeyMap_) intKeyMap_ = std::make_unique<ValueMapIntKey>(*other.intKeyMap_);
}

bool Value::isNumber() const {
  return type_ == Type::Int || type_ == Type::UnsignedInt || type_ == Type::Float || type_ == Type::Double;
}

// Only "0", "false" and the empty string are false among strings, so "0.0" and "no" are true. Null
// and containers are false, even a container with elements.
bool Value::asBool() const {
  switch (type_) {
    case Type::Bool: return bool_;
    case Type::Int: return int_ != 0;
    case Type::UnsignedInt: return unsigned_ != 0;
    case Type::Float: return float_ != 0.0f;
    case Type::Double: return double_ != 0.0;
    case Type::String: return !(*string_ == "0" || *string_ == "false" || string_->empty());
    default: return false;
  }
}

double Value::asDouble() const {
  switch (type_) {
    case Type::Bool: return bool_ ? 1.0 : 0.0;
    case Type::Int: return int_;
    case Type::UnsignedInt: return unsigned_;
    case Type::Float: return float_;
    case Type::Double: return double_;
    // strtod() reads the longest numeric prefix: "12px" gives 12, and text with no number at its
    // start gives 0.
    case Type::String: return std::strtod(string_->c_str(), nullptr);
    default: return 0.0;
  }
}

int Value::asInt() const {
  switch (type_) {
    case Type::Int: return int_;
    case Type::UnsignedInt: return saturated<int>(unsigned_);
    case Type::String: {
      int result = 0;
      const std::string& s = *string_;
      auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), result);
      // The integer result counts only if the whole string was used. "12px" stops at the 'p' and
      // "99999999999" is out of range; both go on to strtod(), giving 12 and the largest int.
      if (error == std::errc() && end == s.data() + s.size()) return result;
      return saturated<int>(std::strtod(s.c_str(), nullptr));  // "2.5" reads as 2
    }
    default: return saturated<int>(asDouble());
  }
}

unsigned Value::asUnsignedInt() const {
  switch (type_) {
    case Type::UnsignedInt: return unsigned_;
    case Type::Int: return static_cast<unsigned>(int_);  // -1 reads as the all-ones mask
    case Type::String: {
      unsigned result = 0;
      const std::string& s = *string_;
      auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), result);
      if (error == std::errc() && end == s.data() + s.size()) return result;
      // from_chars() accepts no minus sign for an unsigned target, so "-1" fails as an invalid
      // argument. Going through asInt() makes it 4294967295, the same as the number -1.
      if (!s.empty() && s.front() == '-' && error == std::errc::invalid_argument) {
        return static_cast<unsigned>(asInt());
      }
      return saturated<unsigned>(std::strtod(s.c_str(), nullptr));
    }
    default: {
      const double value = asDouble();
      // Negative values pass through int to wrap like the Int case, so -1.0 gives 4294967295. The
      // rest saturate as unsigned directly, since going through int would cut 3e9 down to
      // 2147483647.
      return value < 0 ? static_cast<unsigned>(saturated<int>(value)) : saturated<unsigned>(value);
    }
  }
}

float Value::asFloat() const {
  if (type_ == Type::Float) return float_;
  const double value = asDouble();
  // Beyond the float range the nearest float is the largest one; NaN stays NaN.
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  return float(
      std::clamp(value, double(std::numeric_limits<float>::lowest()), double(std::numeric_limits<float>::max())));
}

std::string Value::asString() const {
  switch (type_) {
    case Type::Bool: return bool_ ? "true" : "false";
    case Type::Int: return std::to_string(int_);
    case Type::UnsignedInt: return std::to_string(unsigned_);
    case Type::Float:
    case Type::Double: {
      std::ostringstream out;
      // Few enough digits to hide binary rounding: the float 0.1 widens to about 0.10000000149 but
      // prints as "0.1" with 7 digits.
      out.precision(type_ == Type::Float ? 7 : 15);
      out << (type_ == Type::Float ? static_cast<double>(float_) : double_);
      return out.str();
    }
    case Type::String: return *string_;
    default: return {};
  }
}

const ValueVector& Value::asValueVector() const {
  // Static, so that the returned reference stays valid after the call; every value of another kind
  // shares this one empty vector.
  static const ValueVector empty;
  return vector_ ? *vector_ : empty;
}

const ValueMap& Value::asValueMap() const {
  static const ValueMap empty;
  return map_ ? *map_ : empty;
}

const ValueMapIntKey& Value::asIntKeyMap() const {
  static const ValueMapIntKey empty;
  return intKeyMap_ ? *intKeyMap_ : empty;
}

ValueVector& Value::asValueVector() {
  // Any other content is discarded, not converted: calling this on a string leaves an empty
  // vector. Use the const form just to look.
  if (type_ != Type::Vector) *this = Value(ValueVector{});
  return *vector_;
}

ValueMap& Value::asValueMap() {
  if (type_ != Type::Map) *this = Value(ValueMap{});
  return *map_;
}

ValueMapIntKey& Value::asIntKeyMap() {
  if (type_ != Type::IntKeyMap) *this = Value(ValueMapIntKey{});
  return *intKeyMap_;
}

bool Value::operator==(const Value& other) const {
  // Kinds are compared before contents, with no conversion: the int 1 differs from the double 1.0
  // and from the string "1".
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::None: return true;
    case Type::Bool: return bool_ == other.bool_;
    case Type::Int: return int_ == other.int_;
    case Type::UnsignedInt: return unsigned_ == other.unsigned_;
    case Type::Float: return float_ == other.float_;
    case Type::Double: return double_ == other.double_;
    case Type::String: return *string_ == *other.string_;
    case Type::Vector: return *vector_ == *other.vector_;
    case Type::Map: return *map_ == *other.map_;
    case Type::IntKeyMap: return *intKeyMap_ == *other.intKeyMap_;
  }
  return false;
}

namespace {
// Declared ahead because describeAll() and describe() call each other, one level of nesting at a
// time.
void describe(const Value& v, std::ostringstream& out);

// Writes `items` between `open` and `close`, comma separated; `writeKey` writes what
// stands before an item's value (a map's key, nothing in a vector) and gives the value.
template <class Items, class WriteKey>
void describeAll(const Items& items, char open, char close, std::ostringstream& out, WriteKey writeKey) {
  out << open;
  bool first = true;
  for (const auto& item : items) {
    if (!first) out << ", ";
    first = false;
    // writeKey() runs while the argument is evaluated, before describe() starts, so the key lands
    // in front of its value. Map entries come in the unordered map's own order, which is not
    // sorted.
    describe(writeKey(item), out);
  }
  out << close;
}

void describe(const Value& v, std::ostringstream& out) {
  switch (v.getType()) {
    case Value::Type::None: out << "null"; break;
    case Value::Type::String: out << '"' << v.asString() << '"'; break;
    case Value::Type::Vector:
      describeAll(v.asValueVector(), '[', ']', out, [](const Value& item) -> const Value& { return item; });
      break;
    case Value::Type::Map:
      describeAll(v.asValueMap(), '{', '}', out, [&](const auto& entry) -> const Value& {
        out << '"' << entry.first << "\": ";
        return entry.second;
      });
      break;
    case Value::Type::IntKeyMap:
      describeAll(v.asIntKeyMap(), '{', '}', out, [&](const auto& entry) -> const Value& {
        out << entry.first << ": ";
        return entry.second;
      });
      break;
    default: out << v.asString(); break;
  }
}
}  // namespace

std::string Value::getDescription() const {
  std::ostringstream out;
  describe(*this, out);
  return out.str();
}

}  // namespace platform
