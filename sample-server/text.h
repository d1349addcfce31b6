// The four languages. A text of the sample server is written once for all of them, as
// "Korean|English|Japanese|Chinese"; a language that is left out reads English.
#pragma once

#include <string>
#include <string_view>

namespace rovido::sample {

enum class Language { KR, US, JP, CN };

// English for an unknown key.
Language languageOf(std::string_view key);
std::string keyOf(Language language);

std::string translate(std::string_view text, Language language);

// Both know ASCII only, and leave every other byte alone.
std::string lowerCase(std::string_view text);
std::string trimmed(std::string_view text);

std::size_t countLetters(std::string_view utf8);

}  // namespace rovido::sample
