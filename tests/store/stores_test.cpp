/*
 * Runs Stores and MyJson against real files in a temporary folder and checks what lands on disk as
 * well as in memory. Constructing a Stores reads the records and writes defaults for those missing
 * or damaged, so a second Stores on the same files plays the next launch. Tests write raw text
 * before constructing, or change fields, save through the managers and read back.
 */
#include "store/stores.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <filesystem>

#include "desktop/qt_files.h"

namespace rovido {
namespace {

// Compared as text, so a different key order or spacing fails as well as a different value.
const std::pair<std::string, std::string> smallRecords[] = {
    {"user_data.json",
     R"({"access_token":"","id":"","language_version":0,"nickname":"","user_id":"","user_type":"guest"})"},
    {"device_data.json", R"({"image_supot":{"CN":false,"JP":false,"KR":true,"US":true},)"
                         R"("language_supot":{"CN":false,"JP":false,"KR":true,"US":true},)"
                         R"("scope_certification":50,"scope_near":1500})"},
    {"app_setting_data.json", R"({"is_phototoon_popup":true})"},
    {"app_search_data.json", R"({"recentSearch":[]})"},
};

struct StoredRecords : testing::Test {
  std::string read(const std::string& name) const {
    return files.read({Folder::documents, name}).value_or("<none>");
  }
  void write(const std::string& name, std::string_view text) { files.write({Folder::documents, name}, text); }

  void expectDefaults() const {
    for (const auto& [name, defaults] : smallRecords) EXPECT_EQ(read(name), defaults);
    EXPECT_EQ(Json::decode(read("language_pack.json"))["message"]["yes"].encode(),
              R"({"JP":"はい","KR":"네","US":"OK"})");
  }

  QTemporaryDir folder;
  // Declared after folder, whose path it takes and which must outlive it.
  desktop::QtFiles files{folder.path(), folder.path()};
};

TEST_F(StoredRecords, AFreshInstallWritesTheDefaultsForTheUserAlone) {
  EXPECT_FALSE(Stores(files).LANG.is_crash);
  expectDefaults();
  const std::filesystem::path user = files.fullPath({Folder::documents, "user_data.json"});
  EXPECT_EQ(std::filesystem::status(user).permissions(), std::filesystem::perms(0600));
  EXPECT_EQ(std::filesystem::status(user.parent_path()).permissions(), std::filesystem::perms(0700));
}

TEST_F(StoredRecords, DamagedFilesStartAgainFromTheDefaults) {
  // Well-formed, but the padding alone has longestDocument characters, so only its length can get
  // it refused.
  const std::string overLong =
      R"({"user_id": "mina", "more": ")" + std::string(Json::longestDocument, ' ') + "\"}";
  for (const std::string& damage : {std::string(), std::string(R"({"user_id": "mi)"), std::string("[1, 2]"),
                                    std::string("false"), overLong}) {
    SCOPED_TRACE(damage.substr(0, 40));
    for (const auto& record : smallRecords) write(record.first, damage);
    write("language_pack.json", damage);
    EXPECT_TRUE(Stores(files).LANG.is_crash);
    expectDefaults();
  }
  // A well-formed pack with no messages counts as damaged too. The first Stores replaces it on
  // disk, so the second finds nothing wrong.
  write("language_pack.json", R"({"message": {}})");
  EXPECT_TRUE(Stores(files).LANG.is_crash);
  EXPECT_FALSE(Stores(files).LANG.is_crash);
}

TEST_F(StoredRecords, WhatIsSavedIsThereAtTheNextLaunch) {
  Stores first(files);
  // Empty optionals must be left out of the file, whereas the default record holds id and nickname
  // as empty strings.
  first.USER_INFO = {.id = std::nullopt,
                     .user_id = {"12", true},
                     .access_token = "t",
                     .nickname = std::nullopt,
                     .setting_language = Language::CN};
  first.APP_SETTING = {.is_phototoon_popup = false, .visited_home = true};
  // 1 March 2026 is a Sunday and day 31 + 28 + 1 = 60 of its year, so the wday of 1 and yday of 60
  // expected below both count from one.
  first.SEARCH_SETTING.history = {{" 부산 ", {2026, 3, 1, 9, 30, 5}}};
  first.LANG.set_lang = Language::JP;
  first.UserInfoManager.save();
  first.AppSettingManager.save();
  first.SearchManager.save();
  first.LocalizeManager.save();

  const Stores next(files);
  EXPECT_EQ(
      next.USER_INFO.toJson().encode(),
      R"({"access_token":"t","language_version":0,"setting_language":"CN","user_id":12,"user_type":"guest"})");
  EXPECT_EQ(next.APP_SETTING.toJson().encode(), R"({"is_phototoon_popup":false,"visited_home":true})");
  EXPECT_EQ(
      next.SEARCH_SETTING.toJson()["history"].encode(),
      R"([{"keyword":" 부산 ","time":{"day":1,"hour":9,"min":30,"month":3,"sec":5,"wday":1,"yday":60,"year":2026}}])");
  EXPECT_EQ(next.LANG.set_lang, Language::JP);
}

TEST_F(StoredRecords, AResetGivesTheDefaultsInPlace) {
  Stores stores(files);
  stores.USER_INFO.access_token = "secret";
  // Saved first, so that the file differs from the defaults and the last check proves that the
  // reset rewrites it.
  stores.UserInfoManager.save();
  stores.UserInfoManager.resetData();
  // The object is reset, not replaced, so references to it stay good.
  EXPECT_EQ(&stores.UserInfoManager.getInfo(), &stores.USER_INFO);
  EXPECT_EQ(stores.USER_INFO.access_token, "");
  expectDefaults();
}

TEST_F(StoredRecords, ValuesOutOfBoundsAreDropped) {
  // message needs an entry: an empty one counts as damage, and the defaults would then hide how
  // the two bad languages are handled.
  write("language_pack.json", R"({"default_lang": "../x", "set_lang": "FR", "message": {"yes": {}}})");
  std::vector<Json> history;
  for (int i = 1; i <= 12; ++i) history.push_back(Json::object({{"keyword", i}}));
  // false is no entry and is dropped; of the twelve others the last ten stay, 3 to 12, so "3"
  // comes first.
  history.emplace_back(false);
  write("app_search_data.json", Json::object({{"history", Json::array(history)}}).encode());

  const Stores stores(files);
  EXPECT_EQ(stores.LANG.default_lang, Language::US);
  EXPECT_FALSE(stores.LANG.set_lang);
  ASSERT_EQ(stores.SEARCH_SETTING.history.size(), 10U);
  EXPECT_EQ(stores.SEARCH_SETTING.history.front().keyword, "3");
}

TEST_F(StoredRecords, AFolderThatCannotBeWrittenGetsOneLine) {
  write("plain", "");
  // No folder can be made beneath a plain file, so writes under this path fail.
  const QString belowAFile = folder.filePath("documents/plain");
  desktop::QtFiles blocked(belowAFile, belowAFile);
  // Capture begins before construction, whose own writes fail too; all the failures together may
  // print just one line.
  testing::internal::CaptureStderr();
  Stores stores(blocked);
  stores.USER_INFO.access_token = "secret";
  EXPECT_FALSE(stores.UserInfoManager.save());
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("Cannot write [^\n]*\n"));
  EXPECT_EQ(stores.USER_INFO.access_token, "secret");
}

TEST_F(StoredRecords, CreatingLeavesAFileThatExists) {
  MyJson myJson(files);
  myJson.create("notes", Json::object({{"n", 1}}));
  myJson.create("notes", Json::object({{"n", 2}}));
  EXPECT_EQ(myJson.read("notes", "n").integer(), 1);
  // Deleting takes the name with its extension, the other calls take it without.
  EXPECT_FALSE(myJson.deletFile("notes"));
  EXPECT_TRUE(myJson.deletFile("notes.json"));
  EXPECT_FALSE(myJson.getFileYn("notes"));
}

}  // namespace
}  // namespace rovido
