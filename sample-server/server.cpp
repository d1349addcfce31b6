// Sends each request to its method, picture or page.
#include "sample-server/server.h"

#include <mutex>

#include "sample-server/files.h"
#include "sample-server/methods/methods.h"
#include "sample-server/web/pages.h"
#include "sample-server/web/pay.h"

namespace rovido::sample {
namespace {

using Path = std::vector<std::string>;

// The list is gathered on the first call and stays for the life of the process, so the pointer
// remains valid. Initialising a static is thread-safe, which matters because post calls this
// without the mutex. Null for an unknown name.
const Method* findMethod(std::string_view name) {
  static const Methods all = [] {
    Methods methods;
    for (const auto feature : {startUpMethods, accountMethods, homeMethods, listMethods, detailMethods,
                               savedMethods, trackingMethods, stampMethods, reviewMethods, commentMethods,
                               followMethods, myPageMethods, saleMethods, supportMethods}) {
      std::ranges::copy(feature(), std::back_inserter(methods));
    }
    return methods;
  }();
  const auto found = std::ranges::find(all, name, &Method::name);
  return found == all.end() ? nullptr : &*found;
}

// Without a payload the answer is an error, yet its HTTP status is still 200: the caller learns of
// a refusal from the JSON alone.
Response envelope(const std::string& message, std::optional<Json> payload) {
  Json json{{"server_down", false},
            {"error", !payload},
            {"status", payload ? "ok" : "error"},
            {"message", message}};
  if (payload) json["response"] = std::move(*payload);
  // What users typed comes back in answers, and need not be valid UTF-8.
  return {.contentType = "application/json; charset=utf-8",
          .body = json.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Response refusal(const std::string& message) { return envelope(message, std::nullopt); }

Response plainText(int status, std::string text) {
  return {.status = status, .contentType = "text/plain; charset=utf-8", .body = std::move(text)};
}

// The type comes from the first bytes, not from the name: an upload's path ends in .jpg whatever
// it holds. What does not start as a PNG is sent as JPEG.
Response picture(std::optional<std::string> bytes) {
  if (!bytes) return plainText(404, "No such picture");
  return {.contentType = bytes->starts_with("\x89PNG") ? "image/png" : "image/jpeg",
          .body = std::move(*bytes)};
}

// With no slash and no leading dot, a name cannot lead out of the photo folder. The letter is
// unsigned because std::isalnum is undefined for negative values.
bool isPlainFileName(std::string_view name) {
  return !name.starts_with('.') && std::ranges::all_of(name, [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_' || letter == '.';
  });
}

// Analytics and the advertiser's ping: taken, and forgotten.
bool isReport(std::string_view path) { return path == "/collect" || path.starts_with("/pagead/conversion/"); }

}  // namespace

class Server::Impl {
 public:
  explicit Impl(Options options) : options_(std::move(options)) {}

  Response handle(const Request& request) {
    const std::string_view target = request.target;
    const std::string_view path = target.substr(0, target.find('?'));
    // For "/a?b=1" the path has 2 letters and the query starts at 3. Without a "?" the path is the
    // whole target, and std::min keeps substr from throwing for a start beyond the end.
    const std::string_view query = target.substr(std::min(path.size() + 1, target.size()));
    if (isReport(path)) return plainText(200, "");
    if (path == "/operator") return operate(request, queryOf(request, parseForm(query)));
    // This must come before the general POST below, which would look for a method called
    // "payment".
    if (path == "/payment" && request.method == "POST") {
      return withStore(paymentResult, queryOf(request, parseForm(request.body)));
    }
    // The bool counts as 0 or 1, so one leading slash is dropped: "/getUnconfirmed" becomes
    // "getUnconfirmed".
    if (request.method == "POST") return post(request, path.substr(path.starts_with('/')));
    if (request.method == "GET") return get(parsePath(path), queryOf(request, parseForm(query)));
    return plainText(405, "Only GET and POST are served");
  }

 private:
  Response post(const Request& request, std::string_view name) {
    const Method* method = findMethod(name);
    if (!method) return refusal("The sample server has no method " + std::string(name));
    auto fields = method->access == Access::upload ? parseMultipart(request.contentType, request.body)
                                                   : parseForm(request.body);
    if (!fields) return refusal("The upload is not a well-formed multipart body");
    // An upload's token comes in its header, and only there.
    if (method->access == Access::upload) {
      // This replaces a "tokken" field of the body, if there is one; without a bearer header the
      // token is empty.
      const std::string_view bearer = "Bearer ";
      (*fields)["tokken"] =
          request.authorization.starts_with(bearer) ? request.authorization.substr(bearer.size()) : "";
    }
    return run(*method, queryOf(request, std::move(*fields)));
  }

  // The operator's page takes its changes as a form, and only from this machine.
  Response operate(const Request& request, Query query) {
    if (!isLoopback(request.peer)) return plainText(403, "The operator's page is for this machine only");
    const bool isChange = request.method == "POST";
    if (isChange) {
      // A field of the form wins over one of the same name in the address.
      for (auto& [name, value] : parseForm(request.body)) query.fields[name] = std::move(value);
    }
    const std::lock_guard lock(mutex_);
    advance();
    return operatorPage(store(), query, isChange);
  }

  // For answers that need the store but are no methods: they skip admit and the JSON envelope. The
  // answer runs with the mutex held, so it must not call back into anything that locks.
  Response withStore(Response (*answer)(Store&, const Query&), const Query& query) {
    const std::lock_guard lock(mutex_);
    advance();
    return answer(store(), query);
  }

  // Only with the mutex held.
  void advance() {
    if (advanceSales(store(), now(), options_.autoAdvanceBookingsSeconds)) store().save();
  }

  Response get(const Path& path, Query query) {
    if (path == Path{"operation", "default", "img_search_travel_none.png"}) return photo("none.jpg");
    // The root serves a content's guide by its id, and the payment of a sale by its.
    if (path.empty() && !query["sale_id"].empty()) return withStore(paymentPage, query);
    if (path == Path{"payment", "left"}) return paymentLeftPage(query);
    if (path.size() == 2) {
      if (path[0] == "photos") return photo(path[1]);
      if (path[0] == "uploads") return upload("/uploads/" + path[1]);
      if (path[0] == "getUserImage") return profilePicture(path[1]);
      // The same method as by POST, with the user's id taken from the path instead of a form.
      if (path[0] == "getUnconfirmed") {
        query.fields["user_id"] = path[1];
        return run({"getUnconfirmed", Access::open, getUnconfirmed}, std::move(query));
      }
    }
    return webPage(path, std::move(query));
  }

  // Runs a method from start to end under the mutex, so calls see the store one at a time. Sales
  // that are due move on first, so that the method sees their new state. A Refusal becomes an
  // ordinary answer and leaves the store as it stands, with whatever the method had changed before
  // throwing.
  Response run(const Method& method, Query query) {
    const std::lock_guard lock(mutex_);
    Call call{std::move(query), store()};
    try {
      advance();
      admit(call, method.access);
      Json payload = method.answer(call);
      return envelope(call.message, std::move(payload));
    } catch (const Refusal& no) {
      return refusal(call.say(no.text));
    } catch (...) {
      // What could not be done has not happened: go back to the file, where there is one.
      if (store_ && store_->isKeptInFile()) store_.reset();
      throw;
    }
  }

  Response photo(const std::string& name) const {
    if (options_.photoDir.empty() || !isPlainFileName(name)) return picture(std::nullopt);
    return picture(readFile(std::filesystem::path(options_.photoDir) / name));
  }

  // Takes the mutex itself, so a caller must not hold it: std::mutex cannot be locked twice by one
  // thread.
  Response upload(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return picture(store().upload(path));
  }

  Response profilePicture(const std::string& userId) {
    std::unique_lock lock(mutex_);
    const User* user = store().user(userId);
    // The path is copied while the lock is held, because another thread may change or remove the
    // user afterwards. The lock then has to go before upload takes it. An unknown user gives an
    // empty path, which ends as a 404.
    const std::string path = user ? user->picture : "";
    lock.unlock();
    return path.starts_with("/photos/") ? photo(parsePath(path).back()) : upload(path);
  }

  Query queryOf(const Request& request, Fields fields) const {
    Query query{.fields = std::move(fields), .origin = request.origin, .now = now()};
    // The language is set in a second step, as it is looked up in the fields that the query now
    // holds.
    query.language = languageOf(query["lang"]);
    return query;
  }

  std::time_t now() const { return options_.now ? options_.now() : std::time(nullptr); }

  // Only with the mutex held.
  Store& store() { return store_ ? *store_ : store_.emplace(options_.dataDir, now()); }

  // Never changes after construction, so photo reads it without the mutex.
  const Options options_;
  std::mutex mutex_;
  // Empty until a request first needs it, and again after run has dropped it.
  std::optional<Store> store_;
};

Server::Server(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Server::~Server() = default;

// What run throws on arrives here, after the mutex is released, and becomes a 500 with the
// exception's text.
Response Server::handle(const Request& request) try {
  return impl_->handle(request);
} catch (const std::exception& error) {
  return plainText(500, error.what());
}

std::vector<Place> places(std::string_view languageKey) {
  std::vector<Place> all;
  for (const Item* spot : catalogue().checkInSpots()) {
    all.push_back({translate(spot->title, languageOf(languageKey)), spot->position.lat, spot->position.lon});
  }
  return all;
}

std::vector<std::string> guestHouseIds() {
  std::vector<std::string> ids;
  for (const Json& listing : catalogue().section("guesthouses")) ids.push_back(listing.at("id"));
  return ids;
}

std::string guestHouseJson(std::string_view id, std::string_view languageKey, std::string_view origin) {
  const Json* listing = guestHouse(id);
  if (!listing) return "";
  // No request stands behind this, so the query carries only the language and the origin.
  const Query query{.language = languageOf(languageKey), .origin = std::string(origin)};
  return listingOf(query, *listing).dump();
}

}  // namespace rovido::sample
