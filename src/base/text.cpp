/*
 * Walks UTF-8 text in two ways. The strict walk uses firstSequence, which checks a character's
 * bytes against its lead: isValidUtf8 stops at the first broken sequence, while validUtf8 replaces
 * it and goes on. The loose walk trusts characterLength alone, so firstCharacter, anatomyString
 * and getLength also take broken text. Functions that return views give parts of the caller's
 * bytes, which must outlive them.
 */
#include "base/text.h"

#include <cstdio>

namespace rovido {
namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";

// A byte that cannot lead a character, such as a continuation byte, counts as 1, so a walk over
// broken text still moves on and ends.
size_t characterLength(unsigned char lead) {
  if (lead >= 194 && lead <= 223) return 2;
  if (lead >= 224 && lead <= 239) return 3;
  if (lead >= 240 && lead <= 244) return 4;
  return 1;
}

std::string shiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

// The bytes of the UTF-8 character that `text` starts with, or of a broken sequence there: as much of one
// as is right, and at least its first byte. The range of the second byte rules out overlong forms,
// surrogates and code points beyond U+10FFFF.
struct Sequence {
  size_t bytes = 1;
  bool isCharacter = true;
};

// `text` must not be empty, as its first byte is read at once. In E2 82 41 the lead asks for 3
// bytes, 82 fits and 41 does not: the result is 2 bytes and no character, and the caller reads 41
// anew as a letter.
Sequence firstSequence(std::string_view text) {
  const auto byte = [text](size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {};
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  size_t right = 1;
  // A narrowed range holds for the second byte alone; the step to the next one widens it to 80..BF
  // again.
  for (; right < length && right < text.size(); ++right, low = 0x80, high = 0xBF) {
    if (byte(right) < low || byte(right) > high) break;
  }
  return {right, length > 0 && right == length};
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    const Sequence sequence = firstSequence(text.substr(at));
    if (!sequence.isCharacter) return false;
    at += sequence.bytes;
  }
  return true;
}

std::string validUtf8(std::string_view text) {
  std::string mended;
  mended.reserve(text.size() + 8);
  for (size_t at = 0; at < text.size();) {
    const Sequence sequence = firstSequence(text.substr(at));
    mended += sequence.isCharacter ? text.substr(at, sequence.bytes) : "\uFFFD";
    at += sequence.bytes;
  }
  return mended;
}

std::string_view firstCharacter(std::string_view text) {
  return text.empty() ? text : text.substr(0, characterLength(text.front()));
}

char32_t codePoint(std::string_view character) {
  constexpr char32_t replacement = 0xFFFD;
  if (character.empty()) return replacement;
  const auto lead = static_cast<unsigned char>(character.front());
  const size_t length = characterLength(lead);
  if (length == 1) return lead < 0x80 ? lead : replacement;
  if (character.size() < length) return replacement;
  // The mask keeps the lead's own bits: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4. C3 A9 gives 3,
  // then 3 << 6 | 0x29, which is U+00E9.
  char32_t code = lead & (0x7FU >> length);
  for (const unsigned char byte : character.substr(1, length - 1)) {
    if ((byte & 0xC0U) != 0x80) return replacement;
    code = code << 6U | (byte & 0x3FU);
  }
  return code <= 0x10FFFF ? code : replacement;
}

std::vector<std::string_view> anatomyString(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) text.remove_prefix(characters.emplace_back(firstCharacter(text)).size());
  return characters;
}

size_t getLength(std::string_view text) { return anatomyString(text).size(); }

// Moves the cut back while the byte at it continues a character: a 2-byte character cut at 1 gives
// an empty view.
std::string_view leadingBytes(std::string_view text, size_t bytes) {
  const auto continuesAt = [text](size_t at) {
    return (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80;
  };
  while (bytes > 0 && bytes < text.size() && continuesAt(bytes)) --bytes;
  return text.substr(0, bytes);
}

std::string trim(std::string_view text) {
  // Without this, `first` would be npos for a blank text and substr would throw.
  if (isBlank(text)) return {};
  const size_t first = text.find_first_not_of(whiteSpace);
  return std::string(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

bool isBlank(std::string_view text) { return text.find_first_not_of(whiteSpace) == std::string_view::npos; }

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Comparing addresses finds the first piece even when several pieces are equal or empty.
    if (&piece != pieces.data()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever, so it skips the loop and the text comes back
  // unchanged. "aaa" with "aa" replaced by "b" gives "ba".
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string toLower(std::string_view text) { return shiftLetters(text, 'A', 'a'); }
std::string toUpper(std::string_view text) { return shiftLetters(text, 'a', 'A'); }

void printLine(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace rovido
