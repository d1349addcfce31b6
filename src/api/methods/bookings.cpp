// Bookings and payment.
#include "api/methods/readers.h"

namespace rovido {

void RovidoNetwork::order(const Id& content_id, const Json& sale_data, bool is_pre,
                          const Json& necessary_info, Reply<UnreadAnswer> reply) {
  call({"order",
        {{"is_pre", is_pre},
         {"content_id", content_id},
         {"necessary_info", necessary_info},
         {"sale_data", sale_data}}},
       std::move(reply), unread);
}

void RovidoNetwork::bill(const Id& sale_id, const Json& bill_info, Reply<UnreadAnswer> reply) {
  call({"bill", {{"sale_id", sale_id}, {"bill_info", bill_info}}}, std::move(reply), unread);
}

void RovidoNetwork::billValidAndUpdate(const Id& sale_id, const std::string& imp_uid,
                                       Reply<UnreadAnswer> reply) {
  call({"billValidAndUpdate", {{"sale_id", sale_id}, {"imp_uid", imp_uid}}}, std::move(reply), unread);
}

void RovidoNetwork::getSaleList(int lastIndex, Reply<UnreadAnswer> reply) {
  call({"getSaleList", {{"lastIndex", lastIndex}}}, std::move(reply), unread);
}

void RovidoNetwork::getSaleDetail(const Id& sale_id, Reply<SaleInfo> reply) {
  call({"getSaleDetail", {{"sale_id", sale_id}}}, std::move(reply), recordAt<SaleInfo>("sale_info"));
}

void RovidoNetwork::sendVoucher(const Id& sale_id, const std::string& email, Reply<UnreadAnswer> reply) {
  call({"sendVoucher", {{"sale_id", sale_id}, {"recept_email", email}}}, std::move(reply), unread);
}

}  // namespace rovido
