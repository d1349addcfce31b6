/*
 * Wraps json-c's counted values so that parsed text is mended once, in decode(), and the readers
 * need not check it again. decode() parses, rejects leftovers and runs mend() over the whole tree,
 * while the constructors build values of the same kind directly. Children handed out by
 * operator[], items() and members() are further references into the same tree, not copies, which
 * works because no method changes a value once its Json is built.
 */
#include "base/json.h"

#include <json-c/json.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "base/numbers.h"
#include "base/text.h"

namespace rovido {
namespace {

// Writing and freeing a value recurse, so the parser refuses anything deeper.
constexpr int maxDepth = 64;

// The view points into the value's own storage, so it must not outlive the value or a change to
// its text.
std::string_view textOf(json_object* value) {
  return {json_object_get_string(value), static_cast<size_t>(json_object_get_string_len(value))};
}

json_object* newText(std::string_view text) {
  if (isValidUtf8(text)) return json_object_new_string_len(text.data(), static_cast<int>(text.size()));
  const std::string mended = validUtf8(text);
  return json_object_new_string_len(mended.data(), static_cast<int>(mended.size()));
}

// Each key and value of an object, in the order in which they came.
template <class See>
void forEachMember(json_object* object, See see) {
  // The next entry is looked up after see returns, so see may replace a member's value but must
  // not delete the entry.
  for (lh_entry* entry = lh_table_head(json_object_get_object(object)); entry; entry = lh_entry_next(entry)) {
    see(static_cast<const char*>(lh_entry_k(entry)), static_cast<json_object*>(lh_entry_v(entry)));
  }
}

// Null is a null pointer to the library, so a number cannot become null by itself: whoever holds
// it must replace it, which is why mend() asks this about children.
bool isUnboundedNumber(json_object* value) {
  return json_object_is_type(value, json_type_double) && !std::isfinite(json_object_get_double(value));
}

// The shortest form that reads back as the same number, which a parsed number is written in too: the
// parser would keep its text, which may be no JSON ("1.", "-01").
void writeShortest(json_object* number) {
  constexpr size_t longest = 32;
  // It has to come from malloc, because json_object_free_userdata releases it with free.
  auto* digits = static_cast<char*>(std::malloc(longest));  // the library frees it
  *std::to_chars(digits, digits + longest - 1, json_object_get_double(number)).ptr = '\0';
  json_object_set_serializer(number, json_object_userdata_to_json_string, digits, json_object_free_userdata);
}

// The parser passes the bytes of a text through as they come, and reads NaN, Infinity and numbers beyond a
// double as such. Here each text becomes UTF-8 and each such number null, so that readers and the writer
// meet only sound values.
void mend(json_object* value) {
  switch (json_object_get_type(value)) {
    case json_type_string:
      if (!isValidUtf8(textOf(value))) {
        const std::string mended = validUtf8(textOf(value));
        json_object_set_string_len(value, mended.data(), static_cast<int>(mended.size()));
      }
      break;
    case json_type_double: writeShortest(value); break;
    case json_type_array:
      for (size_t i = 0, size = json_object_array_length(value); i < size; ++i) {
        json_object* item = json_object_array_get_idx(value, i);
        if (isUnboundedNumber(item)) {
          json_object_array_put_idx(value, i, nullptr);
        } else {
          // The recursion goes no deeper than maxDepth, since the parser has already refused
          // deeper nesting.
          mend(item);
        }
      }
      break;
    case json_type_object: {
      // Keys are only collected during the walk, because deleting an entry would pull it from
      // under forEachMember().
      std::vector<std::string> brokenKeys;
      forEachMember(value, [&](const char* key, json_object* member) {
        if (isUnboundedNumber(member)) {
          json_object_object_add(value, key, nullptr);  // in place: the key stays valid
        } else {
          mend(member);
        }
        if (!isValidUtf8(key)) brokenKeys.emplace_back(key);
      });
      for (const std::string& key : brokenKeys) {
        // The extra reference keeps the member alive when the delete drops the object's own, and
        // the add then takes it over. If two keys mend to the same text, the one added last wins.
        json_object* member = json_object_get(json_object_object_get(value, key.c_str()));
        json_object_object_del(value, key.c_str());
        json_object_object_add(value, validUtf8(key).c_str(), member);
      }
      break;
    }
    default: break;
  }
}

}  // namespace

// Json's one place for wrapping and lending references: own() takes a reference that the caller
// already holds, share() adds a new one.
struct Json::Access {
  // Takes over one reference.
  static Json own(json_object* value) {
    Json json;
    json.value_ = value;
    return json;
  }
  static Json share(json_object* value) { return own(json_object_get(value)); }
  static json_object* share(const Json& json) { return json_object_get(json.value_); }
};

Json::Json(const Json& other) : value_(json_object_get(other.value_)) {}
Json::Json(Json&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
// The parameter is already a copy or a moved value, so after the swap it releases the old
// reference, and assigning a Json to itself works too.
Json& Json::operator=(Json other) noexcept {
  std::swap(value_, other.value_);
  return *this;
}
Json::~Json() { json_object_put(value_); }

Json::Json(bool value) : value_(json_object_new_boolean(value ? 1 : 0)) {}

Json::Json(const std::string& value) : value_(newText(value)) {}

// Decoding a numeric id makes it a number again: the text 12 is sent as 12, not as "12".
Json::Json(const Id& value) : Json(value.isNumber ? decode(value.text) : Json(value.text)) {}

Json::Json(double value) {
  if (!std::isfinite(value)) return;
  // Whole numbers become integers, so 3.0 is written as 3; the bound also keeps the cast within
  // int64_t.
  if (std::abs(value) < 1e15 && value == std::floor(value)) {
    value_ = json_object_new_int64(static_cast<int64_t>(value));
    return;
  }
  value_ = json_object_new_double(value);
  writeShortest(value_);
}

Json Json::object(const Members& members) {
  Members sorted = members;
  // Sorting makes the encoded text independent of the order given. It must be stable so that, of
  // two present members with the same key, the later one replaces the earlier.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  json_object* value = json_object_new_object();
  for (const auto& [key, member] : sorted) {
    if (!member.isAbsent()) json_object_object_add(value, validUtf8(key).c_str(), Access::share(member));
  }
  return Access::own(value);
}

Json Json::array(const std::vector<Json>& items) {
  json_object* value = json_object_new_array_ext(static_cast<int>(items.size()));
  // Absent items are kept as null, so the others keep their positions, unlike absent members of an
  // object.
  for (const Json& item : items) json_object_array_add(value, Access::share(item));
  return Access::own(value);
}

Json Json::decode(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark, which some servers write
  // This bound also keeps the casts of the size to int in range.
  if (text.size() > longestDocument) return {};
  const std::unique_ptr<json_tokener, void (*)(json_tokener*)> tokener(json_tokener_new_ex(maxDepth),
                                                                       json_tokener_free);
  Json json = Access::own(json_tokener_parse_ex(tokener.get(), text.data(), static_cast<int>(text.size())));
  // This must be read before the second parse call, which moves the parse end.
  std::string_view rest = text.substr(json_tokener_get_parse_end(tokener.get()));
  // After "12" the parser still waits for more digits. Passing the terminating zero byte of "" as
  // one character ends the number.
  if (json_tokener_get_error(tokener.get()) == json_tokener_continue) {
    // A value at the very end, such as a bare number, ends where the text does.
    json = Access::own(json_tokener_parse_ex(tokener.get(), "", 1));
    rest = {};
  }
  if (json_tokener_get_error(tokener.get()) != json_tokener_success || !isBlank(rest)) return {};
  // A lone number has no container to hold a null in its place, so the whole result is absent.
  // This comes before mend(), which would otherwise store "inf" or "nan" as its written form.
  if (isUnboundedNumber(json.value_)) return {};
  mend(json.value_);
  return json;
}

std::string Json::encode() const {
  return json_object_to_json_string_ext(value_, JSON_C_TO_STRING_PLAIN | JSON_C_TO_STRING_NOSLASHESCAPE);
}

bool Json::isObject() const { return json_object_is_type(value_, json_type_object); }
bool Json::isArray() const { return json_object_is_type(value_, json_type_array); }
bool Json::isText() const { return json_object_is_type(value_, json_type_string); }
bool Json::isTrue() const {
  // The type is checked first because the library also converts numbers and texts to booleans, and
  // 1 would count as true.
  return json_object_is_type(value_, json_type_boolean) && json_object_get_boolean(value_);
}
bool Json::isFalse() const {
  return json_object_is_type(value_, json_type_boolean) && !json_object_get_boolean(value_);
}

// Zero, an empty list and an empty object all count as set.
bool Json::isSet() const {
  if (isText()) {
    const std::string_view text = textOf(value_);
    return !text.empty() && text != "false";
  }
  return !isAbsent() && !isFalse();
}

std::string Json::text() const { return optionalText().value_or(""); }

std::optional<std::string> Json::optionalText() const {
  if (isText()) return std::string(leadingBytes(textOf(value_), longestText));
  if (json_object_is_type(value_, json_type_int)) {  // a long id keeps all its digits
    const int64_t number = json_object_get_int64(value_);
    // The library caps a larger unsigned value at INT64_MAX, so 9223372036854775808 needs the
    // unsigned read to keep its digits. For INT64_MAX itself both reads agree.
    return number == INT64_MAX ? std::to_string(json_object_get_uint64(value_)) : std::to_string(number);
  }
  // number() always has a value for a double and calls text() only for other types, so the two do
  // not call each other forever. Its clamp applies here: 2e20 reads as "1e+15".
  if (json_object_is_type(value_, json_type_double)) return toText(*number());
  return std::nullopt;
}

std::optional<double> Json::number() const {
  const bool isNumber =
      json_object_is_type(value_, json_type_int) || json_object_is_type(value_, json_type_double);
  const std::optional<double> number = isNumber ? json_object_get_double(value_) : toNumber(text());
  return number ? std::clamp(*number, -largestNumber, largestNumber) : number;
}

// The cast cuts towards zero, so -2.9 gives -2. The fallback is clamped as well, and 9e9 gives
// 1073741823.
int Json::integer(int fallback) const {
  // Half the range, so that the app can add two of them.
  return static_cast<int>(std::clamp<double>(number().value_or(fallback), INT_MIN / 2, INT_MAX / 2));
}

// The number 0 is a real id, "0". True, lists and objects pass isSet() but have no text, so their
// id is empty.
Id Json::id() const {
  const bool isNumber =
      json_object_is_type(value_, json_type_int) || json_object_is_type(value_, json_type_double);
  return isSet() ? Id{text(), isNumber} : Id{};
}

Json Json::operator[](std::string_view key) const {
  if (!isObject()) return {};
  char shortKey[64];  // most keys fit, and need no allocation
  std::string longKey;
  const char* name = shortKey;
  // The library needs a terminated name, which a string_view does not promise; keys of up to 63
  // bytes leave room for the zero.
  if (key.size() < sizeof shortKey) {
    *std::copy(key.begin(), key.end(), shortKey) = '\0';
  } else {
    name = (longKey = key).c_str();
  }
  json_object* member = nullptr;
  // The lookup only lends the member; sharing it lets the result outlive this object.
  return json_object_object_get_ex(value_, name, &member) ? Access::share(member) : Json();
}

std::vector<Json> Json::items() const {
  std::vector<Json> items;
  if (!isArray()) return items;
  const size_t size = std::min(json_object_array_length(value_), longestList);
  items.reserve(size);
  for (size_t i = 0; i < size; ++i) items.push_back(Access::share(json_object_array_get_idx(value_, i)));
  return items;
}

Json::Members Json::members() const {
  Members members;
  if (!isObject()) return members;
  forEachMember(value_, [&members](const char* key, json_object* member) {
    members.emplace_back(std::string(leadingBytes(key, longestText)), Access::share(member));
  });
  // Sorting before the cut makes the kept members depend on their keys, not on the order of
  // arrival.
  std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  if (members.size() > longestList) members.resize(longestList);
  return members;
}

std::vector<std::string> Json::texts() const {
  std::vector<std::string> texts;
  for (const Json& item : items()) {
    // Positions can shift: [1, null, "a"] gives "1" and "a".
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
