/*
 * Follows replies back into the app: what a successful answer changes in the stored records, the
 * language and the counters, and whether that happens before or after the caller is told. The
 * fixture saves a guest with token "old" and language version 4, so a test can tell written from
 * untouched. A test prepares the server's answer, makes the call, and runs network.deliverDue(),
 * without which no callback is heard. Checks on stored data go through myJson, not through the
 * user held in memory.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "support/client.h"

namespace rovido {
namespace {

// The server's names differ from the stored ones: _id is saved as id and settingLanguage as
// setting_language. There is no nickname or language_version here, so tests can see what becomes
// of those two.
const Json member = Json::decode(
    R"({"user_info": {"_id": 9, "user_id": "mina", "access_token": "new", "user_type": "email", "settingLanguage": "JP"}})");

struct WriteBack : testing::Test, test::Client {
  WriteBack() {
    stores.USER_INFO = {.user_id = {"guest"}, .access_token = "old", .language_version = 4};
    stores.UserInfoManager.save();
  }

  Json storedUser() const { return stores.myJson.read("user_data"); }

  // The pack is pasted in as raw JSON and must be valid. The message is the word that decides
  // whether the pack is taken. The offered version is 5, one above the stored 4.
  void offerPack(const std::string& message, const std::string& pack) {
    network.replace("getLanguagePack", R"({"status": "ok", "message": ")" + message +
                                           R"(", "response": {"language_version": 5, "language_pack": )" +
                                           pack + "}}");
    RVN.getLanguagePack(false, {caller});
    network.deliverDue();
  }
};

TEST_F(WriteBack, ALoginStoresTheIdentityBeforeItsCallerHears) {
  network.answer("login", member);
  std::string seen;
  // The caller reads the storage inside onOk, so the new identity must be saved before the
  // callback runs. The language version 4 survives, as the answer does not carry one.
  RVN.login({.owner = caller, .onOk = [&](const LoginInfo&) { seen = storedUser().encode(); }});
  network.deliverDue();
  EXPECT_EQ(network.last("login")["access_token"], "old");
  EXPECT_EQ(seen, R"({"access_token":"new","id":9,"language_version":4,"nickname":"",)"
                  R"("setting_language":"JP","user_id":"mina","user_type":"email"})");
  EXPECT_EQ(translate.getLangCode(), Language::JP);
}

TEST_F(WriteBack, TheOtherWaysInStoreItBeforeAfterOrNotAtAll) {
  // The column during is the token found in storage while onOk runs, and after is the one found
  // once delivery is over. For signup they differ, since the identity is saved only after the
  // caller has heard. Signin saves nothing, so both stay "old".
  const struct {
    std::string method;
    std::function<void(Reply<Identity>)> send;
    std::string during, after;
  } cases[] = {
      {"signupGuest", [&](auto reply) { RVN.signupGuest(std::move(reply)); }, "new", "new"},
      {"facebookLogin", [&](auto reply) { RVN.facebookLogin({}, std::move(reply)); }, "new", "new"},
      {"signup", [&](auto reply) { RVN.signup("e", "p", std::move(reply)); }, "old", "new"},
      {"signin", [&](auto reply) { RVN.signin("e", "p", std::move(reply)); }, "old", "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    // An earlier case may have stored "new", so the old token is put back before each one.
    stores.USER_INFO.access_token = "old";
    stores.UserInfoManager.save();
    std::string heard;
    // The first answer is ok but has no user_info and must reach onErr; the second is complete.
    // For signup the caller therefore hears "failed, then old".
    for (const Json& response : {Json::object({}), member}) {
      network.answer(c.method, response);
      c.send({.owner = caller,
              .onOk = [&](const Identity&) { heard += storedUser()["access_token"].text(); },
              .onErr = [&](const Failure&) { heard += "failed, then "; }});
      network.deliverDue();
    }
    EXPECT_EQ(heard, "failed, then " + c.during);
    EXPECT_EQ(storedUser()["access_token"].text(), c.after);
    // Login, in the test above, writes an empty nickname; these ways leave the member out.
    EXPECT_TRUE(storedUser()["nickname"].isAbsent());
  }
}

// Each answer reports success but lacks its content. An empty pack counts as none even when it is
// required: the message keeps its text and, as the user record is unchanged, the language version
// stays 4.
TEST_F(WriteBack, AnOkWithoutItsPayloadWipesNothing) {
  const std::string user = storedUser().encode();
  for (const char* method : {"login", "getPreference"}) network.answer(method, {});
  RVN.login({caller});
  RVN.getPreference({caller});
  offerPack("required", "{}");
  EXPECT_EQ(storedUser().encode(), user);
  EXPECT_EQ(stores.myJson.read("device_data", "scope_near").integer(), 1500);
  EXPECT_TRUE(translate.SUPOT_LANG[Language::KR]);
  EXPECT_EQ(translate.getMessage("yes"), "OK");
}

TEST_F(WriteBack, APackIsStoredOnlyWhenTheServerRequiresIt) {
  offerPack("latest", R"({"yes": {"US": "Aye"}})");
  EXPECT_EQ(translate.getMessage("yes"), "OK");
  offerPack("required", R"({"yes": {"US": "Aye"}})");
  // The request was sent while version 4 was stored; 5 is written only when its answer arrives.
  EXPECT_EQ(network.last("getLanguagePack")["language_version"], "4");
  EXPECT_EQ(translate.getMessage("yes"), "Aye");
  EXPECT_EQ(stores.myJson.read("language_pack", "message").encode(), R"({"yes":{"US":"Aye"}})");
  EXPECT_EQ(storedUser()["language_version"].integer(), 5);

  // With true the request reports version 1 in place of the stored 5.
  RVN.getLanguagePack(true, {caller});
  EXPECT_EQ(network.last("getLanguagePack")["language_version"], "1");
}

TEST_F(WriteBack, APackThatWasNotStoredIsNotMarkedAsCurrent) {
  // A directory in the place of the file makes the write fail. The new messages are still used
  // from memory, but the version stays 4, because 5 would claim a pack that is not on the device.
  const std::string path = headless.files.fullPath({Folder::documents, "language_pack.json"});
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  offerPack("required", R"({"yes": {"US": "Aye"}})");
  EXPECT_EQ(translate.getMessage("yes"), "Aye");
  EXPECT_EQ(storedUser()["language_version"].integer(), 4);
}

TEST_F(WriteBack, ThePreferenceIsStoredWholeAndOffersItsLanguages) {
  // The unknown member extra must survive, as the record is stored as it came. The keys are
  // already in alphabetical order, so the encoded record can be compared with this very text.
  const std::string preference = R"({"extra":1,"image_supot":{"US":true},"language_supot":{"CN":true}})";
  network.answer("getPreference", Json::object({{"preference", Json::decode(preference)}}));
  translate.SET_LANGUAGE = Language::CN;
  RVN.getPreference({caller});
  network.deliverDue();
  EXPECT_EQ(stores.myJson.read("device_data").encode(), preference);
  EXPECT_EQ(translate.getLangCode(), Language::CN);
  EXPECT_FALSE(translate.RES_LANGUAGE[Language::KR]);
}

TEST_F(WriteBack, OnlyASuccessMarksTheMyPageAndOnlyAfterTheCaller) {
  network.refuse("changePassword", "Wrong.");
  RVN.changePassword("a", "b", "b", {.owner = caller, .onErr = [](const Failure&) {}});
  network.deliverDue();
  network.replace("changePassword",
                  R"({"status": "ok", "message": "Done.", "response": )" + member.encode() + "}");
  std::string heard;
  RVN.changePassword("a", "b", "b", {.owner = caller, .onOk = [&](const PasswordChange& change) {
                                       heard = change.access_token + " " + change.message;
                                       // This one check covers two rules: the refused attempt
                                       // before it left no mark, and the mark of this success is
                                       // set only after the caller returns.
                                       EXPECT_FALSE(RVN.mypage_is_reload);
                                     }});
  network.deliverDue();
  EXPECT_EQ(heard, "new Done.");
  EXPECT_TRUE(RVN.mypage_is_reload);
}

// All three calls succeed, yet only readAlram and noticeRead cause a refresh, which makes two.
TEST_F(WriteBack, ReadingRefreshesTheUnreadCountersAndViewingDoesNot) {
  for (const char* method : {"readAlram", "noticeRead", "viewAlram"}) network.answer(method, {});
  RVN.readAlram({"a"});
  RVN.noticeRead({"n"});
  RVN.viewAlram();
  network.deliverDue();
  EXPECT_EQ(unconfirmedRefreshes, 2);
}

}  // namespace
}  // namespace rovido
