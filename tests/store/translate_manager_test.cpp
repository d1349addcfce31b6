/*
 * Checks which language TranslateManager picks for texts and for pictures, and how it builds a
 * message from a LanguagePack. A lookup falls from the current language to the default one and
 * then to Korean, and placeholders for values and for the nickname are filled in.
 */
#include "store/translate_manager.h"

#include <gtest/gtest.h>

namespace rovido {
namespace {

using enum Language;

TEST(Languages, TheChosenOneThenThePhonesThenTheDefault) {
  const struct {
    std::optional<Language> chosen;
    const char* locale;
    Language text, pictures;
  } cases[] = {
      {KR, "en", KR, KR}, {JP, "ko", KR, KR}, {JP, "fr", US, US}, {{}, "ja", US, US}, {{}, "zh", CN, US}};
  const UserInfo user;
  for (const auto& c : cases) {
    // The one false stands for Japanese: a chosen JP gives way to the phone's "ko", or with "fr"
    // to the default US.
    const LanguagePack pack{.set_lang = c.chosen, .supot_lang = {{true, true, false, true}}};
    const TranslateManager translate(pack, user, c.locale);
    EXPECT_EQ(translate.getLangCode(), c.text) << c.locale;
    EXPECT_EQ(translate.getResLangCode(), c.pictures) << c.locale;
  }
}

struct MessageLookup : testing::Test {
  LanguagePack pack{.message = Json::decode(R"({
      "all": {"KR": "kr", "US": "us", "JP": "jp"}, "default": {"KR": "kr", "US": "us", "JP": ""}, "korean": {"KR": "kr"},
      "member": {"US": "Member"}, "hello": {"US": "{USER_NICK_NAME}, {USER_NICK_NAME}"},
      "list": {"US": "{val2} {val1} {val1} {"}, "one": {"US": "{val}!"}})")};
  UserInfo user;
  // Sees later changes to user, which must therefore outlive it.
  TranslateManager translate{pack, user, "ja"};
};

TEST_F(MessageLookup, FallsBackToTheDefaultLanguageAndThenToKorean) {
  EXPECT_EQ(translate.getMessage("all"), "jp");
  // An empty text counts as missing, so the "" for JP falls through to US.
  EXPECT_EQ(translate.getMessage("default"), "us");
  EXPECT_EQ(translate.getMessage("korean"), "kr");
  EXPECT_EQ(translate.getMessage("missing"), "-");
}

TEST_F(MessageLookup, OnlyAUserWithoutAnyNicknameIsCalledMember) {
  // A new user's nickname is empty but present, and is inserted as such; only nullopt brings in
  // the "member" message.
  EXPECT_EQ(translate.getMessage("hello"), ", ");
  user.nickname = "100%";
  EXPECT_EQ(translate.getMessage("hello"), "100%, 100%");
  user.nickname.reset();
  EXPECT_EQ(translate.getMessage("hello"), "Member, Member");
}

TEST_F(MessageLookup, ValuesAreInsertedAsTheyStand) {
  // Inserted text is not searched again for values, so the {val2} that comes in for {val1} stays.
  // A nickname placeholder in a value is still filled in, as the last check shows.
  EXPECT_EQ(translate.getMach("list", {"{val2}", "%1"}), "%1 {val2} {val2} {");
  EXPECT_EQ(translate.getMach("list", {"a"}), "{val2} a a {");
  user.nickname = "Mina";
  EXPECT_EQ(translate.getMachOne("one", "{USER_NICK_NAME}"), "Mina!");
}

}  // namespace
}  // namespace rovido
