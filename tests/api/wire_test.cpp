/*
 * Checks, character for character, what the RVN calls put on the wire. Each test sets state such
 * as the user, language, position or push ids, makes a call with a reply owned by caller, and then
 * reads the recorded request through lastRequest() or network.last(). No reply is delivered here,
 * as the request is already logged when the call returns. Bodies are compared as whole strings, so
 * the order of the fields is pinned as well as their encoding.
 */
#include <gmock/gmock.h>

#include "support/client.h"

namespace rovido {
namespace {

struct Wire : testing::Test, test::Client {
  // The last request's method and its own fields, for a user who has no token.
  std::string sent() const {
    // These are the common fields for the state the fixture starts in. A test that changes the
    // user, language or position must compare the whole body instead, as the first two tests do.
    const std::string common = "user_id=&lang=US&u_id=&nickname=&lat=0&lon=0";
    // EXPECT_THAT lets the test go on after a mismatch, so the substr below then cuts at the wrong
    // place and the comparison in the test fails too.
    EXPECT_THAT(lastRequest().body, testing::StartsWith(common));
    return network.log().back().name + lastRequest().body.substr(common.size());
  }
};

TEST_F(Wire, TheCommonFieldsComeFirstAndEveryValueIsEncodedOnce) {
  // Each value holds characters that would break the body if sent raw. The plus sign of the token
  // becomes %2B, because a bare plus would be read as a space.
  stores.USER_INFO = {.id = Id{"7", true}, .user_id = {"u-1"}, .access_token = "t+/=", .nickname = "한 &"};
  translate.SET_LANGUAGE = Language::JP;
  position = {37.5, 127};
  // The text already contains %26, which must arrive as those three characters and so becomes
  // %2526. The line feed is sent as a CR LF pair, %0D%0A.
  RVN.search("a=1&b %26\n", {caller});

  EXPECT_EQ(lastRequest().method, HttpRequest::Method::POST);
  EXPECT_EQ(lastRequest().url, "http://sample.test/search");
  EXPECT_EQ(lastRequest().body,
            "user_id=u%2D1&lang=JP&u_id=7&nickname=%ED%95%9C+%26&lat=37%2E5&lon=127&tokken=t%2B%2F%3D"
            "&str=a%3D1%26b+%2526%0D%0A");
  EXPECT_TRUE(lastRequest().headers.empty());
  EXPECT_EQ(lastRequest().timeout, 30s);
}

// A user whose id is nullopt sends u_id=false, while the fixture's untouched user sends it empty.
// The position given to tracking() replaces lat and lon among the common fields and adds no fields
// of its own.
TEST_F(Wire, AUserWithoutAnIdAndAPositionInPlaceOfThePhones) {
  stores.USER_INFO = {.id = std::nullopt, .nickname = std::nullopt};
  RVN.tracking({caller}, Position{35, 129});
  EXPECT_EQ(lastRequest().body, "user_id=&lang=US&u_id=false&nickname=&lat=35&lon=129");
}

// An id that is not set is usually left out, as in getFeed and getStampDetail, but getComent still
// sends last_comment_id empty. Flags travel as Y and N. An index of 0 is a real value and is sent
// as lastIndex=0, whereas an unset one disappears. Empty lists and records are sent as encoded
// JSON, so %5B%5D is [] and %7B%7D is {}.
TEST_F(Wire, MethodsWhoseFieldsAreNotSimplyTheirArguments) {
  const Id a{"a"}, b{"b"}, none;
  const std::pair<Action, std::string> cases[] = {
      {[&] { RVN.getFeed(none, 15, {caller}); }, "getFeed&page_size=15"},
      {[&] { RVN.getStampDetail(a, none, {caller}); }, "getStampDetail&stamp_id=a"},
      {[&] { RVN.getStampDetail(a, b, {caller}); }, "getStampDetail&stamp_id=a&history_id=b"},
      {[&] { RVN.getComent(a, none, {caller}); }, "getComment&review_id=a&last_comment_id="},
      {[&] { RVN.getUserDetail(a, {caller}); }, "getUserDetail&user_idd=a"},
      {[&] { RVN.archiveStamp(a, true, {caller}); }, "archiveStamp&course_id=a&state=Y"},
      {[&] { RVN.setPushNegative(a, false, {caller}); }, "setPushNegative&push_id=a&state=N"},
      {[&] { RVN.getMypageLatest(a, b, {caller}); },
       "getMypageLatest&last_review_id=a&lats_archive_course_id=b"},
      {[&] { RVN.changePassword("a", "b", "c", {caller}); },
       "changePassword&origin_pass=a&new_pass=b&re_pass=c"},
      {[&] { RVN.setNickName("a", {caller}); }, "setNickName&nickname_info=a"},
      {[&] { RVN.hit(ElementType::weblink, a); }, "hit&target_type=weblink&target_id=a"},
      {[&] { RVN.userReport(a, ReportType::closing, ""); },
       "userReport&report_type=closing&content=&content_id=a"},
      {[&] { RVN.getNearContent(0, a, {}, 6, {caller}); },
       "getNearContent&view_content_id=a&count=6&lastIndex=0"},
      {[&] {
         RVN.getNearContent({}, none, Position{1, 2}, 20, {caller});
       },
       "getNearContent&target_lat=1&target_lon=2&count=20"},
      {[&] { RVN.getRegionRadarOverview({}, {caller}); }, "getRegionRadarOverview&code_citys=%5B%5D"},
      {[&] { RVN.order(a, {}, true, std::nullopt, {caller}); },
       "order&is_pre=Y&content_id=a&necessary_info=%7B%7D&sale_data=%5B%5D"},
      {[&] { RVN.billValidAndUpdate(a, std::nullopt, {caller}); }, "billValidAndUpdate&sale_id=a"},
  };
  for (const auto& [send, expected] : cases) {
    send();
    EXPECT_EQ(sent(), expected);
  }
}

// The place of platformName differs by call: login puts it after the push ids, signupGuest puts it
// first with the push ids last, and signin puts it first with email and pass last. Only the two
// ends are matched, which leaves the device fields in between free.
TEST_F(Wire, TheDeviceRecordStandsWhereEachAccountCallPutsIt) {
  RVN.PUSH_ID = "push";
  RVN.PLAYER_ID = "player";
  const std::string device = "&platformName=Android";
  RVN.login({caller});
  EXPECT_THAT(sent(),
              testing::StartsWith("login&access_token=&pushID=push&onesignal_player_id=player" + device));
  RVN.signupGuest({caller});
  EXPECT_THAT(sent(), testing::StartsWith("signupGuest" + device));
  EXPECT_THAT(sent(), testing::EndsWith("&pushID=push&onesignal_player_id=player"));
  RVN.signin("a", "b", {caller});
  EXPECT_THAT(sent(), testing::StartsWith("signin" + device));
  EXPECT_THAT(sent(), testing::EndsWith("&email=a&pass=b"));
}

// network.last() gives fields already decoded, hence the plain ampersand in the name. Keys come
// out in alphabetical order whatever order the members were set in. A date that is not set is left
// out, but an empty text such as other_request stays as "".
TEST_F(Wire, AnOrderAndABillCarryTheirRecordsAsJsonText) {
  RVN.order({"a"}, {SaleItem{{2, 1}, "A", "B", 3, 1500}, SaleItem{{1}, "C", "", 1, -5}}, false,
            NecessaryInfo{.check_in_date = Date{2027, 1, 9}, .leader_name = "Kim & Lee"}, {caller});
  EXPECT_EQ(
      network.last("order")["necessary_info"],
      R"({"check_in_date":{"day":9,"month":1,"year":2027},"leader_name":"Kim & Lee","other_request":""})");
  EXPECT_EQ(network.last("order")["sale_data"],
            R"([{"count":3,"price":1500,"selected_index":[2,1],"str_main_option":"A","str_sub_option":"B"},)"
            R"({"count":1,"price":-5,"selected_index":[1],"str_main_option":"C","str_sub_option":""}])");
  RVN.bill({"a"}, {.question = "", .custom_name = "Kim", .custom_tel = "010", .pay_type = PayType::vbank},
           {caller});
  EXPECT_EQ(network.last("bill")["bill_info"],
            R"({"custom_name":"Kim","custom_tel":"010","pay_type":"vbank","question":""})");
}

// A city code flagged true is written as a bare number, 11, and one without the flag as a quoted
// text. A filter part that was never set is left out, while a city list that is set but empty is
// sent as [].
TEST_F(Wire, AFilterSendsOnlyItsOwnPartsAndCityCodesAsTheyCame) {
  RVN.getCourseList(0, {.sort = Sort::local, .city = CityCodes{{"11", true}, {"a&b"}}}, {caller});
  EXPECT_EQ(network.last("getCourseList")["filter_option"], R"({"city":[11,"a&b"],"sort":"local"})");
  EXPECT_EQ((FilterValue{.type = {{"food"}}, .city = CityCodes{}}.toJson().encode()),
            R"({"city":[],"type":["food"]})");
}

// Signin's password must not turn up in the login that follows, so the device record has to be
// built anew for each call. A field missing from a request reads as <absent>, which also shows
// that an unset PUSH_ID is not sent at all.
TEST_F(Wire, TheDeviceRecordKeepsNothingOfAnEarlierCall) {
  RVN.signin("a@b.example", "secret", {caller});
  RVN.login({caller});
  EXPECT_EQ(network.last("signin")["pass"], "secret");
  EXPECT_EQ(network.last("login")["pass"], "<absent>");
  EXPECT_EQ(network.last("login")["pushID"], "<absent>");

  RVN.PUSH_ID = "push";
  RVN.PLAYER_ID = "player";
  RVN.facebookLogin({"1", "e", "t", "9"}, {caller});
  const auto request = network.last("facebookLogin");
  EXPECT_EQ(request["pushID"] + request["onesignal_player_id"] + request["platformName"],
            "pushplayerAndroid");
  EXPECT_EQ(request["facebook_data"],
            R"({"facebook_email":"e","facebook_expiration":"9","facebook_id":"1","facebook_token":"t"})");
  // With nothing to go by, the version falls back to a fixed text.
  EXPECT_EQ(ArchitectInfo::of({}).version, "1.0.1");
}

TEST_F(Wire, AUsersIdStaysOnePieceOfThePicturesPath) {
  // Dots, slash and question mark are all escaped, so the id can neither climb to another path nor
  // begin a query.
  EXPECT_EQ(RVN.userImageAddress({"../x?y"}), "http://sample.test/getUserImage/%2E%2E%2Fx%3Fy");
}

}  // namespace
}  // namespace rovido
