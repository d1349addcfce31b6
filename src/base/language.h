// The four languages of the app.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace rovido {

enum class Language { KR, US, JP, CN };

inline constexpr std::array allLanguages{Language::KR, Language::US, Language::JP, Language::CN};

// The name of a language on the wire, in files and in paths.
constexpr std::string_view languageKey(Language language) {
  return std::array{"KR", "US", "JP", "CN"}[static_cast<size_t>(language)];
}

// The locale code of a language.
constexpr std::string_view CODE(Language language) {
  return std::array{"ko", "en", "ja", "zh"}[static_cast<size_t>(language)];
}

// The only way from an outside text to a language, so that no other text gets into a path or an address.
constexpr std::optional<Language> languageOfKey(std::string_view key) {
  for (const Language language : allLanguages) {
    if (languageKey(language) == key) return language;
  }
  return std::nullopt;
}

template <class T>
struct PerLanguage {
  T& operator[](Language language) { return values[static_cast<size_t>(language)]; }
  const T& operator[](Language language) const { return values[static_cast<size_t>(language)]; }

  std::array<T, allLanguages.size()> values{};  // KR, US, JP, CN
};

}  // namespace rovido
