#pragma once
// The generic value tree: property lists, scene-file properties and JSON all read into
// it. A Value holds nothing, a bool, a number, a string, a vector or a map; the as...()
// accessors convert between scalar kinds the way the data files need (a "1" read as an
// int is 1, an int read as a string is its digits).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

class Value {
 public:
  enum class Type { None, Bool, Int, UnsignedInt, Float, Double, String, Vector, Map, IntKeyMap };

  Value() = default;
  Value(bool v);
  Value(int v);
  Value(unsigned v);
  Value(float v);
  Value(double v);
  Value(const char* v);
  Value(std::string v);
  Value(ValueVector v);
  Value(ValueMap v);
  Value(ValueMapIntKey v);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  Type getType() const { return type_; }
  bool isNull() const { return type_ == Type::None; }
  bool isNumber() const;

  bool asBool() const;
  int asInt() const;
  unsigned asUnsignedInt() const;
  float asFloat() const;
  double asDouble() const;
  std::string asString() const;

  // Containers: the const forms give an empty container when the value holds another
  // kind; the mutable forms turn the value into that container kind first.
  const ValueVector& asValueVector() const;
  const ValueMap& asValueMap() const;
  const ValueMapIntKey& asIntKeyMap() const;
  ValueVector& asValueVector();
  ValueMap& asValueMap();
  ValueMapIntKey& asIntKeyMap();

  // A readable dump for logs and test failures.
  std::string getDescription() const;

  bool operator==(const Value& other) const;

  static const Value Null;

 private:
  void reset();
  void copyFrom(const Value& other);

  Type type_ = Type::None;
  union {
    bool bool_;
    int int_;
    unsigned unsigned_;
    float float_;
    double double_ = 0.0;
  };
  // Heap parts: only the one matching type_ is set.
  std::unique_ptr<std::string> string_;
  std::unique_ptr<ValueVector> vector_;
  std::unique_ptr<ValueMap> map_;
  std::unique_ptr<ValueMapIntKey> intKeyMap_;
};

}  // namespace platform
