// The settings' side of the server: push kinds, the account's language, notices, questions, the contact inbox
// and notifications, and the unread counters that follow them.
#include <fstream>
#include <set>

#include "sample-server/files.h"
#include "tests/sample-server/phone.h"

namespace rovido::sample {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Collects one boolean from each record, in order. at() throws for a record without the key, so a
// missing flag fails the test and cannot pass for false.
std::vector<bool> flags(const Json& records, const char* key) {
  std::vector<bool> values;
  for (const Json& record : records) values.push_back(record.at(key));
  return values;
}

class Support : public SampleServer {
 protected:
  // The user is named in the path, so the fixture's phone can read the counters of whichever user
  // a test is about.
  Json unread(const std::string& user = "mina") {
    return Json::parse(phone.get("/getUnconfirmed/" + user).body)["response"]["unconfirm_info"];
  }

  // lastIndex is the number of notifications to skip, so 0 gives the newest and 6 the page after
  // the first six.
  Json notifications(Phone& reader, int lastIndex = 0) {
    return reader.ask("getAlramList", {{"lastIndex", std::to_string(lastIndex)}})["alram_info"];
  }

  // Signs up a new user on the fixture's server, not on one that a test builds for itself. The
  // nickname Dae is set because the notifications checked later quote it.
  Phone member(const std::string& email) {
    Phone member(server);
    member.become("signup", {{"email", email}, {"pass", "long enough"}});
    member.ask("setNickName", {{"nickname_info", "Dae"}});
    return member;
  }
};

// What the app's item link asks for each element type: the method, its field and its answer.
struct Detail {
  const char* method;
  const char* field;
  const char* answer;
  // The key inside the answer that holds the item's id. The user's record is the exception, with
  // user_id.
  const char* id = "id";
};

// The keys are the values that link_type and element_type take. The notices test compares the
// number of link types it meets with the size of this map, so a type added here also needs a
// notice that links to it. Both order types open the same sale method, and user_idd is the
// spelling the request uses.
const std::map<std::string, Detail> details{
    {"featured", {"getFeaturedDetail", "featured_id", "featured_info"}},
    {"course", {"getCourseDetail", "course_id", "course_info"}},
    {"stamp", {"getStampDetail", "stamp_id", "stamp_info"}},
    {"weblink", {"getWebLinkDetail", "weblink_id", "weblink_info"}},
    {"content", {"getContentDetail", "content_id", "content_info"}},
    {"review", {"getReviewDetail", "review_id", "review_info"}},
    {"user_home", {"getUserDetail", "user_idd", "user_info", "user_id"}},
    {"order_sheet", {"getSaleDetail", "sale_id", "sale_info"}},
    {"order", {"getSaleDetail", "sale_id", "sale_info"}}};

// Opens the item as the app would and checks that the record bears the id asked for. The ASSERT
// leaves just this helper, before details.at() could throw for an unknown type; the calling test
// goes on.
void expectOpens(Phone& phone, const std::string& type, const std::string& id) {
  ASSERT_TRUE(details.contains(type)) << type;
  const Detail& detail = details.at(type);
  EXPECT_EQ(phone.ask(detail.method, {{detail.field, id}})[detail.answer].at(detail.id), id)
      << type << " " << id;
}

TEST_F(Support, PushKindsAreKeptForEachUserAndAcrossRestarts) {
  TemporaryFolder folder;
  // The server takes its time from the fixture's now through this function.
  Server kept{{.dataDir = folder.path, .now = [this] { return now; }}};
  phone.connect(kept);
  const Json kinds = phone.becomeMina().ask("getPushList")["push_info"];
  EXPECT_THAT(column(kinds), ElementsAre("follow", "like", "comment", "booking", "news"));
  EXPECT_THAT(column(kinds, "title"),
              ElementsAre("push_follow", "push_like", "push_comment", "push_booking", "push_news"));
  for (const Json& kind : kinds) EXPECT_EQ(kind["is_state"], true);

  // result is the state after the change, not a sign of success: N gives false and Y gives true.
  EXPECT_EQ(phone.ask("setPushNegative", {{"push_id", "like"}, {"state", "N"}})["result"], false);
  EXPECT_EQ(phone.ask("setPushNegative", {{"push_id", "news"}, {"state", "N"}})["result"], false);
  EXPECT_EQ(phone.ask("setPushNegative", {{"push_id", "news"}, {"state", "Y"}})["result"], true);
  // An unknown kind, an empty kind and a state other than Y or N are refused. The list read after
  // the restart shows that these left the kinds as they were.
  for (const auto& [id, state] : {std::pair{"chat", "N"}, {"", "Y"}, {"like", "off"}}) {
    EXPECT_TRUE(phone.isRefused("setPushNegative", {{"push_id", id}, {"state", state}})) << id << state;
  }

  Server restarted{{.dataDir = folder.path, .now = [this] { return now; }}};
  // The phone is not signed in again, so the new server has to accept the token that the first one
  // was using.
  phone.connect(restarted);
  // Only like, the second kind, is off: news was switched off and on again before the restart.
  EXPECT_THAT(flags(phone.ask("getPushList")["push_info"], "is_state"),
              ElementsAre(true, false, true, true, true));
  Phone other(restarted);
  // A guest on the same server has every kind on, so Mina's choice is hers alone.
  EXPECT_THAT(flags(other.become("signupGuest").ask("getPushList")["push_info"], "is_state"),
              ElementsAre(true, true, true, true, true));
}

TEST_F(Support, TheAccountKeepsItsLanguageAndALogOutEndsItsToken) {
  phone.becomeMina().common["lang"] = "JP";
  // setLanguage has no field of its own; the language comes from the common lang set just before.
  phone.ask("setLanguage");
  // The phone goes back to US, so the JP that login answers must come from the account and not
  // from this request.
  phone.common["lang"] = "US";
  EXPECT_EQ(phone.ask("login")["user_info"]["settingLanguage"], "JP");
  Phone other(server);
  EXPECT_EQ(other.becomeMina().ask("login")["user_info"]["settingLanguage"], "JP") << "on every phone";

  phone.ask("logOut");
  // The methods differ in what they read or change, and all must turn away the token that was
  // logged out.
  for (const char* method : {"login", "getAlramList", "getNoticeList", "setLanguage"}) {
    EXPECT_TRUE(phone.isRefused(method)) << method;
  }
  // Mina's other phone signed in separately, and ending one token must leave that one in force.
  other.ask("getAlramList");
}

TEST_F(Support, NoticesComeInTheCallersLanguageWithTheirPicturesAndLinks) {
  // This server is given the photo folder because the loop below fetches every picture that a
  // notice names.
  Server served{{.photoDir = ROVIDO_PHOTO_DIR, .now = [this] { return now; }}};
  phone.connect(served);
  phone.becomeMina().common["lang"] = "KR";
  const Json korean = phone.ask("getNoticeList")["notice_info"];
  phone.common["lang"] = "US";
  const Json notices = phone.ask("getNoticeList")["notice_info"];
  // Both languages must list the same notices, or index 0 would not be one notice in two
  // translations.
  ASSERT_EQ(notices.size(), korean.size());
  EXPECT_EQ(notices[0]["title"], "New collection: Palaces of Seoul");
  EXPECT_EQ(korean[0]["title"], "새 모음: 서울의 궁궐");
  EXPECT_EQ(notices[0]["update_date"], "2027.01.15");

  std::set<std::string> linkTypes;
  for (const Json& notice : notices) {
    for (const char* key : {"id", "title", "update_date", "content"}) {
      EXPECT_TRUE(notice[key].is_string() && notice[key] != "") << notice["id"] << key;
    }
    for (const Json& image : notice["image"]) EXPECT_EQ(phone.get(image).status, 200) << image;
    // link is either a string or the boolean false. The type is tested first because false also
    // differs from an empty string and would otherwise be opened as a link.
    if (notice["link"].is_string() && notice["link"] != "") {
      linkTypes.insert(notice["link_type"]);
      expectOpens(phone, notice["link_type"], notice["link"]);
    }
  }
  // The set counts a repeated type once, so the sizes match only when all nine types in details
  // occur.
  EXPECT_EQ(linkTypes.size(), details.size()) << "a link of every element type";
  // The link of this notice depends on the reader: Mina gets the id of her own latest sale, and
  // the guest below gets an empty string.
  EXPECT_EQ(notices[7]["link"], "sale00000001") << "her latest sale";
  const Json& plain = notices[9];
  EXPECT_EQ(plain["link"], "");
  EXPECT_THAT(plain["image"], IsEmpty());
  EXPECT_EQ(plain["link_type"], "");
  // No link can be said in two ways, by an empty string as in the notice before or by false as
  // here, and the list has one of each for the app to meet.
  EXPECT_EQ(notices[10]["link"], false);

  // One who has bought nothing is shown no link to an order.
  Phone guest(served);
  const Json seen = guest.become("signupGuest").ask("getNoticeList")["notice_info"];
  // These are the two notices that link to an order. Their type is emptied along with the link, so
  // that no type is left without an id to open.
  for (const std::size_t order : {7, 8}) {
    EXPECT_EQ(seen[order]["link"], "");
    EXPECT_EQ(seen[order]["link_type"], "");
  }
}

TEST_F(Support, ReadMarksAreEachUsersAndTheCountersFollowThem) {
  Phone guest(server);
  // The id is read after become, which is what gives this phone its user.
  const std::string id = guest.become("signupGuest").common["user_id"];
  const auto readFlags = [](Phone& reader) {
    return flags(reader.ask("getNoticeList")["notice_info"], "is_read");
  };
  // For a guest the counter and the flags differ on purpose: the counter says 0 while every notice
  // is still marked unread.
  EXPECT_EQ(unread(id)["notice"], 0) << "a guest cannot reach the notices";
  EXPECT_EQ(unread(id)["alram"], 0);
  EXPECT_THAT(readFlags(guest), testing::Each(false));

  guest.ask("viewNotice");
  // Marking notice-2 twice and skipping to notice-5 shows that marks are set one by one and that a
  // repeat does no harm.
  guest.ask("noticeRead", {{"notice_id", "notice-2"}});
  guest.ask("noticeRead", {{"notice_id", "notice-2"}});
  guest.ask("noticeRead", {{"notice_id", "notice-5"}});
  EXPECT_TRUE(guest.isRefused("noticeRead", {{"notice_id", "notice-99"}}));
  // Notices are numbered from 1 and listed in that order, so notice-2 and notice-5 are the second
  // and fifth flags.
  EXPECT_THAT(readFlags(guest),
              ElementsAre(false, true, false, false, true, false, false, false, false, false, false));

  Phone member(server);
  const std::string memberId =
      member.become("signup", {{"email", "reader@example.com"}, {"pass", "open sesame"}}).common["user_id"];
  // A new member starts with all 11 notices unread, the same number as the flags listed above; one
  // read then leaves 10.
  EXPECT_EQ(unread(memberId)["notice"], 11);
  member.ask("viewNotice");
  EXPECT_EQ(unread(memberId)["notice"], 11) << "seeing the list reads nothing";
  member.ask("noticeRead", {{"notice_id", "notice-3"}});
  EXPECT_EQ(unread(memberId)["notice"], 10);
  // notice-3 is at index 2, and the guest did not mark it.
  EXPECT_THAT(readFlags(guest)[2], false) << "the member's marks are the member's";

  phone.becomeMina();
  EXPECT_EQ(unread()["notice"], 0);
  EXPECT_THAT(readFlags(phone), testing::Each(true));
  EXPECT_EQ(unread()["alram"], 2);
  phone.ask("viewAlram");
  EXPECT_EQ(unread()["alram"], 2) << "seeing the list reads nothing";
  phone.ask("readAlram", {{"alram_id", "alram-2"}});
  phone.ask("readAlram", {{"alram_id", "alram-4"}});
  // Two notifications were marked but the counter falls by one, from 2 to 1, because just one of
  // them was unread. Marking one that is already read takes nothing off.
  EXPECT_EQ(unread()["alram"], 1);
  EXPECT_EQ(notifications(phone)[1]["is_read"], true);

  EXPECT_THAT(notifications(guest), IsEmpty());
  // A notification that exists but belongs to someone else is refused, unlike one that no longer
  // exists.
  EXPECT_TRUE(guest.isRefused("readAlram", {{"alram_id", "alram-1"}})) << "mina's";
  // One that has gone, with its review or its sender, has nothing left to mark.
  EXPECT_FALSE(phone.isRefused("readAlram", {{"alram_id", "alram-99"}}));
}

TEST_F(Support, NotificationsComeSixAPageNewestFirstAndEachLeadsToItsItem) {
  phone.becomeMina();
  const Json first = notifications(phone);
  // The nine notifications make a page of six and one of three. The number to skip need not be a
  // multiple of six: from 3 the page holds the fourth to the ninth.
  const Json second = notifications(phone, 6);
  EXPECT_THAT(column(first), ElementsAre("alram-1", "alram-2", "alram-3", "alram-4", "alram-5", "alram-6"));
  EXPECT_THAT(column(second), ElementsAre("alram-7", "alram-8", "alram-9"));
  EXPECT_THAT(notifications(phone, 9), IsEmpty());
  EXPECT_THAT(column(notifications(phone, 3)),
              ElementsAre("alram-4", "alram-5", "alram-6", "alram-7", "alram-8", "alram-9"));

  const Json& news = first[0];
  EXPECT_EQ(news["from_user_id"], "admin");
  EXPECT_EQ(news["message_key"], "no_message_key");
  EXPECT_THAT(news["message"].get<std::string>(), HasSubstr("Welcome"));
  // A message from the operator leads nowhere, so data is left out; the last loop of this test
  // relies on that to skip it.
  EXPECT_FALSE(news.contains("data"));
  EXPECT_EQ(news["is_read"], false);

  const Json& follow = first[1];
  EXPECT_EQ(follow["from_user_id"], "haruka");
  EXPECT_EQ(follow["from_user_nickname"], "はるか");
  EXPECT_EQ(follow["message_key"], "alram_follow");
  // The text is put together for the language of the request, so asking again in Korean rewords
  // the same notification while the nickname stays as its owner wrote it.
  EXPECT_EQ(follow["message"], "はるか started following you.");
  EXPECT_EQ(follow["data"], Json({{"element_type", "user_home"}, {"id", "haruka"}}));
  EXPECT_EQ(follow["send_date"], "2027.01.15");
  phone.common["lang"] = "KR";
  EXPECT_EQ(notifications(phone)[1]["message"], "はるか님이 회원님을 팔로우하기 시작했습니다.");

  std::set<std::string> kinds;
  for (const Json& page : {first, second}) {
    for (const Json& alram : page) {
      if (!alram.contains("data")) continue;
      kinds.insert(alram["data"]["element_type"]);
      expectOpens(phone, alram["data"]["element_type"], alram["data"]["id"]);
    }
  }
  // A std::set is sorted, so the kinds are listed alphabetically and not in the order they were
  // met.
  EXPECT_THAT(kinds, ElementsAre("content", "order_sheet", "review", "user_home", "weblink"));
}

TEST_F(Support, FollowsLikesCommentsAndMovedSalesNotifyTheirUser) {
  Phone dae = member("dae@example.com");
  const std::string daeId = dae.common["user_id"];
  phone.becomeMina();
  // The later counts are compared with this one, so the test does not depend on how many
  // notifications Mina starts with.
  const int before = unread()["alram"];

  dae.ask("follow", {{"target_user_id", "mina"}});
  // The follow and the like are sent twice, yet each adds one notification. With the comment that
  // makes three from Dae, and Mina's own like and comment on review-9 add none.
  dae.ask("follow", {{"target_user_id", "mina"}});
  dae.ask("setReviewInterest", {{"review_id", "review-2"}, {"state", "Y"}});
  dae.ask("setReviewInterest", {{"review_id", "review-2"}, {"state", "Y"}});
  dae.ask("writeReviewComment", {{"review_id", "review-7"}, {"write_comment", "Lovely courtyard."}});
  phone.ask("setReviewInterest", {{"review_id", "review-9"}, {"state", "Y"}});
  phone.ask("writeReviewComment",
            {{"review_id", "review-9"}, {"write_comment", "Mine, and nobody is told."}});
  EXPECT_EQ(unread()["alram"], before + 3) << "once each, and never for oneself";

  const Json list = notifications(phone);
  EXPECT_THAT(column(list, "message"),
              testing::IsSupersetOf(
                  {"Dae started following you.", "Dae likes your review.", "Dae commented on your review."}));
  // The newest is first, so the comment, the like and the follow stand at 0, 1 and 2, the reverse
  // of the order in which they were made.
  EXPECT_EQ(list[0]["from_user_id"], daeId);
  EXPECT_EQ(list[0]["data"], Json({{"element_type", "review"}, {"id", "review-7"}}));
  EXPECT_EQ(list[1]["data"], Json({{"element_type", "review"}, {"id", "review-2"}}));
  EXPECT_EQ(list[2]["data"], Json({{"element_type", "user_home"}, {"id", daeId}}));
  EXPECT_EQ(list[2]["message_key"], "alram_follow");
  expectOpens(phone, "user_home", daeId);

  // The operator makes the booking payable.
  const Response moved = server.handle(
      {.method = "POST", .target = "/operator", .body = "sale_id=sale00000002&move=3", .peer = "127.0.0.1"});
  EXPECT_EQ(moved.status, 200);
  // The sale moved last, so its notification is at the head of the list. It comes from admin, not
  // from a user.
  const Json sale = notifications(phone)[0];
  EXPECT_EQ(sale["from_user_id"], "admin");
  EXPECT_EQ(sale["message_key"], "alram_sale");
  EXPECT_EQ(sale["message"], "Rovido has news of your order. Tap to see where it stands.");
  EXPECT_EQ(sale["data"], Json({{"element_type", "order_sheet"}, {"id", "sale00000002"}}));

  // Those of someone who leaves go with them.
  dae.ask("leave");
  // before + 3 from Dae and 1 for the sale make before + 4; Dae's three go with the account, which
  // leaves the sale's.
  EXPECT_EQ(unread()["alram"], before + 1);
}

TEST_F(Support, TheQuestionsComeInTheCallersLanguage) {
  phone.common["lang"] = "JP";
  // A guest may read the questions, and the language is that of the request.
  const Json questions = phone.become("signupGuest").ask("getFaqList")["faq_info"];
  ASSERT_GE(questions.size(), 5u);
  EXPECT_EQ(questions[0]["title"], "チェックインはどうすればいいですか？");
  phone.common["lang"] = "US";
  std::size_t longest = 0;
  const Json english = phone.ask("getFaqList")["faq_info"];
  for (const Json& question : english) {
    EXPECT_NE(question["content"], "");
    // size() counts bytes, not characters, so the length is measured on the English questions and
    // not on the Japanese ones.
    longest = std::max(longest, question["title"].get<std::string>().size());
  }
  EXPECT_GT(longest, 60u) << "a question that wraps";
}

TEST_F(Support, TheContactInboxTakesOneAddressAndKeepsTheTextAsTyped) {
  TemporaryFolder folder;
  Server kept{{.dataDir = folder.path, .now = [this] { return now; }}};
  phone.connect(kept);
  phone.becomeMina();
  // The title comes last because nearly every case uses the default one.
  const auto message = [](std::string email, std::string content, std::string title = "Booking") {
    return Fields{{"title", title}, {"content", content}, {"email", email}};
  };
  // Exactly ten characters, the shortest text that is accepted, so the cases that use it fail for
  // their address or title and not for their length.
  const std::string body = "Ten chars!";
  // The address may not hold a line break, comma, semicolon or inner space, so it cannot name a
  // second receiver. The text needs ten characters after the blanks around it are dropped: "  Nine
  // char \r\n " comes down to nine. Characters are counted, not bytes: the Korean text has nine
  // characters and is refused, although it takes 25 bytes in UTF-8.
  for (const Fields& refused : {
           message("", body),
           message("mina@example.com\r\nBcc: all@example.com", body),
           message("mina@example.com\n", body),
           message("mina@example.com\r", body),
           message("mina@example.com, jun@example.com", body),
           message("mina@example.com;jun@example.com", body),
           message("mina@example.com jun@example.com", body),
           message("mina@example.com", "Nine char"),
           message("mina@example.com", "  Nine char \r\n "),
           message("mina@example.com", "아홉 글자입니다요"),
           message("mina@example.com", body, ""),
       }) {
    EXPECT_TRUE(phone.isRefused("submitContact", refused))
        << refused.at("email") << "|" << refused.at("content");
  }
  const std::string typed = "첫 줄입니다\r\n100% + a&b=c;\r\n끝";
  phone.ask("submitContact", message("mina@example.com", "열 글자로 된 문의입니다"));
  // The break inside the text counts towards the ten, as nine digits alone would fall short. The
  // blanks around the address are dropped before it is stored.
  phone.ask("submitContact", message(" mina@example.com ", "12345678\r\n9"));
  // An address needs no @ to be accepted. The text holds characters with a meaning of their own in
  // form data, such as %, +, & and =, and must come through unchanged.
  phone.ask("submitContact", message("not-an-address", typed, "요금 & 환불?"));

  // The file is read while the server still runs, so the messages have to be on disk once their
  // requests are answered.
  const Json stored = Json::parse(readFile(folder.path + "/sample-server.json").value())["contacts"];
  ASSERT_EQ(stored.size(), 3u);
  // The newest message is stored first, so index 0 is the last one sent and index 1 the one before
  // it.
  EXPECT_EQ(stored[0]["content"], typed);
  EXPECT_EQ(stored[0]["title"], "요금 & 환불?");
  EXPECT_EQ(stored[0]["email"], "not-an-address");
  EXPECT_EQ(stored[0]["user"], "mina");
  EXPECT_EQ(stored[0]["time"], now);
  EXPECT_EQ(stored[1]["email"], "mina@example.com");
}

TEST_F(Support, TheTermsPageSpeaksTheFourLanguagesAndNoOther) {
  // Every host of the app, the pay host and the web host among them, is this server's root address.
  for (const char* lang : {"KR", "US", "JP", "CN"}) {
    const Response page = phone.get(std::string(origin) + "/agreement/" + lang + "/agreement_mobile.html");
    EXPECT_EQ(page.status, 200) << lang;
  }
  EXPECT_THAT(phone.get("/agreement/JP/agreement_mobile.html").body, HasSubstr("利用規約"));
  // The language code must match exactly, capitals included, and so must the page's name: us and
  // other.html are as unknown as XX.
  for (const char* path : {"/agreement/XX/agreement_mobile.html", "/agreement/us/agreement_mobile.html",
                           "/agreement/%3Cscript%3E/agreement_mobile.html", "/agreement/KR/other.html",
                           "/agreement/EN/pay_cancel.html"}) {
    const Response page = phone.get(path);
    EXPECT_EQ(page.status, 404) << path;
    // %3Cscript%3E decodes to a script tag, so a 404 page that repeated the path as it stands
    // would carry the tag to the browser.
    EXPECT_THAT(page.body, testing::Not(HasSubstr("<script"))) << path;
  }
}

}  // namespace
}  // namespace rovido::sample
