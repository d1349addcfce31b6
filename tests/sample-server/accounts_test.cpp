/*
 * Checks how accounts behave over the sample server's calls: signing in, joining, changing a
 * password, leaving and coming back after a restart. A phone carries its identity in common
 * fields; become makes a call and goes on as the account in its answer, ask makes one as the
 * present account, and isRefused tells whether the server turned one down. State builds up within
 * a test, so the order of calls matters. The later tests start servers on temporary folders to see
 * what reaches the data file and what a spoilt file does.
 */
#include "sample-server/files.h"
#include "tests/sample-server/phone.h"

namespace rovido::sample {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST_F(SampleServer, SendsTheLanguagePackOnlyToAPhoneThatLacksIt) {
  Json first = phone.post("getLanguagePack", {{"language_version", "1"}});
  EXPECT_EQ(first["message"], "required");
  EXPECT_EQ(first["response"]["language_pack"]["alert_title"]["US"], "Rovido");
  EXPECT_EQ(first["response"]["language_pack"]["please_email"]["US"], "Please enter your e-mail address.");
  // The version is taken from the answer and sent back, so the test holds whatever number the pack
  // has reached above 1.
  const Json version = first["response"]["language_version"];
  EXPECT_GT(version, 1);
  EXPECT_NE(phone.post("getLanguagePack", {{"language_version", version.dump()}})["message"], "required");
}

TEST_F(SampleServer, RefusesAnUnknownMethodByName) {
  // post hands back the whole envelope, which is needed here to look at the error, status and
  // message of a refusal.
  Json envelope = phone.post("getWeather");
  EXPECT_EQ(envelope["error"], true);
  EXPECT_NE(envelope["status"], "ok");
  EXPECT_THAT(envelope["message"].get<std::string>(), HasSubstr("getWeather"));
}

TEST_F(SampleServer, AWrongTokenIsRefusedButStillReachesTheSignIn) {
  // The guest's token stays while the id becomes mina's, so the two no longer belong together.
  phone.become("signupGuest").common["user_id"] = "mina";
  for (const char* method : {"login", "tracking", "getScreenMain", "leave"})
    EXPECT_TRUE(phone.isRefused(method)) << method;
  // These three have to be answered even with the mismatched pair.
  for (const char* method : {"getLanguagePack", "versionCheck", "getPreference"}) phone.ask(method);

  EXPECT_TRUE(phone.isRefused("signin", {{"email", "mina@example.com"}, {"pass", "wrong"}}));
  EXPECT_TRUE(phone.isRefused("signin", {{"email", ""}, {"pass", ""}}));
  // Signing in starts from the same mismatched state, so a stale token cannot lock a phone out.
  Json login = phone.becomeMina().ask("login");
  EXPECT_EQ(login["user_info"]["nickname"], "Mina");
  EXPECT_EQ(login["analysis_info"].size(), 6u);

  phone.ask("logOut");
  EXPECT_TRUE(phone.isRefused("login"));
}

TEST_F(SampleServer, AGuestJoinsAndKeepsTheCheckInsSoFar) {
  phone.become("signupGuest").moveTo("haeundae");
  // The check-in has to happen while still a guest, since the last lines look for it under the
  // joined account.
  phone.ask("tracking");
  EXPECT_TRUE(phone.isRefused("archiveContent", {{"content_id", "haeundae"}, {"state", "Y"}}));
  // One malformed address, one that is Mina's but for a space and capitals, and one free address
  // with a password of five characters. The first element spells out std::pair so that the type of
  // the list can be deduced.
  for (const auto& [email, password] : {std::pair{"nonsense", "long enough"},
                                        {" MINA@example.com", "long enough"},
                                        {"new@example.com", "short"}}) {
    EXPECT_TRUE(phone.isRefused("signup", {{"email", email}, {"pass", password}})) << email;
  }

  // The password holds characters that have a meaning of their own in an encoded form.
  phone.become("signup", {{"email", "new@example.com"}, {"pass", "a&b=c+d%"}});
  // A blank, the word false, a name that differs from Mina's only in case, and 21 letters.
  for (const char* nickname : {" ", "false", "mina", "abcdefghijklmnopqrstu"}) {
    EXPECT_TRUE(phone.isRefused("setNickName", {{"nickname_info", nickname}})) << nickname;
  }
  // Outer spaces are trimmed and the rest is kept, so eight characters go in and six would be too
  // many: five come back.
  EXPECT_EQ(phone.ask("setNickName", {{"nickname_info", " 한|@&+ "}})["user_info"]["nickname"], "한|@&+");
  Json checkIns = phone.ask("getCheckInList", {{"target_user_id", phone.common["user_id"]}})["checkin_info"];
  EXPECT_THAT(column(checkIns, "tour_id"), ElementsAre("haeundae"));
}

TEST_F(SampleServer, ASocialLogInFindsItsOwnAccountAndNoOther) {
  // The profile carries Mina's address under its own facebook_id; the address must not lead to her
  // account.
  const Fields profile{
      {"facebook_data", R"({"facebook_id":"7","facebook_email":"mina@example.com","facebook_token":"t"})"}};
  Json user = phone.becomeMina().ask("facebookLogin", profile)["user_info"];
  EXPECT_EQ(user["user_type"], "facebook");
  EXPECT_NE(user["user_id"], "mina");
  // A phone that has not signed in reaches the same user, so the account follows from the profile
  // and not from the phone.
  EXPECT_EQ(Phone(server).ask("facebookLogin", profile)["user_info"]["user_id"], user["user_id"]);
  EXPECT_TRUE(phone.isRefused("facebookLogin", {{"facebook_data", "{"}}));
}

TEST_F(SampleServer, ANewPasswordSignsOtherPhonesOut) {
  Phone other(server);
  other.becomeMina();
  const auto change = [](const char* current, const char* repeated) {
    return Fields{{"origin_pass", current}, {"new_pass", "another one"}, {"re_pass", repeated}};
  };
  EXPECT_TRUE(phone.becomeMina().isRefused("changePassword", change("wrong", "another one")));
  EXPECT_TRUE(phone.isRefused("changePassword", change(samplePassword, "a third")));
  // Both refusals above must have left the old password in force for this to succeed. This phone
  // goes on with what the answer gives it, while the other keeps a sign-in from before the change.
  phone.become("changePassword", change(samplePassword, "another one")).ask("login");
  EXPECT_TRUE(other.isRefused("login"));
  other.become("signin", {{"email", "mina@example.com"}, {"pass", "another one"}});
}

TEST_F(SampleServer, LeavingTakesEverythingAlong) {
  phone.becomeMina().ask("leave");
  Phone other(server);
  EXPECT_TRUE(other.isRefused("findPassword", {{"email", "mina@example.com"}}));
  // The large page takes in the feed at once, and the quotes make the search match a whole JSON
  // string instead of part of a text.
  EXPECT_THAT(other.ask("getFeed", {{"page_size", "99"}}).dump(), Not(HasSubstr("\"mina\"")));
  EXPECT_THAT(
      column(other.ask("getFollowingList", {{"target_user_id", "jun"}})["following_info"], "friend_user_id"),
      ElementsAre("sora"));
}

TEST(SampleServerFile, RemembersAcrossRestartsWithoutHoldingASecret) {
  const TemporaryFolder folder;
  Server first({.dataDir = folder.path});
  Phone phone(first);
  phone.become("signup", {{"email", "new@example.com"}, {"pass", "open sesame"}});
  phone.ask("archiveCourse", {{"course_id", "royal-seoul"}, {"state", "Y"}});

  // The first server is still running here, so its changes must be in the file before it ends.
  Server second({.dataDir = folder.path});
  phone.connect(second);
  EXPECT_EQ(phone.ask("isInterestCourse", {{"course_id", "royal-seoul"}})["is_interest"], true);
  EXPECT_EQ(phone.ask("getArchiveInfo")["archive_info"]["archive_course"]["count"], 1);
  const std::string file = readFile(folder.path + "/sample-server.json").value();
  EXPECT_THAT(file, Not(HasSubstr("open sesame")));
  // The same phone was just served without signing in again, yet its token must not stand in the
  // file as it is.
  EXPECT_THAT(file, Not(HasSubstr(phone.common["tokken"])));
}

TEST(SampleServerFile, SetsADamagedFileAside) {
  const TemporaryFolder folder;
  // JSON cut off in the middle. The server has to start with its sample members all the same and
  // keep these bytes under another name.
  replaceFile(folder.path + "/sample-server.json", "{\"users\": [");
  Server server({.dataDir = folder.path});
  Phone(server).becomeMina();
  EXPECT_EQ(readFile(folder.path + "/sample-server.json.damaged"), "{\"users\": [");
}

// As root can meet them too: a file where the folder must be, the file a link to itself, the file a folder.
TEST(SampleServerFile, GoesOnInMemoryWhereItsFileCannotBeReadOrWrittenAndSaysSoOnce) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::string (*spoil)(const std::string& folder);  // gives the data folder
  };
  const Case cases[] = {
      {"a file in the folder's place",
       [](const std::string& folder) {
         // A plain file as parent keeps the folder from being made, whatever rights the process
         // has.
         replaceFile(folder + "/file", "");
         return folder + "/file/data";
       }},
      {"a link to itself",
       [](const std::string& folder) {
         // A relative target is looked up beside the link, so this one leads back to itself.
         fs::create_symlink("sample-server.json", folder + "/sample-server.json");
         return folder;
       }},
      {"a folder in the file's place",
       [](const std::string& folder) {
         fs::create_directory(folder + "/sample-server.json");
         return folder;
       }},
  };
  for (const Case& spoilt : cases) {
    SCOPED_TRACE(spoilt.name);
    const TemporaryFolder folder;
    const std::string dataDir = spoilt.spoil(folder.path);
    // Capturing starts before the server is built and ends after it is gone, so words from its
    // start and its end count too.
    testing::internal::CaptureStderr();
    {
      Server server({.dataDir = dataDir});
      Phone phone(server);
      phone.become("signup", {{"email", "new@example.com"}, {"pass", "long enough"}});
      phone.ask("archiveCourse", {{"course_id", "royal-seoul"}, {"state", "Y"}});
      EXPECT_EQ(phone.ask("isInterestCourse", {{"course_id", "royal-seoul"}})["is_interest"], true);
      EXPECT_FALSE(Phone(server).isRefused("findPassword", {{"email", "new@example.com"}}));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::StartsWith("The sample server cannot "));
    EXPECT_THAT(said, HasSubstr(folder.path));
    EXPECT_THAT(said, testing::EndsWith("; changes last only until it ends.\n"));
    // Several changes were made, but one line is all that may be said.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    // With an error code the check gives false for the link to itself instead of throwing.
    std::error_code unreadable;
    EXPECT_FALSE(fs::is_regular_file(folder.path + "/sample-server.json", unreadable)) << "left as it was";
  }
}

}  // namespace
}  // namespace rovido::sample
