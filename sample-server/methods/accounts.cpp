// Guests and members: signing up, in and out, nicknames and passwords.
#include "sample-server/methods/methods.h"
#include "sample-server/secrets.h"

namespace rovido::sample {
namespace {

constexpr std::size_t shortestPassword = 6;
constexpr std::size_t longestNickname = 20;

// The token is passed in because the user's record holds only digests, from which it could not be
// had again. The language of the request stands in until the user has set one.
Json identityOf(const Call& call, const User& user, const std::string& token) {
  return {{"user_info",
           {{"id", user.id},
            {"user_id", user.id},
            {"access_token", token},
            {"nickname", user.nickname},
            {"user_type", user.type},
            {"settingLanguage", user.language.empty() ? keyOf(call.language) : user.language}}}};
}

// Adds a digest beside the earlier ones, so the user's other devices stay signed in. Its save also
// stores what the caller has changed in the user before.
Json signInAs(Call& call, User& user) {
  const std::string token = newToken();
  user.tokenDigests.push_back(digestOf(token));
  call.store.save();
  return identityOf(call, user, token);
}

// Does not save; that is left to signInAs or welcome, which the callers end with.
User& newGuest(Store& store) { return store.users.emplace_back(User{.id = store.newId("user")}); }

// A guest who has just joined goes on with the same token, so that no request under way is refused.
Json welcome(Call& call, User& user) {
  // They are the same when newMember has just turned the calling guest into a member, or when a
  // social log-in finds the account that is calling already.
  if (&user != call.user) return signInAs(call, user);
  call.store.save();
  return identityOf(call, user, call["tokken"]);
}

// A guest who joins keeps the check-ins made so far.
User& newMember(Call& call, std::string type) {
  // A member who signs up again gets a separate account: with call.user cleared, a new user is
  // made here and welcome hands out a new token.
  if (call.user && call.user->isMember()) call.user = nullptr;
  User& user = call.user ? *call.user : newGuest(call.store);
  user.type = std::move(type);
  return user;
}

std::string emailOf(const Call& call) { return lowerCase(trimmed(call["email"])); }

User* userByEmail(Call& call) { return findBy(call.store.users, &User::email, emailOf(call)); }

bool looksLikeEmail(std::string_view email) {
  const auto halves = split(email, "@");
  return halves.size() == 2 && !halves[0].empty() && halves[1].find('.') != std::string_view::npos &&
         email.find_first_of(" \t\r\n") == std::string_view::npos;
}

// Throws for a short password, so it has to be called before anything in the store is changed.
std::string hashNewPassword(const std::string& password) {
  if (countLetters(password) >= shortestPassword) return hashPassword(password);
  throw Refusal{
      "비밀번호는 6자 이상이어야 합니다.|A password needs at least 6 characters.|"
      "パスワードは6文字以上にしてください。|密码至少需要6个字符。"};
}

Json signupGuest(Call& call) { return signInAs(call, newGuest(call.store)); }

// Makes no new token: the caller goes on with the one it sent.
Json login(Call& call) {
  Json answer = identityOf(call, *call.user, call["tokken"]);
  answer["analysis_info"] = call.user->tendency;
  return answer;
}

Json signin(Call& call) {
  User* user = userByEmail(call);
  if (user && matchesPassword(user->passwordHash, call["pass"])) return signInAs(call, *user);
  throw Refusal{
      "이메일 또는 비밀번호가 맞지 않습니다.|The e-mail address or the password is wrong.|"
      "メールアドレスまたはパスワードが違います。|邮箱或密码不正确。"};
}

Json signup(Call& call) {
  if (!looksLikeEmail(emailOf(call))) {
    throw Refusal{
        "이메일 주소를 확인해 주세요.|That is not an e-mail "
        "address.|メールアドレスを確認してください。|请检查邮箱地址。"};
  }
  if (userByEmail(call)) {
    throw Refusal{
        "이미 가입된 이메일입니다.|This e-mail address already has an account.|"
        "このメールアドレスは登録済みです。|该邮箱已注册。"};
  }
  // Hashed before newMember, which already alters the store: a refused password then leaves the
  // guest a guest.
  std::string hash = hashNewPassword(call["pass"]);
  User& user = newMember(call, "email");
  user.email = emailOf(call);
  user.passwordHash = std::move(hash);
  return welcome(call, user);
}

// There is no social service here to vouch for the token. So the profile's address is never used, and a
// social log-in cannot reach an account that has a password.
Json facebookLogin(Call& call) {
  // Malformed text gives a discarded value, in which no key is found, so both fields read as empty
  // and the log-in is refused.
  const Json profile = Json::parse(call["facebook_data"], nullptr, false);
  // Takes an id as a string or as a number, and 123 and "123" become the same text, so either form
  // finds the same account.
  const auto field = [&profile](const char* key) -> std::string {
    if (!profile.contains(key)) return "";
    return profile[key].is_string()   ? profile[key].get<std::string>()
           : profile[key].is_number() ? profile[key].dump()
                                      : "";
  };
  if (field("facebook_id").empty() || field("facebook_token").empty()) {
    throw Refusal{
        "소셜 로그인에 실패했습니다.|The social log-in "
        "failed.|ソーシャルログインに失敗しました。|社交账号登录失败。"};
  }
  // A known id leads to its own account, even when a guest is calling. Otherwise the calling
  // guest, or a new user, becomes the member.
  User* known = findBy(call.store.users, &User::socialId, field("facebook_id"));
  User& user = known ? *known : newMember(call, "facebook");
  user.socialId = field("facebook_id");
  return welcome(call, user);
}

Json setNickName(Call& call) {
  const std::string nickname = trimmed(call["nickname_info"]);
  // The app reads the text "false" as no nickname at all.
  if (nickname.empty() || nickname == "false" || countLetters(nickname) > longestNickname) {
    throw Refusal{
        "20자 이내의 다른 닉네임을 입력해 주세요.|Please choose another nickname, of up to 20 characters.|"
        "20文字以内の別のニックネームを入力してください。|请输入20个字符以内的其他昵称。"};
  }
  // Leaves the caller out, so that members can change the case of their own nickname, from "Coco"
  // to "coco".
  const auto isRival = [&](const User& other) {
    return &other != call.user && lowerCase(other.nickname) == lowerCase(nickname);
  };
  if (std::ranges::any_of(call.store.users, isRival)) {
    throw Refusal{
        "이미 사용 중인 닉네임입니다.|This nickname is "
        "taken.|このニックネームは使用されています。|该昵称已被使用。"};
  }
  call.user->nickname = nickname;
  call.store.save();
  return identityOf(call, *call.user, call["tokken"]);
}

// Sends no mail: nothing leaves the machine.
Json findPassword(Call& call) {
  if (userByEmail(call)) return Json::object();
  throw Refusal{
      "가입되지 않은 이메일입니다.|No account has this e-mail address.|"
      "このメールアドレスは登録されていません。|该邮箱尚未注册。"};
}

Json changePassword(Call& call) {
  if (!matchesPassword(call.user->passwordHash, call["origin_pass"])) {
    throw Refusal{
        "현재 비밀번호가 맞지 않습니다.|The current password is "
        "wrong.|現在のパスワードが違います。|当前密码不正确。"};
  }
  if (call["new_pass"] != call["re_pass"]) {
    throw Refusal{
        "새 비밀번호가 서로 다릅니다.|The new passwords "
        "differ.|新しいパスワードが一致しません。|两次输入的新密码不一致。"};
  }
  // A password that is too short throws here, while the old hash and the tokens are still in
  // place.
  call.user->passwordHash = hashNewPassword(call["new_pass"]);
  // Signs out every device, the calling one included. signInAs then adds the one token that is
  // valid and saves it together with the new hash.
  call.user->tokenDigests.clear();
  call.message = call.say(
      "비밀번호를 변경했습니다.|Your password has been changed.|パスワードを変更しました。|密码已修改。");
  return signInAs(call, *call.user);
}

Json setLanguage(Call& call) {
  // From now on identityOf reports this language, whatever language a later request comes in.
  call.user->language = keyOf(call.language);
  call.store.save();
  return Json::object();
}

Json logOut(Call& call) {
  // Drops the digest of this request's token alone; the user's other devices stay signed in.
  std::erase(call.user->tokenDigests, digestOf(call["tokken"]));
  call.store.save();
  return Json::object();
}

Json leave(Call& call) {
  // The user is gone after this, so call.user must not be used again.
  call.store.removeUser(call.user->id);
  call.store.save();
  return Json::object();
}

}  // namespace

Methods accountMethods() {
  return {{"signupGuest", Access::open, signupGuest},
          {"login", Access::user, login},
          {"signin", Access::open, signin},
          {"signup", Access::open, signup},
          {"facebookLogin", Access::open, facebookLogin},
          {"setNickName", Access::member, setNickName},
          {"findPassword", Access::open, findPassword},
          {"changePassword", Access::member, changePassword},
          {"setLanguage", Access::user, setLanguage},
          {"logOut", Access::user, logOut},
          {"leave", Access::member, leave}};
}

}  // namespace rovido::sample
