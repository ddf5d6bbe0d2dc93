// The standard library of the browser's compiler predates some of C++20's, which the code uses:
// the range algorithms below and std::jthread. This fills those gaps, and only those, for as long
// as that library lacks them. Every file of a browser's build includes it first.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <thread>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std {

// Joins in its destructor, where a std::thread that is still joinable would end the program. It
// carries no stop request, so the thread's function must finish by its own means or the destructor
// waits.
class jthread : public thread {
public:
  using thread::thread;
  // Declaring a destructor suppresses the implicit moves, so both are asked for by name. A
  // moved-from thread is not joinable, so only the new owner joins.
  jthread(jthread&&) noexcept = default;
  jthread& operator=(jthread&&) noexcept = default;
  ~jthread() {
    if (joinable()) join();
  }
};

namespace ranges {
namespace gaps {

// Tests f(p(e)) and stops at the first true; an empty range gives false. Both ends of the range
// must have one type, as the iterator algorithm beneath requires.
struct AnyOf {
  template <class R, class F, class P = std::identity>
  constexpr bool operator()(R&& r, F f, P p = {}) const {
    return std::any_of(ranges::begin(r), ranges::end(r),
                       [&](auto&& e) { return std::invoke(f, std::invoke(p, e)); });
  }
};
// An empty range gives true.
struct AllOf {
  template <class R, class F, class P = std::identity>
  constexpr bool operator()(R&& r, F f, P p = {}) const {
    return std::all_of(ranges::begin(r), ranges::end(r),
                       [&](auto&& e) { return std::invoke(f, std::invoke(p, e)); });
  }
};
// Gives the range's end when nothing matches, so compare before dereferencing.
struct FindIf {
  template <class R, class F, class P = std::identity>
  constexpr auto operator()(R&& r, F f, P p = {}) const {
    return std::find_if(ranges::begin(r), ranges::end(r),
                        [&](auto&& e) { return std::invoke(f, std::invoke(p, e)); });
  }
};
struct Find {
  template <class I, class T, class P = std::identity>
  requires std::input_iterator<I>
  constexpr I operator()(I first, I last, const T& value, P p = {}) const {
    return std::find_if(first, last, [&](auto&& e) { return std::invoke(p, e) == value; });
  }
  template <class R, class T, class P = std::identity>
  requires(!std::input_iterator<R>) constexpr auto operator()(R&& r, const T& value,
                                                              P p = {}) const {
    // The two ends become one `I`, so a range whose end is of another type does not compile.
    return (*this)(ranges::begin(r), ranges::end(r), value, p);
  }
};
struct Equal {
  template <class R1, class R2, class C = std::equal_to<>, class P1 = std::identity,
            class P2 = std::identity>
  constexpr bool operator()(R1&& a, R2&& b, C c = {}, P1 p1 = {}, P2 p2 = {}) const {
    auto i = ranges::begin(a);
    auto j = ranges::begin(b);
    for (; i != ranges::end(a) && j != ranges::end(b); ++i, ++j)
      if (!std::invoke(c, std::invoke(p1, *i), std::invoke(p2, *j))) return false;
    // Neither size is asked for beforehand: {1, 2} against {1, 2, 3} matches twice, then fails
    // here because only the first has ended.
    return i == ranges::end(a) && j == ranges::end(b);
  }
};
struct Count {
  template <class R, class T, class P = std::identity>
  constexpr auto operator()(R&& r, const T& value, P p = {}) const {
    return std::count_if(ranges::begin(r), ranges::end(r),
                         [&](auto&& e) { return std::invoke(p, e) == value; });
  }
};
// The range must already be sorted by `c` on the projected values. For 3 in {1, 3, 3, 5} it gives
// the position of 5.
struct UpperBound {
  template <class R, class T, class C = std::less<>, class P = std::identity>
  constexpr auto operator()(R&& r, const T& value, C c = {}, P p = {}) const {
    return std::upper_bound(ranges::begin(r), ranges::end(r), value, [&](const T& v, auto&& e) {
      return std::invoke(c, v, std::invoke(p, e));
    });
  }
};
struct MinElement {
  template <class R, class C = std::less<>, class P = std::identity>
  constexpr auto operator()(R&& r, C c = {}, P p = {}) const {
    auto best = ranges::begin(r);
    // An empty range skips the loop and gives its end. Only a strictly smaller element replaces
    // `best`, so {4, 2, 2} gives the first 2.
    for (auto it = best; it != ranges::end(r); ++it)
      if (std::invoke(c, std::invoke(p, *it), std::invoke(p, *best))) best = it;
    return best;
  }
};
struct Reverse {
  template <class R> constexpr auto operator()(R&& r) const {
    std::reverse(ranges::begin(r), ranges::end(r));
    return ranges::end(r);
  }
};

} // namespace gaps

// These are objects, not functions, so an unqualified call that finds one does not also search the
// arguments' namespaces.
inline constexpr gaps::AnyOf any_of;
inline constexpr gaps::AllOf all_of;
inline constexpr gaps::FindIf find_if;
inline constexpr gaps::Find find;
inline constexpr gaps::Equal equal;
inline constexpr gaps::Count count;
inline constexpr gaps::UpperBound upper_bound;
inline constexpr gaps::MinElement min_element;
inline constexpr gaps::Reverse reverse;

} // namespace ranges
} // namespace std

#endif
