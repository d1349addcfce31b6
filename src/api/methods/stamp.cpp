// The user's runs of stamp tours, and their gifts.
#include "api/methods/readers.h"

namespace rovido {

void RovidoNetwork::getStampHistory(Reply<StampHistoryCounts> reply) {
  call({"getStampHistory"}, std::move(reply), recordAt<StampHistoryCounts>("history_info"));
}

void RovidoNetwork::getStampHistoryList(int lastIndex, bool is_complete,
                                        Reply<FirstThousand<StampHistoryInfo>> reply) {
  call({"getStampHistoryList", {{"lastIndex", lastIndex}, {"is_complete", is_complete}}}, std::move(reply),
       listAt<StampHistoryInfo>("stamp_history_info"));
}

void RovidoNetwork::beganStamp(const Id& stamp_id, Reply<> reply) {
  call({"beganStamp", {{"stamp_id", stamp_id}}}, std::move(reply));
}

void RovidoNetwork::getGiftInfo(const Id& gift_id, Reply<GiftInfo> reply) {
  call({"getGiftInfo", {{"gift_id", gift_id}}}, std::move(reply), recordAt<GiftInfo>("gift_info"));
}

void RovidoNetwork::receiveGift(const Id& stamp_history_id, const std::string& name, const std::string& phone,
                                Reply<> reply) {
  call({"receiveGift", {{"stamp_history_id", stamp_history_id}, {"user_name", name}, {"user_phone", phone}}},
       std::move(reply));
}

}  // namespace rovido
