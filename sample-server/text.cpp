/*
 * Maps languages to their keys and back, picks one language's form out of a text, and offers ASCII
 * and UTF-8 string helpers.
 */
#include "sample-server/text.h"

#include <algorithm>
#include <array>

#include "sample-server/wire.h"

namespace rovido::sample {
namespace {

// Must keep the order of Language, since index and enumerator are cast into each other.
constexpr std::array<std::string_view, 4> keys{"KR", "US", "JP", "CN"};

}  // namespace

Language languageOf(std::string_view key) {
  const auto found = std::ranges::find(keys, key);
  return found == keys.end() ? Language::US : static_cast<Language>(found - keys.begin());
}

std::string keyOf(Language language) { return std::string(keys[static_cast<std::size_t>(language)]); }

std::string translate(std::string_view text, Language language) {
  const auto forms = split(text, "|");
  const auto wanted = static_cast<std::size_t>(language);
  // For JP (2), "a|b" has no third form and gives b; a lone "a" serves any language.
  return std::string(wanted < forms.size() ? forms[wanted] : forms[forms.size() > 1 ? 1 : 0]);
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::string trimmed(std::string_view text) {
  constexpr auto blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::size_t countLetters(std::string_view utf8) {
  // Bytes 10xxxxxx continue a character: "가" has three bytes and counts once.
  return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace rovido::sample
