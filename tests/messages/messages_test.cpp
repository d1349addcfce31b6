/*
 * Checks the message files as data, before any code looks a text up. One test watches the parser
 * for repeated keys, the other loads each file and compares the languages of each key with the
 * Korean text.
 */
#include "messages/messages.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

namespace rovido {
namespace {

using nlohmann::json;

// Returns a set, so order and repeats don't count: "{a} of {b}" matches "{b}: {a}", but a misspelt
// name shows.
std::set<std::string> placeholders(const std::string& text) {
  static const std::regex pattern(R"(\{[^}]*\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

TEST(Messages, EveryKeyIsDefinedOnce) {
  std::set<std::string> seen;
  // Keys are watched while parsing, since an object keeps only the last of two equal ones.
  const auto watch = [&](int depth, json::parse_event_t event, const json& key) {
    // Depth 1 is the file's outer object; the language keys lie deeper and do repeat. `seen`
    // outlives the loop, so a key in two files is caught too.
    if (event == json::parse_event_t::key && depth == 1) {
      EXPECT_TRUE(seen.insert(key.get<std::string>()).second) << key;
    }
    return true;
  };
  for (const std::string_view file : messageFiles()) EXPECT_TRUE(json::parse(file, watch).is_object());
  // Keeps the test from passing on an empty list of files.
  EXPECT_THAT(seen, testing::Contains("alert_title"));
}

TEST(Messages, EveryKeyHasFourLanguagesWithTheSamePlaceholders) {
  for (const std::string_view file : messageFiles()) {
    const json messages = json::parse(file);
    for (const auto& [key, texts] : messages.items()) {
      EXPECT_EQ(texts.size(), 4U) << key;
      for (const std::string language : {"KR", "US", "JP", "CN"}) {
        if (key == "new_version" && language == "JP") continue;  // falls back to English
        // A missing language reads as empty text, so it is reported with its key instead of
        // throwing.
        const std::string text = texts.value(language, "");
        EXPECT_NE(text, "") << key << ' ' << language;
        EXPECT_EQ(placeholders(text), placeholders(texts.value("KR", ""))) << key << ' ' << language;
      }
    }
  }
}

}  // namespace
}  // namespace rovido
