// UTF-8 characters and small operations on texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rovido {

// The character that `text` begins with, told by its lead byte alone; an invalid byte is a character.
std::string_view firstCharacter(std::string_view text);
// The code point of one character; U+FFFD when it is malformed.
char32_t codePoint(std::string_view character);
// Strictly well-formed: no overlong form, surrogate or code point beyond U+10FFFF.
bool isValidUtf8(std::string_view text);
// The text with each broken sequence replaced by one U+FFFD.
std::string validUtf8(std::string_view text);
// The characters of a text, as views into it.
std::vector<std::string_view> anatomyString(std::string_view text);
size_t getLength(std::string_view text);
// As many whole characters from the start as fit into so many bytes.
std::string_view leadingBytes(std::string_view text, size_t bytes);

std::string trim(std::string_view text);
bool isBlank(std::string_view text);
// The non-empty pieces between the matches of a regular expression.
std::vector<std::string> split(const std::string& text, const std::string& separatorPattern);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
// What is put in is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
// ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

// Writes one line of diagnostics to the console.
void printLine(std::string_view line);

}  // namespace rovido
