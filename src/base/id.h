// The id of a server record.
#pragma once

#include <string>

namespace rovido {

// The server gives an id as a text or as a number, and gets it back in the same form. Empty means none.
struct Id {
  std::string text;
  bool isNumber = false;

  explicit operator bool() const { return !text.empty(); }
  friend bool operator==(const Id& a, const Id& b) { return a.text == b.text; }
  friend auto operator<=>(const Id& a, const Id& b) { return a.text <=> b.text; }
};

}  // namespace rovido
