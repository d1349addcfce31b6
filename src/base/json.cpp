#include "base/json.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "base/text.h"

namespace rovido {
namespace {

using Value = nlohmann::json;

// Copying and writing a value recurse, so the depth is checked before anything is built.
bool isNestedTooDeep(std::string_view text) {
  constexpr int maxDepth = 64;
  int depth = 0;
  bool inText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inText = !inText;
    } else if (inText) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

struct Json::Access {
  static const Value& read(const Json& json) {
    static const Value null;
    return json.value_ ? *static_cast<const Value*>(json.value_.get()) : null;
  }
  static Json own(Value value) {
    Json json;
    if (!value.is_null() && !value.is_discarded()) json.value_ = std::make_shared<Value>(std::move(value));
    return json;
  }
  static Json within(const Json& parent, const Value& value) {
    Json json;
    if (!value.is_null()) json.value_ = {parent.value_, &value};
    return json;
  }
};

Json::Json(bool value) : Json(Access::own(value)) {}
Json::Json(const std::string& value) : Json(Access::own(value)) {}
Json::Json(const Id& value) : Json(value.isNumber ? decode(value.text) : Json(value.text)) {}

Json::Json(double value) {
  const bool whole = std::abs(value) < 1e15 && value == std::floor(value);
  *this = Access::own(whole ? Value(static_cast<int64_t>(value)) : Value(value));
}

Json Json::object(const Members& members) {
  Value value = Value::object();
  for (const auto& [key, member] : members) {
    if (!member.isAbsent()) value[key] = Access::read(member);
  }
  return Access::own(std::move(value));
}

Json Json::array(const std::vector<Json>& items) {
  Value value = Value::array();
  for (const Json& item : items) value.push_back(Access::read(item));
  return Access::own(std::move(value));
}

Json Json::decode(std::string_view text) {
  if (isNestedTooDeep(text)) return {};
  return Access::own(Value::parse(text, nullptr, /*allow_exceptions=*/false));
}

std::string Json::encode() const {
  return Access::read(*this).dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool Json::isObject() const { return Access::read(*this).is_object(); }
bool Json::isArray() const { return Access::read(*this).is_array(); }
bool Json::isText() const { return Access::read(*this).is_string(); }
bool Json::isTrue() const { return Access::read(*this) == Value(true); }
bool Json::isFalse() const { return Access::read(*this) == Value(false); }

bool Json::isSet() const {
  if (isText()) return !text().empty() && text() != "false";
  return !isAbsent() && !isFalse();
}

std::string Json::text() const { return optionalText().value_or(""); }

std::optional<std::string> Json::optionalText() const {
  const Value& value = Access::read(*this);
  if (value.is_string()) return std::string(leadingBytes(value.get_ref<const std::string&>(), longestText));
  if (value.is_number_integer()) return value.dump();  // a long id keeps all its digits
  if (value.is_number()) return toText(*number());
  return std::nullopt;
}

std::optional<double> Json::number() const {
  const Value& value = Access::read(*this);
  const std::optional<double> number = value.is_number() ? value.get<double>() : toNumber(text());
  return number ? std::clamp(*number, -largestNumber, largestNumber) : number;
}

int Json::integer(int fallback) const {
  // Half the range, so that the app can add two of them.
  return static_cast<int>(std::clamp<double>(number().value_or(fallback), INT_MIN / 2, INT_MAX / 2));
}

Id Json::id() const { return isSet() ? Id{text(), Access::read(*this).is_number()} : Id{}; }

Json Json::operator[](std::string_view key) const {
  const Value& value = Access::read(*this);
  const auto member = value.find(key);
  return member == value.end() ? Json() : Access::within(*this, *member);
}

std::vector<Json> Json::items() const {
  std::vector<Json> items;
  if (!isArray()) return items;
  for (const Value& item : Access::read(*this)) {
    if (items.size() == longestList) break;
    items.push_back(Access::within(*this, item));
  }
  return items;
}

Json::Members Json::members() const {
  Members members;
  if (!isObject()) return members;
  for (const auto& [key, member] : Access::read(*this).get_ref<const Value::object_t&>()) {
    if (members.size() == longestList) break;
    members.emplace_back(leadingBytes(key, longestText), Access::within(*this, member));
  }
  return members;
}

std::vector<std::string> Json::texts() const {
  std::vector<std::string> texts;
  for (const Json& item : items()) {
    if (auto text = item.optionalText()) texts.push_back(std::move(*text));
  }
  return texts;
}

std::vector<Id> Json::ids() const {
  std::vector<Id> ids;
  for (const Json& item : items()) {
    if (Id id = item.id()) ids.push_back(std::move(id));
  }
  return ids;
}

}  // namespace rovido
