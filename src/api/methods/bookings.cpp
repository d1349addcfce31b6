// Bookings and payment.
#include "api/methods/readers.h"

namespace rovido {

void RovidoNetwork::order(const Id& content_id, const std::vector<SaleItem>& sale_data, bool is_pre,
                          const std::optional<NecessaryInfo>& necessary_info, Reply<SaleInfo> reply) {
  std::vector<Json> rows;
  for (const SaleItem& row : sale_data) rows.push_back(row.toJson());
  call({"order",
        {{"is_pre", is_pre},
         {"content_id", content_id},
         {"necessary_info", necessary_info ? necessary_info->toJson() : Json::object({})},
         {"sale_data", Json::array(rows)}}},
       std::move(reply), recordAt<SaleInfo>("sale_info"));
}

void RovidoNetwork::order(const Id& content_id, const std::vector<NamedSaleItem>& sale_data, bool is_pre,
                          const std::string& necessary_info, Reply<SaleInfo> reply) {
  std::vector<Json> rows;
  for (const NamedSaleItem& row : sale_data) rows.push_back(row.toJson());
  call({"order",
        {{"is_pre", is_pre},
         {"content_id", content_id},
         {"necessary_info", Json(necessary_info)},
         {"sale_data", Json::array(rows)}}},
       std::move(reply), recordAt<SaleInfo>("sale_info"));
}

void RovidoNetwork::bill(const Id& sale_id, const BillInfo& bill_info, Reply<SaleInfo> reply) {
  call({"bill", {{"sale_id", sale_id}, {"bill_info", bill_info.toJson()}}}, std::move(reply),
       recordAt<SaleInfo>("sale_info"));
}

void RovidoNetwork::billValidAndUpdate(const Id& sale_id, const std::optional<std::string>& imp_uid,
                                       Reply<SaleInfo> reply) {
  call({"billValidAndUpdate", {{"sale_id", sale_id}, {"imp_uid", imp_uid}}}, std::move(reply),
       recordAt<SaleInfo>("sale_info"));
}

void RovidoNetwork::getSaleList(int lastIndex, Reply<FirstThousand<SaleInfo>> reply) {
  call({"getSaleList", {{"lastIndex", lastIndex}}}, std::move(reply), listAt<SaleInfo>("sale_info"));
}

void RovidoNetwork::getSaleDetail(const Id& sale_id, Reply<SaleInfo> reply) {
  call({"getSaleDetail", {{"sale_id", sale_id}}}, std::move(reply), recordAt<SaleInfo>("sale_info"));
}

void RovidoNetwork::sendVoucher(const Id& sale_id, const std::string& email, Reply<bool> reply) {
  call({"sendVoucher", {{"sale_id", sale_id}, {"recept_email", email}}}, std::move(reply),
       flagAt("is_success"));
}

}  // namespace rovido
