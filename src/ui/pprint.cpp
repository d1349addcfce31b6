/*
 * Writes a JSON value as an indented listing. describe() treats objects and arrays alike and goes
 * two spaces deeper at each level, while listing() gives a text at the top as it is, without
 * encoding it.
 */
#include "ui/pprint.h"

#include "base/text.h"

namespace rovido {
namespace {

std::string describe(const Json& value, const std::string& indent) {
  if (!value.isObject() && !value.isArray()) return value.encode();
  Json::Members entries = value.members();
  // The key is the position from 1: the array [true, 5] lists "1 = true" and "2 = 5".
  for (const Json& item : value.items()) entries.emplace_back(std::to_string(entries.size() + 1), item);

  const std::string deeper = indent + "  ";
  std::string text = "{\n";
  for (const auto& [key, entry] : entries) text += deeper + key + " = " + describe(entry, deeper) + "\n";
  return text + indent + "}";
}

}  // namespace

std::string listing(const Json& value) { return value.isText() ? value.text() : describe(value, ""); }

void pprint(const Json& value) { printLine(listing(value) + "\n"); }

}  // namespace rovido
