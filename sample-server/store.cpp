/*
 * Keeps all that users have done in the lists inherited from State, which callers change directly
 * and then make last with save. A store starts from its file, or from the catalogue's community
 * when there is none to use, and drops records whose content the catalogue no longer has. save
 * writes the whole state as one file, then removes uploads that no user or review names. When the
 * folder fails, the store goes on in memory. Nothing here locks, so callers must take turns.
 */
#include "sample-server/store.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "sample-server/catalogue.h"
#include "sample-server/files.h"

namespace rovido::sample {

// The member names are the keys in the file. A key that is missing there leaves the member at its
// default, so older files still load; a member left out of these lists would be lost on saving. An
// unknown kind of alram reads as news, the first pair of its table.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(User, id, type, email, passwordHash, socialId, tokenDigests,
                                                nickname, language, picture, tendency, saved, following,
                                                pushesOff, noticesRead)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CheckIn, id, user, content, time)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Run, id, user, tour, stamped, gift, receiver, phone)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Comment, id, user, text, time, tags)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Review, id, user, content, checkIn, score, text, photos, time,
                                                likedBy, comments, reportedBy)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SaleRow, picked, count, price)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sale, id, user, content, isPre, state, rows, total, booking,
                                                payType, buyerName, buyerTel, questions, comment, pictures,
                                                account, isBilled, offeredPayments, payment, time)
NLOHMANN_JSON_SERIALIZE_ENUM(AlramKind, {{AlramKind::news, "news"},
                                         {AlramKind::follow, "follow"},
                                         {AlramKind::like, "like"},
                                         {AlramKind::comment, "comment"},
                                         {AlramKind::sale, "sale"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Alram, id, user, from, kind, message, elementType, target,
                                                isRead, time)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ContactMessage, id, user, title, content, email, time)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(State, users, checkIns, runs, reviews, sales, alrams,
                                                contacts, views, lastNumber)

namespace {

constexpr auto fileName = "sample-server.json";
constexpr auto uploadPrefix = "/uploads/";

// The catalogue gives each time as a negative number of hours from now.
State community(std::time_t now) {
  State state = catalogue().section("community");
  // A record at -3 gets now - 10800 seconds.
  const auto date = [now](auto& record) { record.time = now + record.time * 3600; };
  std::ranges::for_each(state.checkIns, date);
  std::ranges::for_each(state.sales, date);
  std::ranges::for_each(state.alrams, date);
  for (Review& review : state.reviews) {
    date(review);
    std::ranges::for_each(review.comments, date);
  }
  return state;
}

}  // namespace

Store::Store(std::filesystem::path folder, std::time_t now)
    : folder_(std::move(folder)), inMemory_(folder_.empty()) {
  // Assigns only the State part, leaving the folder and the memory flag as they are.
  if (!load(now)) State::operator=(community(now));
  // Taken before records are dropped below, so that the next save still knows the photos of a
  // dropped review and removes their files.
  uploads_ = uploadsInUse();

  // The file may be older than the catalogue.
  const auto isGone = [](const auto& record) { return !catalogue().find("content", record.content); };
  std::erase_if(checkIns, isGone);
  std::erase_if(reviews, isGone);
  std::erase_if(sales, isGone);
}

bool Store::load(std::time_t now) {
  if (inMemory_) return false;
  const std::filesystem::path file = folder_ / fileName;
  std::error_code error;
  // A missing file is an ordinary first start, not a failure, so this is asked before `error` is
  // looked at. The store stays tied to the folder, and the first save creates the file.
  if (std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found) return false;
  const std::optional<std::string> text = error ? std::nullopt : readFile(file);
  if (!text) {
    // A file that is there and cannot be read is left as it is: a save would replace it.
    keepInMemory("cannot read " + file.string() + (error ? ": " + error.message() : ""));
    return false;
  }
  try {
    const Json json = Json::parse(*text);
    // The whole State is built before it is assigned, so a file that fails halfway leaves nothing
    // of itself in the store.
    State::operator=(json.get<State>());
    // A file from before there were sales gets the catalogue's.
    if (!json.contains("sales")) sales = community(now).sales;
    if (!json.contains("alrams")) alrams = community(now).alrams;
    return true;
  } catch (const Json::exception&) {
    // Set aside, so that the next save does not destroy what might be rescued.
    std::filesystem::rename(file, file.string() + ".damaged", error);
    // With the damaged file still in place, a save would overwrite it, so the store stops writing.
    if (error) keepInMemory("cannot set the damaged " + file.string() + " aside: " + error.message());
    return false;
  }
}

void Store::keepInMemory(const std::string& why) {
  // Nothing sets this back: the store stays in memory for as long as it lives. Server::run also
  // relies on it, to keep such a store after an exception.
  inMemory_ = true;
  std::cerr << "The sample server " << why << "; changes last only until it ends." << std::endl;
}

void Store::save() {
  if (!inMemory_) {
    const Json json = static_cast<const State&>(*this);
    try {
      // The replace handler matters because users' text may be invalid UTF-8, on which dump would
      // otherwise throw.
      replaceFile(folder_ / fileName, json.dump(1, ' ', false, Json::error_handler_t::replace));
    } catch (const std::runtime_error& error) {
      keepInMemory("cannot write in " + folder_.string() + " (" + error.what() + ")");
    }
  }

  // Uploads go only after the new state is written: if the process ends in between, a stray file
  // is left, not a record whose picture is gone. An upload must be named by a user or review
  // before the next save, or it is removed here.
  Ids inUse = uploadsInUse();
  for (const std::string& path : uploads_) {
    if (contains(inUse, path)) continue;
    std::error_code ignored;
    // erase returns 1 for an upload held in memory, which has no file. Once the store is in
    // memory, files on disk stay, as the last file written may still name them.
    if (!uploadsInMemory_.erase(path) && !inMemory_) std::filesystem::remove(fileOf(path), ignored);
  }
  uploads_ = std::move(inUse);
}

std::string Store::newId(std::string_view prefix) {
  // One counter serves every prefix and is saved with the state, so numbers do not repeat after a
  // restart. From 100, the first "photo" is photo-101.
  return std::string(prefix) + "-" + std::to_string(++lastNumber);
}

std::string Store::newSaleId() {
  const std::string number = std::to_string(++lastNumber);
  // 101 has three digits, so five zeros go before it: sale00000101. std::min keeps the subtraction
  // from wrapping round for a number longer than eight digits.
  return "sale" + std::string(8 - std::min<std::size_t>(number.size(), 8), '0') + number;
}

const CheckIn* Store::checkInAt(std::string_view user, std::string_view content) const {
  const auto found = std::ranges::find_if(
      checkIns, [&](const CheckIn& checkIn) { return checkIn.user == user && checkIn.content == content; });
  return found == checkIns.end() ? nullptr : &*found;
}

Review* Store::reviewOfComment(std::string_view commentId) {
  const auto holds = [commentId](const Review& review) {
    return std::ranges::find(review.comments, commentId, &Comment::id) != review.comments.end();
  };
  const auto found = std::ranges::find_if(reviews, holds);
  return commentId.empty() || found == reviews.end() ? nullptr : &*found;
}

Run* Store::runOf(std::string_view user, std::string_view tour) {
  // Runs are kept newest first, so the first match is the latest.
  const auto found =
      std::ranges::find_if(runs, [&](const Run& run) { return run.user == user && run.tour == tour; });
  return found == runs.end() ? nullptr : &*found;
}

// Among times 30, 20 and 10, a new 20 goes right after the 30, ahead of its equal. The caller
// still has to save, and pointers into alrams do not outlast the insertion.
void Store::notify(Alram alram) {
  alram.id = newId("alram");
  // Before the first that is no newer.
  const auto older =
      std::ranges::find_if(alrams, [&alram](const Alram& other) { return other.time <= alram.time; });
  alrams.insert(older, std::move(alram));
}

// The id is a copy, as a caller may pass the one inside the very user that is erased here.
// Pointers into the lists are no longer good afterwards, and the user's uploads go with the next
// save.
void Store::removeUser(std::string id) {
  const auto isTheirs = [&id](const auto& record) { return record.user == id; };
  std::erase_if(alrams, [&id](const Alram& alram) { return alram.user == id || alram.from == id; });
  std::erase_if(contacts, isTheirs);
  std::erase_if(users, [&id](const User& user) { return user.id == id; });
  std::erase_if(checkIns, isTheirs);
  std::erase_if(runs, isTheirs);
  std::erase_if(reviews, isTheirs);
  std::erase_if(sales, isTheirs);
  // What others keep may still name the user, so the id is taken out of their lists as well.
  for (User& other : users) std::erase(other.following, id);
  for (Review& review : reviews) {
    std::erase(review.likedBy, id);
    std::erase(review.reportedBy, id);
    std::erase_if(review.comments, isTheirs);
    for (Comment& comment : review.comments) std::erase(comment.tags, id);
  }
}

// A failed write falls through to memory, so the caller gets a usable path either way.
std::string Store::addUpload(const std::string& bytes) {
  const std::string path = uploadPrefix + newId("photo") + ".jpg";
  if (!inMemory_) {
    try {
      replaceFile(fileOf(path), bytes);
      return uploads_.emplace_back(path);
    } catch (const std::runtime_error& error) {
      keepInMemory("cannot write in " + folder_.string() + " (" + error.what() + ")");
    }
  }
  uploadsInMemory_[path] = bytes;
  return uploads_.emplace_back(path);
}

// Those written before the folder failed are still there.
std::optional<std::string> Store::upload(const std::string& path) const {
  // Only listed paths get further, so a made-up or empty path never reaches the disk.
  if (!contains(uploads_, path)) return std::nullopt;
  const auto kept = uploadsInMemory_.find(path);
  if (kept != uploadsInMemory_.end()) return kept->second;
  return folder_.empty() ? std::nullopt : readFile(fileOf(path));
}

Ids Store::uploadsInUse() const {
  Ids paths;
  for (const User& user : users) paths.push_back(user.picture);
  for (const Review& review : reviews) paths.insert(paths.end(), review.photos.begin(), review.photos.end());
  // Drops empty pictures and those outside the uploads. Repeated paths may remain, as the list is
  // only searched.
  std::erase_if(paths, [](const std::string& path) { return !path.starts_with(uploadPrefix); });
  return paths;
}

std::filesystem::path Store::fileOf(const std::string& uploadPath) const {
  // Only the last part is used: "/uploads/photo-101.jpg" starts with a slash, and appending it
  // whole would replace folder_ instead of extending it.
  return folder_ / "uploads" / std::filesystem::path(uploadPath).filename();
}

}  // namespace rovido::sample
