// Emscripten 3.1.6 comes with a libc++ older than std::bit_cast; its clang has the builtin that
// later versions of the library make it of. Included before every source of the browser build.
#pragma once

#include <bit>
#include <version>

#ifndef __cpp_lib_bit_cast
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
