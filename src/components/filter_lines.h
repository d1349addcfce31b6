// The lines of choices that filter panels offer, by kind of list.
#pragma once

#include <functional>
#include <variant>

#include "api/filter_value.h"
#include "api/search.h"

namespace rovido {

struct Services;

struct FilterButton {
  std::string image;  // in the language's folder, without its "_a.png" for off and "_b.png" for on
  std::variant<Sort, std::string> value;
  std::function<bool()> valid;  // asked whenever the panel opens; an invalid button is dimmed and locked
};

struct FilterLine {
  enum class Key { sort, type };
  // A radio line has exactly one button on, a check-box line at least one.
  enum class Type { checkbox, radio };
  struct AllButtons {};
  static constexpr AllButtons all{};

  std::string imgLabel;
  Key keyName;
  Type type = Type::checkbox;
  std::variant<size_t, AllButtons> defaultIndex = 1U;  // the button that starts on, counted from 1
  std::vector<FilterButton> btns;
};

// Latest and nearest first, and by price for what is on sale.
FilterLine sortLine(const Services& app, ListKind kind, Sort initial = Sort::latest);
FilterLine typeLine(ListKind kind);
// Both, but stamp tours have no types.
std::vector<FilterLine> filterLines(const Services& app, ListKind kind, Sort initial = Sort::latest);

}  // namespace rovido
