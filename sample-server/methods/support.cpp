// The service's side of the settings: push kinds, notices, questions, the contact inbox and notifications.
#include "messages/messages.h"
#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

constexpr std::size_t shortestContact = 10;
constexpr auto serviceId = "admin";
constexpr auto serviceName = "Rovido";
// What tells the app that a notification has no text of the language pack, only its own.
constexpr auto noMessageKey = "no_message_key";

const Json& pushKinds() { return catalogue().section("pushKinds"); }
const Json& serviceNotices() { return catalogue().section("serviceNotices"); }

const Json* pushKind(std::string_view id) {
  const auto found =
      std::ranges::find_if(pushKinds(), [id](const Json& kind) { return kind.at("id") == id; });
  return found == pushKinds().end() ? nullptr : &*found;
}

Json getPushList(Call& call) {
  Json list = Json::array();
  for (const Json& kind : pushKinds()) {
    list.push_back({{"id", kind.at("id")},
                    {"title", kind.at("title")},
                    {"is_state", !contains(call.user->pushesOff, kind.at("id").get<std::string>())}});
  }
  return {{"push_info", list}};
}

// The state comes as "Y" (on) or "N" (off); the answer is the kind's state after the change.
Json setPushNegative(Call& call) {
  const std::string& state = call["state"];
  if (!pushKind(call["push_id"]) || (state != "Y" && state != "N")) {
    throw Refusal{
        "알 수 없는 알림 종류입니다.|There is no such kind of notification.|その種類の通知はありません。|"
        "没有这种通知。"};
  }
  Ids& off = call.user->pushesOff;
  std::erase(off, call["push_id"]);
  if (state == "N") off.push_back(call["push_id"]);
  call.store.save();
  return {{"result", state == "Y"}};
}

// The latest sale of the caller, which a notice about "your order" names; none for one who has bought
// nothing.
std::string ownLatestSale(const Call& call) {
  const auto own = allBy(call.store.sales, &Sale::user, call.userId());
  if (own.empty()) return "";
  return (*std::ranges::max_element(own, {}, &Sale::time))->id;
}

// `link` is the catalogue's pair of element type and id, or what it writes for none: "" or false.
Json noticeOf(const Call& call, const Json& notice) {
  Json images = Json::array();
  const std::string photos = notice.value("photos", "");
  for (const std::string_view photo : split(photos, " ")) {
    if (!photo.empty()) images.push_back(expand(call, "@" + std::string(photo)));
  }
  const std::string& id = notice.at("id").get_ref<const std::string&>();
  Json record{{"id", id},
              {"title", call.say(notice.at("title").get<std::string>())},
              {"update_date", dateOf(call.now + notice.at("time").get<std::time_t>() * 3600)},
              {"is_read", contains(call.user->noticesRead, id)},
              {"image", std::move(images)},
              {"content", call.say(notice.at("text").get<std::string>())},
              {"link", notice.at("link")},
              {"link_type", ""}};
  if (notice.at("link").is_array()) {
    std::string target = notice["link"].at(1);
    if (target == "@ownSale") target = ownLatestSale(call);
    record["link"] = target;
    if (!target.empty()) record["link_type"] = notice["link"].at(0);
  }
  return record;
}

Json getNoticeList(Call& call) {
  Json list = Json::array();
  for (const Json& notice : serviceNotices()) list.push_back(noticeOf(call, notice));
  return {{"notice_info", list}};
}

// Only seen: there is no one to read the figure.
Json viewNotice(Call&) { return Json::object(); }

Json noticeRead(Call& call) {
  const auto isNamed = [&call](const Json& notice) { return notice.at("id") == call["notice_id"]; };
  if (std::ranges::none_of(serviceNotices(), isNamed)) {
    throw Refusal{
        "찾을 수 없는 공지입니다.|This notice could not be found.|お知らせが見つかりません。|找不到该公告。"};
  }
  if (!contains(call.user->noticesRead, call["notice_id"]))
    call.user->noticesRead.push_back(call["notice_id"]);
  call.store.save();
  return Json::object();
}

Json getFaqList(Call& call) {
  Json list = Json::array();
  for (const Json& question : catalogue().section("faq")) {
    list.push_back({{"title", call.say(question.at("title").get<std::string>())},
                    {"content", call.say(question.at("content").get<std::string>())}});
  }
  return {{"faq_info", list}};
}

// As the form counts them: a line break, which travels as CR LF, is one character.
std::size_t contactLength(std::string_view text) {
  std::string joined(trimmed(text));
  for (std::size_t at = joined.find("\r\n"); at != std::string::npos; at = joined.find("\r\n", at)) {
    joined.erase(at, 1);
  }
  return countLetters(joined);
}

// One address, so that the answer goes to one person: no line break, which would add a header to a mail, and
// no comma, semicolon or blank between two addresses.
bool isOneAddress(std::string_view email) {
  return email.find_first_of("\r\n") == std::string_view::npos &&
         trimmed(email).find_first_of(",; \t") == std::string::npos;
}

// Kept for whoever answers; nothing is mailed.
Json submitContact(Call& call) {
  if (trimmed(call["email"]).empty()) {
    throw Refusal{
        "답변 받을 이메일을 입력해 주세요.|Please give an e-mail address for the answer.|"
        "返信先のメールアドレスを入力してください。|请输入接收回复的邮箱。"};
  }
  if (!isOneAddress(call["email"])) {
    throw Refusal{
        "이메일 주소는 하나만 입력해 주세요.|Please give one e-mail address, on one line.|"
        "メールアドレスは一つだけ入力してください。|请只输入一个邮箱地址。"};
  }
  if (contactLength(call["content"]) < shortestContact) {
    throw Refusal{
        "내용을 10자 이상 입력해 주세요.|Please write at least 10 characters.|"
        "内容を10文字以上入力してください。|请输入至少10个字符。"};
  }
  if (call["title"].empty()) {
    throw Refusal{"제목을 입력해 주세요.|Please give it a title.|件名を入力してください。|请输入标题。"};
  }
  call.store.contacts.insert(call.store.contacts.begin(), {.id = call.store.newId("contact"),
                                                           .user = call.user->id,
                                                           .title = call["title"],
                                                           .content = call["content"],
                                                           .email = trimmed(call["email"]),
                                                           .time = call.now});
  call.store.save();
  return Json::object();
}

const Json& languagePack() {
  static const Json pack = [] {
    Json all = Json::object();
    for (const std::string_view file : messageFiles()) all.update(Json::parse(file));
    return all;
  }();
  return pack;
}

std::string_view messageKeyOf(AlramKind kind) {
  switch (kind) {
    case AlramKind::follow: return "alram_follow";
    case AlramKind::like: return "alram_like";
    case AlramKind::comment: return "alram_comment";
    case AlramKind::sale: return "alram_sale";
    case AlramKind::news: break;
  }
  return noMessageKey;
}

// The text of the key in the caller's language, with the sender's name in it: what a phone shows that lacks
// the key.
std::string fallbackText(const Call& call, std::string_view key, const std::string& nickname) {
  std::string text = languagePack().at(std::string(key)).at(keyOf(call.language));
  constexpr std::string_view mark = "{val1}";
  if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), nickname);
  return text;
}

Json alramOf(const Call& call, const Alram& alram) {
  const bool isService = alram.from == serviceId;
  const User* sender = isService ? nullptr : call.store.user(alram.from);
  const std::string nickname = isService ? serviceName : sender ? sender->nickname : "";
  const std::string_view key = messageKeyOf(alram.kind);
  Json record{{"id", alram.id},
              {"is_read", alram.isRead},
              {"from_user_id", alram.from},
              {"from_user_nickname", nickname},
              {"message", key == noMessageKey ? call.say(alram.message) : fallbackText(call, key, nickname)},
              {"message_key", key},
              {"send_date", dateOf(alram.time)}};
  if (!alram.elementType.empty())
    record["data"] = {{"element_type", alram.elementType}, {"id", alram.target}};
  return record;
}

std::vector<const Alram*> alramsOf(const Store& store, const User& user) {
  return allBy(store.alrams, &Alram::user, user.id);
}

// A page of 6, as the other lists give, from the `lastIndex` rows that the phone shows already.
Json getAlramList(Call& call) {
  Json list = Json::array();
  for (const Alram* alram : slice(alramsOf(call.store, *call.user), call.count("lastIndex"), pageSize)) {
    list.push_back(alramOf(call, *alram));
  }
  return {{"alram_info", list}};
}

// Only seen: opening the list marks nothing read.
Json viewAlram(Call&) { return Json::object(); }

Json readAlram(Call& call) {
  Alram* alram = findBy(call.store.alrams, &Alram::id, call["alram_id"]);
  // One that went with its review or its sender has nothing left to mark, though a phone may still show it.
  if (!alram) return Json::object();
  if (alram->user != call.user->id) {
    throw Refusal{
        "찾을 수 없는 알림입니다.|This notification could not be "
        "found.|通知が見つかりません。|找不到该通知。"};
  }
  alram->isRead = true;
  call.store.save();
  return Json::object();
}

}  // namespace

std::size_t unreadAlrams(const Store& store, const User& user) {
  return std::ranges::count_if(alramsOf(store, user), [](const Alram* alram) { return !alram->isRead; });
}

std::size_t unreadNotices(const User& user) {
  return std::ranges::count_if(serviceNotices(), [&user](const Json& notice) {
    return !contains(user.noticesRead, notice.at("id").get<std::string>());
  });
}

void notify(Call& call, const std::string& user, AlramKind kind, std::string elementType,
            std::string target) {
  if (user == call.user->id) return;
  call.store.notify({.user = user,
                     .from = call.user->id,
                     .kind = kind,
                     .elementType = std::move(elementType),
                     .target = std::move(target),
                     .time = call.now});
}

Methods supportMethods() {
  return {{"getPushList", Access::user, getPushList},     {"setPushNegative", Access::user, setPushNegative},
          {"getNoticeList", Access::user, getNoticeList}, {"viewNotice", Access::user, viewNotice},
          {"noticeRead", Access::user, noticeRead},       {"getFaqList", Access::visitor, getFaqList},
          {"submitContact", Access::user, submitContact}, {"getAlramList", Access::user, getAlramList},
          {"viewAlram", Access::user, viewAlram},         {"readAlram", Access::user, readAlram}};
}

}  // namespace rovido::sample
