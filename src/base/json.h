// An immutable JSON value with the app's one lenient way of reading it. The server is loose: a number may
// come as text, an absent value as false or "", a list may be missing. No reader here ever fails, and
// none gives more than a screen can bear: what is beyond the three bounds below is cut off. One bad value
// spoils only itself: a broken character reads as U+FFFD, and NaN, Infinity or a number beyond a double as
// absent.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/id.h"

struct json_object;

namespace rovido {

class Json {
 public:
  using Members = std::vector<std::pair<std::string, Json>>;

  static constexpr size_t longestText = size_t{32} * 1024;  // bytes
  static constexpr size_t longestList = 1000;               // items or members; operator[] finds every member
  static constexpr double largestNumber = 1e15;
  // Bytes: more than any answer of the server or record of the app. A longer text is not read at all.
  static constexpr size_t longestDocument = size_t{16} << 20;

  Json() = default;  // absent, which is also what null reads as
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();
  Json(bool value);
  Json(int value) : Json(static_cast<double>(value)) {}
  Json(double value);
  Json(const char* value) : Json(std::string(value)) {}
  Json(const std::string& value);
  Json(const Id& value);

  // Absent members are left out.
  static Json object(const Members& members);
  static Json array(const std::vector<Json>& items);
  template <class T>
  static Json arrayOf(const std::vector<T>& items) {
    return array({items.begin(), items.end()});
  }

  // Absent when the text is not JSON, is nested absurdly deep or is longer than longestDocument. What the
  // parser lets pass besides JSON (comments, single quotes, a comma before a closing bracket) is read too.
  static Json decode(std::string_view text);
  std::string encode() const;

  bool isAbsent() const { return value_ == nullptr; }
  bool isObject() const;
  bool isArray() const;
  bool isText() const;
  // The booleans themselves: the text "true" is neither.
  bool isTrue() const;
  bool isFalse() const;
  // Present, and none of the server's words for nothing: false, "false" and "".
  bool isSet() const;

  // A text as it stands, a number in its shortest form, and "" for anything else.
  std::string text() const;
  // As text(), but nothing where there is neither a text nor a number.
  std::optional<std::string> optionalText() const;
  // A number, or a text that is one.
  std::optional<double> number() const;
  // The whole part of number(), held within the range of an int.
  int integer(int fallback = 0) const;
  // Empty unless isSet().
  Id id() const;

  // Absent when this is no object or has no such member.
  Json operator[](std::string_view key) const;
  // Empty when this is no array, or no object. Members come in the order of their keys.
  std::vector<Json> items() const;
  Members members() const;

  // Each item as read by a function from Json.
  template <class Read>
  auto list(Read read) const {
    std::vector<decltype(read(*this))> values;
    for (const Json& item : items()) values.push_back(read(item));
    return values;
  }
  // Items that are no text, or no id, are left out.
  std::vector<std::string> texts() const;
  std::vector<Id> ids() const;

 private:
  struct Access;

  json_object* value_ = nullptr;  // one of the JSON library's counted references to a value, or null
};

}  // namespace rovido
