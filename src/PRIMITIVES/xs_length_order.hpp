// Comparisons by length shared by the vector types: the four ordered
// comparisons of two vectors, and all six comparisons of a vector's length
// with an integer. Exact, with no tolerance.
//
// A vector type V derives from XS_LENGTH_ORDER<V> and provides length(). A
// type that declares its own == or != must bring these in with a using
// declaration, or its own hide them.
#pragma once

#include <cstdint>

namespace VEX {

template <typename V> struct XS_LENGTH_ORDER {
  bool operator<(const V &b) const { return size() < b.length(); }
  bool operator<=(const V &b) const { return size() <= b.length(); }
  bool operator>(const V &b) const { return size() > b.length(); }
  bool operator>=(const V &b) const { return size() >= b.length(); }
  bool operator==(int32_t k) const { return size() == float(k); }
  bool operator!=(int32_t k) const { return size() != float(k); }
  bool operator<(int32_t k) const { return size() < float(k); }
  bool operator<=(int32_t k) const { return size() <= float(k); }
  bool operator>(int32_t k) const { return size() > float(k); }
  bool operator>=(int32_t k) const { return size() >= float(k); }

private:
  float size() const { return static_cast<const V &>(*this).length(); }
};

} // namespace VEX
