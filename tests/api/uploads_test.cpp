/*
 * Compares the multipart bodies of review and profile uploads with the expected text, byte for
 * byte. The helpers build each expected part with the boundary "B", and the fixture swaps the
 * random boundary of the last request for the same letter before comparing. A listener collects
 * the request events, which the later tests use to check failures. The final test judges finished
 * events without any network.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "support/client.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pair;

std::string field(const std::string& name, const std::string& value) {
  return "--B\r\ncontent-disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
}

// `lines` is base64 text already broken into lines. A file part ends with two line breaks where a
// plain field has one.
std::string file(const std::string& name, const std::string& fileName, const std::string& lines) {
  return "--B\r\ncontent-disposition: form-data; name=\"" + name + "\"; filename=\"" + fileName +
         "\"\r\nContent-Type: image/jpeg\r\n\r\n" + lines + "\r\n\r\n";
}

// The leading line break comes on top of the one that ends the part before it.
const std::string closing = "\r\n--B--\r\n";

struct Uploads : testing::Test, test::Client {
  Uploads() {
    stores.USER_INFO = {.user_id = {"mina"}, .access_token = "token", .nickname = "미나"};
    // Each base64 line holds 57 bytes, so 58 bytes give one full line of 76 characters and a
    // short, padded second one.
    headless.files.write({Folder::documents, "new.jpg"}, std::string(58, '\0'));
  }

  // The body starts with two line breaks and two dashes, which is 6 characters. The boundary is
  // "MPFD-" plus 40 hex digits, which is 45.
  std::string boundary() const { return lastRequest().body.substr(6, 45); }
  std::string body() const { return replaceAll(lastRequest().body, boundary(), "B"); }

  const std::string photoLines = std::string(76, 'A') + "\r\nAA==";
  std::vector<RequestEvent> events;
  const RovidoNetwork::UploadListener listener{
      caller, [this](const RequestEvent& event) { events.push_back(event); }};
};

TEST_F(Uploads, ANewReviewByteForByte) {
  RVN.uploadReview({"c1"}, {}, 4, "a&b=%\nc\r\nd\n\re\r\rf", {{"new.jpg"}}, listener);
  // Line ends of any style become CR LF: a lone "\n", "\r\n" and "\n\r" give one each, and "\r\r"
  // gives two. The characters &, = and % stay unescaped, and an empty active id is sent as the
  // word false.
  EXPECT_EQ(body(), "\r\n\r\n" + field("user_id", "mina") + field("nickname", "미나") +
                        field("travel_id", "c1") + field("active_id", "false") + field("rating_score", "4") +
                        field("content", "a&b=%\r\nc\r\nd\r\ne\r\n\r\nf") + field("cnt_image", "1") +
                        file("review_upload_1", "image1.jpg", photoLines) + closing);
  EXPECT_THAT(boundary(), testing::MatchesRegex("MPFD-[0-9a-f]{40}"));
  // The order of the headers is checked too, and the length covers the whole body including its
  // leading line breaks.
  EXPECT_THAT(
      lastRequest().headers,
      ElementsAre(Pair("Content-Type", "multipart/form-data; boundary=" + boundary()),
                  Pair("Content-Length", std::to_string(lastRequest().body.size())), Pair("Accept", "*/*"),
                  Pair("Accept-Encoding", "gzip"), Pair("Accept-Language", "en-us"),
                  Pair("connection", "keep-alive"), Pair("Customer-Header", "Custom Header Value"),
                  Pair("Authorization", "Bearer token")));
  EXPECT_EQ(lastRequest().url, "http://sample.test/uploadReview");
  EXPECT_EQ(lastRequest().timeout, 60s);

  const std::string first = boundary();
  // A second upload must get a new boundary. Without photos the count is 0 and the closing follows
  // directly.
  RVN.uploadReview({"c1"}, {"k7"}, 4, "", {}, listener);
  EXPECT_NE(boundary(), first);
  EXPECT_THAT(body(), HasSubstr(field("active_id", "k7")));
  EXPECT_THAT(body(), EndsWith(field("cnt_image", "0") + closing));
}

// A camera's photo is encoded a piece at a time; the lines come out as those of the whole.
TEST_F(Uploads, ALargePhotoIsTheBase64OfTheWholeInLinesOf76) {
  std::string photo;
  // 131 is odd, so the bytes run through all 256 values before they repeat. The size of 70,001
  // leaves 2 bytes over after groups of 3, so the text ends in padding. A piece cut at a length
  // that is no multiple of 3 would put padding in the middle.
  for (size_t i = 0; i < 70'001; ++i) photo += static_cast<char>(i * 131 % 256);
  headless.files.write({Folder::documents, "camera.jpg"}, photo);
  RVN.uploadReview({"c1"}, {}, 5, "", {{"new.jpg"}, {"camera.jpg"}}, listener);
  const std::string encoded = headless.codecs.base64(photo);
  std::string lines;
  // The line break goes between lines only, never before the first.
  for (size_t at = 0; at < encoded.size(); at += 76) lines += (at ? "\r\n" : "") + encoded.substr(at, 76);
  EXPECT_THAT(body(), EndsWith(file("review_upload_1", "image1.jpg", photoLines) +
                               file("review_upload_2", "image2.jpg", lines) + closing));
}

TEST_F(Uploads, AnEditSendsOnlyItsNewPhotosUnderTheirPlaces) {
  RVN.modifyReview({"r1"}, 5, "text", {{"https://a/1.jpg", true}, {"new.jpg"}, {"https://a/3.jpg", true}},
                   listener);
  // The count covers all three photos, but just the new one is sent, and it is numbered 2 after
  // its place. `upload_index` comes after the files and holds the address of each kept photo and
  // true for the new one.
  EXPECT_EQ(body(), "\r\n\r\n" + field("user_id", "mina") + field("nickname", "미나") +
                        field("review_id", "r1") + field("rating_score", "5") + field("content", "text") +
                        field("cnt_image", "3") + file("review_upload_2", "image2.jpg", photoLines) +
                        field("upload_index", R"(["https://a/1.jpg",true,"https://a/3.jpg"])") + closing);
}

TEST_F(Uploads, AnIdCannotBreakOutOfAHeader) {
  stores.USER_INFO.user_id = {"a\"\r\nX: y\\"};
  RVN.uploadUserProfile({Folder::documents, "new.jpg"}, listener);
  // The user id becomes the file name. Unescaped, its quote would end the name and its line break
  // would start another header line.
  EXPECT_THAT(body(), EndsWith(file("profile_image", "a%22%0D%0AX: y%5C.jpg", photoLines) + closing));
}

TEST_F(Uploads, TheListenerHearsEveryEventAndTheClientJudgesNone) {
  network.fail("uploadUserProfile", 500);
  RVN.uploadUserProfile({Folder::documents, "new.jpg"}, listener);
  network.deliverDue();
  // A 500 arrives as an ordinary last event with its status, and judging it is left to the
  // listener.
  ASSERT_EQ(events.size(), 3U);
  EXPECT_EQ(events[1].phase, RequestEvent::Phase::progress);
  EXPECT_EQ(events[2].status, 500);
  EXPECT_EQ(takeAlert(), "");
}

TEST_F(Uploads, APhotoThatCannotBeReadFailsTheUploadAndNothingIsSent) {
  RVN.uploadReview({"c1"}, {}, 4, "", {{"new.jpg"}, {"gone.jpg"}}, listener);
  RVN.modifyReview({"r1"}, 4, "", {{"../documents/user_data.json"}}, listener);
  RVN.uploadUserProfile({Folder::temporary, "gone.jpg"}, listener);
  // One error for each call, heard without `deliverDue`. In the first upload a readable photo does
  // not save the request, and in the second a path that climbs out of its folder counts as
  // unreadable.
  EXPECT_EQ(std::ranges::count(events, true, &RequestEvent::isError), 3);
  EXPECT_TRUE(network.log().empty());
}

// Only an envelope with the review's id is a written review; a refusal keeps the server's words, if it has
// any.
TEST(UploadOutcome, OnlyAWholeAnswerCountsAsDone) {
  // `isError` stays at its default here, so the row that needs it builds its event by hand.
  const auto ended = [](int status, std::string body) {
    return RequestEvent{.status = status, .response = std::move(body)};
  };
  const std::string saved = R"({"status":"ok","error":false,"response":{"upload_info":{"id":"r9"}}})";
  struct Case {
    RequestEvent event;
    bool review, profile;
    std::optional<std::string> message;
  };
  // A complete answer still fails with status 500 or with `isError` set. An empty response is
  // enough for a profile but not for a review, which needs its id. An empty message counts as no
  // message.
  const Case cases[] = {
      {ended(200, saved), true, true, {}},
      {ended(500, saved), false, false, {}},
      {RequestEvent{.isError = true, .status = 200, .response = saved}, false, false, {}},
      {ended(200, "<html>busy</html>"), false, false, {}},
      {ended(200, R"({"status":"ok","error":false,"response":{}})"), false, true, {}},
      {ended(200, R"({"error":true,"message":"too big"})"), false, false, "too big"},
      {ended(200, R"({"error":true,"message":""})"), false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event.response);
    EXPECT_EQ(UploadOutcome::readReview(c.event).ok, c.review);
    EXPECT_EQ(UploadOutcome::readProfile(c.event).ok, c.profile);
    // The message is compared for the review reader only.
    EXPECT_EQ(UploadOutcome::readReview(c.event).message, c.message);
  }
  EXPECT_EQ(UploadOutcome::readReview(ended(200, saved)).id, Id{"r9"});
}

}  // namespace
}  // namespace rovido
