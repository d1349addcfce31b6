// What a page or a method knows of the request that it answers.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "sample-server/catalogue.h"
#include "sample-server/store.h"
#include "sample-server/text.h"
#include "sample-server/wire.h"

namespace rovido::sample {

// Thrown by a method that says no, before it changes anything. The caller gets the text in its language.
struct Refusal {
  std::string text;
};

struct Query {
  Fields fields;
  Language language = Language::US;
  std::string origin;
  std::time_t now = 0;

  // A field; empty when it is absent.
  const std::string& operator[](std::string_view name) const;
  std::size_t count(std::string_view name, std::size_t otherwise = 0) const;
  // Nothing for 0 and 0, which is how a phone says that it does not know where it is.
  std::optional<Position> position(std::string_view lat = "lat", std::string_view lon = "lon") const;

  std::string say(std::string_view text) const { return translate(text, language); }
};

struct Call : Query {
  Store& store;
  User* user = nullptr;  // the caller; see Access for when it can be null
  std::string message;   // for the envelope of a success

  // Empty for a caller who has no account yet.
  std::string userId() const { return user ? user->id : ""; }

  // What the field names; both refuse the call when there is no such thing.
  const Item& item(std::string_view elementType, std::string_view field) const;
  User& otherUser(std::string_view field) const;
};

// Who may call a method.
enum class Access {
  open,     // anyone, even with a stale token, or nobody could ever sign in again
  visitor,  // anyone but the bearer of a wrong token
  user,     // a guest or a member
  member,
  upload,  // a member, with a multipart body and the token in its Authorization header
};

// Sets the call's user, or refuses it.
void admit(Call& call, Access access);

}  // namespace rovido::sample
