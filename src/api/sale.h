// A sale: one order of something on sale, from the rows that the user picked to the ticket. The server alone
// moves it from state to state; the app reads it, passes it on and never changes it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "api/answer_list.h"
#include "base/json.h"
#include "base/time.h"

namespace rovido {

// One order row: a combination of options and how many of it.
struct SaleItem {
  static SaleItem read(const Json& json);
  Json toJson() const;

  std::vector<int> selected_index;  // the position, from 1, chosen at each level
  std::string str_main_option;
  std::string str_sub_option;  // for three levels: the second name, ", " and the third
  int count = 1;               // 1 to 99
  double price = 0;            // of one; 0 when the server's is no number
};

// An order row of the older panel, which knows its options by their names only.
struct NamedSaleItem {
  Json toJson() const;

  std::string main;
  std::string sub;
  double price = 0;  // of one
  int count = 1;     // 1 to 99
};

// What the seller needs before an order: the booking form fills it in, the sale carries it back.
struct NecessaryInfo {
  static NecessaryInfo read(const Json& json);
  Json toJson() const;

  // All four leader fields are there.
  bool hasLeader() const { return leader_name && leader_date_of_birth && leader_tel && num_of_people; }

  std::optional<Date> check_in_date;   // the planned day of use, for a lodging the check-in
  std::optional<Date> check_out_date;  // lodgings only, and always after the check-in
  std::optional<std::string> leader_name;
  std::optional<std::string> leader_date_of_birth;  // as typed
  std::optional<std::string> leader_tel;
  std::optional<std::string> num_of_people;  // as typed, not a number
  std::string other_request;
};

enum class PayType { none, card, trans, vbank };
std::string_view payTypeCode(PayType type);  // "" for none

// The payment request that checkout builds.
struct BillInfo {
  Json toJson() const;

  std::string question;
  std::string custom_name;
  std::string custom_tel;
  PayType pay_type = PayType::card;
};

struct SaleInfo {
  // A virtual account's details, each only when the server gave it.
  struct PgInfo {
    std::optional<std::string> vbank_name;
    std::optional<std::string> vbank_num;
  };
  // The content sold, in short.
  struct Content {
    Id id;
    std::string title;
    std::string image_thumbnail;
    std::string image_circle_thumbnail;
  };

  static SaleInfo read(const Json& json);

  Id id;
  Id content_id;
  bool is_pre = false;     // "Y": bought at once; "N": a booking request, paid once the seller allows
  std::string sale_state;  // a code such as "1.5"; see sale_state.h
  std::string state_name;
  std::string pay_remain_string;
  PayType pay_type = PayType::none;
  std::string pay_type_name;
  std::optional<PgInfo> pg_info;
  FirstThousand<SaleItem> sale_info;
  double total_price = 0;  // 0 when the server's is no number
  std::optional<NecessaryInfo> necessary_info;
  std::optional<std::string> custom_name;  // an empty one differs from none
  std::optional<std::string> custom_tel;
  std::string questions;
  std::string comment_manager;
  FirstThousand<std::string> attached_image;
  Content content_info;
  std::string update_date;  // sorts as text
};

}  // namespace rovido
