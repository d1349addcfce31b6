// Start-up and the user's account.
#include "api/methods/readers.h"
#include "store/stores.h"

namespace rovido {
namespace {

// These tests serve as isComplete: an "ok" answer without the named fields is treated as a
// failure.
bool carriesToken(const Json& response) { return response["user_info"]["access_token"].isSet(); }
bool carriesNickname(const Json& response) { return response["user_info"]["nickname"].isSet(); }
bool carriesIdentity(const Json& response) {
  return response["user_info"]["user_id"].isSet() && carriesToken(response);
}

// Takes the whole envelope, since the message may stand there; the one inside `response` is used
// only when the envelope has none.
PasswordChange readPasswordChange(const ResponseEnvelope& answer) {
  return {answer.response["user_info"]["access_token"].text(),
          answer.message.value_or(answer.response["message"].text())};
}

// An empty pack changes nothing. If saving fails, the new texts are in use for this run but the
// stored version stays old, so the next request asks with the old version again.
void storeLanguagePack(Stores& stores, const Json& response) {
  if (response["language_pack"].members().empty()) return;
  stores.LANG.message = response["language_pack"];
  stores.LANG.is_crash = false;
  // The pack goes first, so that neither a kill nor a full disk leaves the old one marked as current.
  if (!stores.LocalizeManager.save()) return;
  stores.USER_INFO.language_version = response["language_version"].number().value_or(0);
  stores.UserInfoManager.save();
}

// Each language set is replaced only when the answer has it as an object, so a partial preference
// keeps the sets in use. The preference itself is stored whole, in place of the previous one.
void storePreference(Stores& stores, TranslateManager& translate, const Json& preference) {
  if (!preference.isObject()) return;
  if (preference["language_supot"].isObject()) {
    translate.SUPOT_LANG = readLanguageSet(preference["language_supot"]);
  }
  if (preference["image_supot"].isObject()) {
    translate.RES_LANGUAGE = readLanguageSet(preference["image_supot"]);
  }
  stores.SETTING.preference = preference;
  stores.DeviceManager.save();
}

}  // namespace

// Puts the device record in front of the caller's own fields: signupGuest sends the device first
// and its push ids last.
Fields RovidoNetwork::deviceFields(Fields own) const {
  const ArchitectInfo& device = ARCHITECT_INFO;
  own.insert(own.begin(), {{"platformName", device.platformName},
                           {"platformVersion", device.platformVersion},
                           {"architectureInfo", device.architectureInfo},
                           {"model", device.model},
                           {"deviceID", device.deviceID},
                           {"version", device.version},
                           {"language", device.language},
                           {"country", device.country}});
  return own;
}

Fields RovidoNetwork::pushFields() const { return {{"pushID", PUSH_ID}, {"onesignal_player_id", PLAYER_ID}}; }

// Makes a step that copies the answer's identity into the stored user when the call succeeds.
// `absentNickname` is what the nickname becomes if the answer has none.
ApiClient::Step RovidoNetwork::identityWriteBack(std::optional<std::string> absentNickname) {
  return [this, absentNickname = std::move(absentNickname)](const ResponseEnvelope& answer) {
    const Identity identity = Identity::read(answer.response["user_info"]);
    // An answer without a user id leaves the stored user untouched. login needs this, as it sets
    // no isComplete test.
    if (!identity.user_id) return;
    UserInfo& user = stores_.USER_INFO;
    user.id = identity.id;
    user.user_id = identity.user_id;
    // An empty token or user type keeps the stored one, whereas the nickname below is overwritten
    // in any case.
    if (!identity.access_token.empty()) user.access_token = identity.access_token;
    user.nickname = identity.nickname ? identity.nickname : absentNickname;
    if (!identity.user_type.empty()) user.user_type = identity.user_type;
    // The language is held in two places, which must change together.
    user.setting_language = translate_.SET_LANGUAGE = identity.settingLanguage;
    stores_.UserInfoManager.save();
  };
}

void RovidoNetwork::getLanguagePack(bool is_crash, Reply<> reply) {
  // After a crash the stored version is not sent, so it cannot decide whether the server sends a
  // pack.
  const double version = is_crash ? 1 : stores_.USER_INFO.language_version;
  const auto store = [this](const ResponseEnvelope& answer) {
    // Only the message "required" leads to storing. With another message, or none, the call still
    // succeeds and the present pack stays.
    if (answer.message == "required") storeLanguagePack(stores_, answer.response);
  };
  call({"getLanguagePack", {{"language_version", version}}, store}, std::move(reply));
}

void RovidoNetwork::versionCheck(Reply<VersionInfo> reply) {
  call({"versionCheck", deviceFields()}, std::move(reply), VersionInfo::read);
}

void RovidoNetwork::getPreference(Reply<> reply) {
  const auto store = [this](const ResponseEnvelope& answer) {
    storePreference(stores_, translate_, answer.response["preference"]);
  };
  call({.method = "getPreference", .before = store}, std::move(reply));
}

void RovidoNetwork::getRegion(Reply<Regions> reply) { call({"getRegion"}, std::move(reply), Regions::read); }

// The identity is stored before the caller's handler runs, so the handler already finds the new
// user and token in USER_INFO.
void RovidoNetwork::signupGuest(Reply<Identity> reply) {
  call({.method = "signupGuest",
        .fields = deviceFields(pushFields()),
        .before = identityWriteBack(),
        .isComplete = carriesIdentity},
       std::move(reply), recordAt<Identity>("user_info"));
}

void RovidoNetwork::login(Reply<LoginInfo> reply) {
  // The token and the push ids go before the device record.
  Fields fields = pushFields();
  // The resulting order is access_token, pushID, onesignal_player_id, then the device fields.
  fields.insert(fields.begin(), Field("access_token", stores_.USER_INFO.access_token));
  const Fields device = deviceFields();
  fields.insert(fields.end(), device.begin(), device.end());
  call({"login", std::move(fields), identityWriteBack("")}, std::move(reply), LoginInfo::read);
}

void RovidoNetwork::facebookLogin(const FacebookData& facebook_data, Reply<Identity> reply) {
  Fields fields = deviceFields(pushFields());
  fields.emplace_back("facebook_data", facebook_data.toJson());
  call({.method = "facebookLogin",
        .fields = std::move(fields),
        .before = identityWriteBack(),
        .isComplete = carriesIdentity},
       std::move(reply), recordAt<Identity>("user_info"));
}

// The write-back comes after the caller's handler here, so during the handler USER_INFO still
// holds the previous identity.
void RovidoNetwork::signup(const std::string& email, const std::string& password, Reply<Identity> reply) {
  call({.method = "signup",
        .fields = {{"email", email}, {"pass", password}},
        .after = identityWriteBack(),
        .isComplete = carriesIdentity},
       std::move(reply), recordAt<Identity>("user_info"));
}

// Has no write-back: the identity goes to the caller, and this method leaves the stored user as it
// was.
void RovidoNetwork::signin(const std::string& email, const std::string& password, Reply<Identity> reply) {
  call({.method = "signin",
        .fields = deviceFields({{"email", email}, {"pass", password}}),
        .isComplete = carriesIdentity},
       std::move(reply), recordAt<Identity>("user_info"));
}

// The caller gets the nickname from the answer, not the one it passed in, and nothing is stored
// here.
void RovidoNetwork::setNickName(const std::string& nickname, Reply<std::string> reply) {
  call({.method = "setNickName", .fields = {{"nickname_info", nickname}}, .isComplete = carriesNickname},
       std::move(reply), [](const Json& response) { return response["user_info"]["nickname"].text(); });
}

void RovidoNetwork::findPassword(const std::string& email, Reply<> reply) {
  call({"findPassword", {{"email", email}}}, std::move(reply));
}

// Success ends the old token, so the answer must carry a new one, which goes to the caller. The
// reload is an `after` step so that the caller has the new token first; a request still sent with
// the old one would be refused.
void RovidoNetwork::changePassword(const std::string& current, const std::string& next,
                                   const std::string& repeated, Reply<PasswordChange> reply) {
  call({.method = "changePassword",
        .fields = {{"origin_pass", current}, {"new_pass", next}, {"re_pass", repeated}},
        .after = reloadMypage(),
        .isComplete = carriesToken,
        .token = Call::Token::replaced},
       std::move(reply), readPasswordChange);
}

// Marks the token as ended on success, with no replacement to wait for, so later answers to
// requests that used it get none of the client's own work. The same holds for leave.
void RovidoNetwork::logOut(Reply<> reply) {
  call({.method = "logOut", .token = Call::Token::ended}, std::move(reply));
}

void RovidoNetwork::leave(Reply<> reply) {
  call({.method = "leave", .token = Call::Token::ended}, std::move(reply));
}

void RovidoNetwork::setLanguage(Reply<> reply) { call({"setLanguage"}, std::move(reply)); }

}  // namespace rovido
