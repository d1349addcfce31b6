// What users have done: accounts, saves, check-ins, stamp runs, reviews, sales, notifications and messages to
// the service. It starts as the catalogue's
// "community" and is kept in one file. Records name each other, and the catalogue's items, by id.
#pragma once

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rovido::sample {

using Ids = std::vector<std::string>;

inline bool contains(const Ids& ids, std::string_view id) { return std::ranges::find(ids, id) != ids.end(); }

struct User {
  std::string id;
  std::string type = "guest";  // or "email", or "facebook"
  std::string email;
  std::string passwordHash;
  std::string socialId;
  std::vector<std::string> tokenDigests;  // one for each phone that is signed in
  std::string nickname;
  std::string language;
  std::string picture;        // a path on this server
  std::vector<int> tendency;  // the test's six scores, or none
  Ids saved;                  // newest first
  Ids following;
  Ids pushesOff;    // the kinds of push message that the user has turned off
  Ids noticesRead;  // the service's notices that the user has opened

  bool isMember() const { return type != "guest"; }
};

struct CheckIn {
  std::string id;
  std::string user;
  std::string content;
  std::time_t time = 0;
};

// One user's go at a stamp tour.
struct Run {
  std::string id;
  std::string user;
  std::string tour;
  Ids stamped;
  std::string gift;  // asked for; empty until then
  std::string receiver;
  std::string phone;
};

struct Comment {
  std::string id;
  std::string user;
  std::string text;
  std::time_t time = 0;
  Ids tags;  // the users that it names, in order
};

struct Review {
  std::string id;
  std::string user;
  std::string content;
  std::string checkIn;  // empty when it is not tied to a visit
  int score = 0;
  std::string text;
  std::vector<std::string> photos;  // paths on this server
  std::time_t time = 0;
  Ids likedBy;                    // newest first
  std::vector<Comment> comments;  // newest first
  Ids reportedBy;
};

// One order row: the option picked at each level, counted from 1, and how many of it.
struct SaleRow {
  std::vector<int> picked;
  int count = 1;
  long price = 0;  // of one, in won, as the content's options priced it when it was ordered
};

// One order of a content on sale. Only the server moves it from state to state.
struct Sale {
  std::string id;
  std::string user;
  std::string content;
  bool isPre = true;  // bought at once; or a booking request, paid once the seller makes it payable
  std::string state;  // a code such as "1.5"
  std::vector<SaleRow> rows;
  long total = 0;
  std::string booking;  // the booking record, as JSON text; empty when the content asks for none
  std::string payType;  // "", "card", "trans" or "vbank"
  std::string buyerName;
  std::string buyerTel;
  std::string questions;
  std::string comment;    // the operator's, to the buyer
  Ids pictures;           // the voucher's: paths on this server
  std::string account;    // the virtual account's number, once there is one
  bool isBilled = false;  // `bill` has opened the payment page for it, and no payment has been taken since
  Ids offeredPayments;    // what the payment page has issued since the last bill, each good once
  std::string payment;    // the payment taken; empty until then
  std::time_t time = 0;   // of the last change
};

// What a notification tells of.
enum class AlramKind {
  follow,   // someone follows the user
  like,     // someone likes one of the user's reviews
  comment,  // someone has written under one of the user's reviews
  sale,     // one of the user's sales has moved on
  news,     // the service's own words
};

// One line of a user's notifications.
struct Alram {
  std::string id;
  std::string user;  // who gets it
  std::string from;  // a user's id, or "admin" for the service
  AlramKind kind = AlramKind::news;
  std::string message;      // the text of news, as the catalogue's texts are written
  std::string elementType;  // what it leads to; empty when it leads nowhere
  std::string target;       // that item's id
  bool isRead = false;
  std::time_t time = 0;
};

// What a user has written to the service. It is kept for whoever answers, and mailed to no one.
struct ContactMessage {
  std::string id;
  std::string user;
  std::string title;
  std::string content;
  std::string email;  // where the answer goes
  std::time_t time = 0;
};

// Every list but the users is newest first.
struct State {
  std::vector<User> users;
  std::vector<CheckIn> checkIns;
  std::vector<Run> runs;
  std::vector<Review> reviews;
  std::vector<Sale> sales;
  std::vector<Alram> alrams;
  std::vector<ContactMessage> contacts;
  std::map<std::string, int> views;
  int lastNumber = 100;  // lower numbers are the catalogue's
};

// The first record whose `member` has the given value, or null.
template <typename Record>
Record* findBy(std::vector<Record>& records, std::string Record::*member, std::string_view value) {
  const auto found = std::ranges::find(records, value, member);
  return value.empty() || found == records.end() ? nullptr : &*found;
}

// Every record whose `member` has the given value.
template <typename Record>
std::vector<const Record*> allBy(const std::vector<Record>& records, std::string Record::*member,
                                 std::string_view value) {
  std::vector<const Record*> found;
  for (const Record& record : records) {
    if (record.*member == value) found.push_back(&record);
  }
  return found;
}

class Store : public State {
 public:
  // An empty folder name keeps everything in memory, and so does a folder whose file cannot be read or
  // written: that is said once, on the console, and changes last only until the server ends.
  Store(std::filesystem::path folder, std::time_t now);

  void save();
  bool isKeptInFile() const { return !inMemory_; }

  std::string newId(std::string_view prefix);
  User* user(std::string_view id) { return findBy(users, &User::id, id); }
  Review* review(std::string_view id) { return findBy(reviews, &Review::id, id); }
  // The review that holds the comment, or null.
  Review* reviewOfComment(std::string_view commentId);
  bool isReviewed(const CheckIn& checkIn) { return findBy(reviews, &Review::checkIn, checkIn.id); }
  const CheckIn* checkInAt(std::string_view user, std::string_view content) const;
  // The user's latest run of the tour.
  Run* runOf(std::string_view user, std::string_view tour);
  Run* run(std::string_view id) { return findBy(runs, &Run::id, id); }
  Sale* sale(std::string_view id) { return findBy(sales, &Sale::id, id); }
  // Such as sale00000101: letters and digits only, as the ticket number is made of it.
  std::string newSaleId();

  // Puts it among its user's notifications, in the order of time, with an id of its own.
  void notify(Alram alram);

  // With everything that the user has left behind.
  void removeUser(std::string id);

  // Keeps a JPEG, for as long as a user or a review names the path that this returns.
  std::string addUpload(const std::string& bytes);
  std::optional<std::string> upload(const std::string& path) const;

 private:
  bool load(std::time_t now);
  void keepInMemory(const std::string& why);
  Ids uploadsInUse() const;
  std::filesystem::path fileOf(const std::string& uploadPath) const;

  std::filesystem::path folder_;
  bool inMemory_;
  Ids uploads_;
  std::map<std::string, std::string> uploadsInMemory_;
};

}  // namespace rovido::sample
