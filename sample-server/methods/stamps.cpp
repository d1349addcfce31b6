// A stamp tour's detail, starting a run of it, the gift that a run earns, and the user's runs.
#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

// The caller's run that the field names, of that tour when one is given.
Run& ownRun(Call& call, std::string_view field, const Item* tour = nullptr) {
  Run* run = call.store.run(call[field]);
  if (run && run->user == call.userId() && (!tour || run->tour == tour->id)) return *run;
  throw Refusal{
      "찾을 수 없는 스탬프 투어 기록입니다.|This run of the tour could not be found.|"
      "スタンプツアーの記録が見つかりません。|找不到该集章记录。"};
}

const Json& giftOf(const std::string& id) {
  const Json& gifts = catalogue().section("gifts");
  if (gifts.contains(id)) return gifts[id];
  throw Refusal{
      "찾을 수 없는 선물입니다.|This gift could not be found.|ギフトが見つかりません。|找不到该礼品。"};
}

// Without a run named, the record tells of the user's latest run, which is the current one if there is one.
Json getStampDetail(Call& call) {
  const Item& tour = call.item("stamp", "stamp_id");
  if (call["history_id"].empty()) return {{"stamp_info", recordOf(call, tour)}};
  return {{"stamp_info", recordOf(call, tour, ownRun(call, "history_id", &tour))}};
}

Json beganStamp(Call& call) {
  const Item& tour = call.item("stamp", "stamp_id");
  if (const auto why = whyNotStart(call.store, call.user->id, tour)) throw Refusal{std::string(*why)};
  call.store.runs.insert(call.store.runs.begin(),
                         {.id = call.store.newId("run"), .user = call.user->id, .tour = tour.id});
  call.store.save();
  return Json::object();
}

Json getGiftInfo(Call& call) { return {{"gift_info", expand(call, giftOf(call["gift_id"]))}}; }

// The gift is that of the tier that the run has reached; one gift a run.
Json receiveGift(Call& call) {
  Run& run = ownRun(call, "stamp_history_id");
  const Item* tour = catalogue().find("stamp", run.tour);
  const GiftTier* tier = tour ? reachedTier(*tour, run.stamped.size()) : nullptr;
  if (!tier || !run.gift.empty()) {
    throw Refusal{
        "신청할 수 있는 선물이 없습니다.|There is no gift to ask for.|"
        "申し込めるギフトがありません。|没有可申请的礼品。"};
  }
  const Json& gift = giftOf(tier->gift);
  const bool isDelivered = gift.value("is_field_receive", Json()) == false;
  std::string name = trimmed(call["user_name"]);
  std::string phone = trimmed(call["user_phone"]);
  if (isDelivered && name.empty()) {
    throw Refusal{
        "받는 분의 이름을 입력해 주세요.|Please give the name of the receiver.|"
        "受取人のお名前を入力してください。|请输入收件人姓名。"};
  }
  if (isDelivered && phone.empty()) {
    throw Refusal{
        "받는 분의 전화번호를 입력해 주세요.|Please give the receiver's phone number.|"
        "受取人の電話番号を入力してください。|请输入收件人电话。"};
  }
  run.gift = tier->gift;
  run.receiver = std::move(name);
  run.phone = std::move(phone);
  call.store.save();
  return Json::object();
}

// The caller's runs, newest first, of tours that the catalogue still has.
std::vector<const Run*> runsOf(const Call& call, bool completed) {
  std::vector<const Run*> runs = allBy(call.store.runs, &Run::user, call.userId());
  std::erase_if(runs, [completed](const Run* run) {
    return !catalogue().find("stamp", run->tour) || isComplete(*run) != completed;
  });
  return runs;
}

Json getStampHistory(Call& call) {
  return {{"history_info", {{"ing", runsOf(call, false).size()}, {"end", runsOf(call, true).size()}}}};
}

// A run as its card reads it: the tour as it stands in that run, under the run's id.
Json getStampHistoryList(Call& call) {
  const std::string& completed = call["is_complete"];
  if (completed != "Y" && completed != "N") throw Refusal{"is_complete is neither Y nor N"};
  Json list = Json::array();
  for (const Run* run : slice(runsOf(call, completed == "Y"), call.count("lastIndex"), pageSize)) {
    const Item& tour = *catalogue().find("stamp", run->tour);
    Json& record = list.emplace_back(recordOf(call, tour, *run));
    record["id"] = run->id;
    record["stamp_id"] = tour.id;
  }
  return {{"stamp_history_info", list}};
}

}  // namespace

Methods stampMethods() {
  return {{"getStampDetail", Access::visitor, getStampDetail},
          {"beganStamp", Access::member, beganStamp},
          {"getGiftInfo", Access::visitor, getGiftInfo},
          {"receiveGift", Access::member, receiveGift},
          {"getStampHistory", Access::user, getStampHistory},
          {"getStampHistoryList", Access::user, getStampHistoryList}};
}

}  // namespace rovido::sample
