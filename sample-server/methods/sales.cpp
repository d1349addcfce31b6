// Buying and booking: orders, bills and payments, and the sales that they make. The app only asks; every
// name, price and state of a sale is decided here.
#include <cmath>
#include <nlohmann/json.hpp>

#include "sample-server/methods/methods.h"
#include "sample-server/secrets.h"

namespace rovido::sample {
namespace {

// Also the length to which namesOf pads its names, so that it can read all three without checking.
constexpr std::size_t deepestLevel = 3;
constexpr int mostOfOne = 99;

const Json& texts() { return catalogue().section("saleTexts"); }

// The options of a content's terms; none when they are not a list.
const Json& treeOf(const Json& terms) {
  // Static because a reference is returned. The other result points into `terms`, which must
  // therefore outlive it.
  static const Json none = Json::array();
  const auto found = terms.find("sale_option");
  return found != terms.end() && found->is_array() ? *found : none;
}

// Only the boolean true offers a node.
bool isOffered(const Json& node) {
  const auto state = node.find("state");
  return state != node.end() && state->is_boolean() && state->get<bool>();
}

// The nodes under this one, when it has any.
const Json* below(const Json& node) {
  // An empty list counts as no nodes, so such a node ends a combination.
  const auto found = node.find("sub_option");
  return found != node.end() && found->is_array() && !found->empty() ? &*found : nullptr;
}

// A number or a numeric text; nothing for anything else. An absent price adds nothing.
std::optional<long> priceOf(const Json& node) {
  const auto price = node.find("price");
  // Null counts as absent, so the price is 0.
  if (price == node.end() || price->is_null()) return 0;
  if (price->is_number_integer()) return price->get<long>();
  // Rounds to a whole amount, halves away from zero: 12.5 becomes 13.
  if (price->is_number()) return std::lround(price->get<double>());
  if (price->is_string()) return parseNumber<long>(trimmed(price->get<std::string>()));
  return std::nullopt;
}

// Marked noreturn because the callers go on to use pointers and optionals that are only valid when
// it was not called.
[[noreturn]] void refuseOption() {
  throw Refusal{
      "선택할 수 없는 옵션입니다.|That option is not offered.|選択できないオプションです。|无法选择该选项。"};
}

// The unit price of a combination of positions, from the main node down to one that ends it.
long priceOfPick(const Json& tree, const Json& positions) {
  // Between one and three positions, each counted from 1. With a first node of 10,000 and a second
  // one under it of 500, the positions [1, 2] give 10,500.
  if (!positions.is_array() || positions.empty() || positions.size() > deepestLevel) refuseOption();
  const Json* level = &tree;
  long price = 0;
  for (const Json& position : positions) {
    // The level is null when the last node had nothing below it, so one position too many is
    // refused.
    if (!level || !position.is_number_integer()) refuseOption();
    const auto index = position.get<long>();
    // Both ends matter: 0 would wrap round once 1 is taken off, and a position past the last node
    // would read beyond the list.
    if (index < 1 || index > static_cast<long>(level->size())) refuseOption();
    const Json& node = (*level)[static_cast<std::size_t>(index - 1)];
    // The price is read only from an object; a price that cannot be read refuses the option
    // instead of counting as free.
    const auto nodePrice = node.is_object() ? priceOf(node) : std::nullopt;
    if (!node.is_object() || !isOffered(node) || !nodePrice) refuseOption();
    price += *nodePrice;
    level = below(node);
  }
  // A node of the third level ends every combination.
  if (level && positions.size() < deepestLevel) refuseOption();
  return price;
}

std::string stateText(const Sale& sale) {
  // The same state code can mean different things for the two kinds of sale, so each has its own
  // table. A state without a text gives an empty one.
  const Json& states = texts().at("states").at(sale.isPre ? "Y" : "N");
  return states.contains(sale.state) ? states[sale.state].get<std::string>() : "";
}

// Rule by rule as the app reads them: what can be paid now, and what still waits for money.
bool isPaymentDue(const Sale& sale) { return isPayable(sale) || sale.state == (sale.isPre ? "1.5" : "3.5"); }

// Such as "₩70,000 to pay", while money is still to come.
std::string remainText(const Query& query, const Sale& sale) {
  if (!isPaymentDue(sale)) return "";
  const bool isDeposit = sale.state == "1.5" || sale.state == "3.5";
  // The language is chosen before the amount goes in, because only the first mark in the text is
  // replaced.
  std::string text = query.say(texts().at(isDeposit ? "toDeposit" : "toPay").get<std::string>());
  constexpr std::string_view mark = "{amount}";
  if (const auto at = text.find(mark); at != std::string::npos)
    text.replace(at, mark.size(), wonOf(sale.total));
  return text;
}

std::string payTypeText(const Query& query, const std::string& payType) {
  const Json& names = texts().at("payTypes");
  // A way to pay that the table does not know shows as nothing.
  return names.contains(payType) ? query.say(names[payType].get<std::string>()) : "";
}

// The names of a row's options in the caller's language: the main one, and the others as one text.
std::pair<std::string, std::string> namesOf(const Query& query, const Json& tree, const SaleRow& row) {
  std::vector<std::string> names;
  const Json* level = &tree;
  for (const int position : row.picked) {
    // Stops instead of refusing: the sale is already made, and the content's options may no longer
    // match its positions. The names found so far are still shown.
    if (!level || position < 1 || position > static_cast<int>(level->size())) break;
    const Json& node = (*level)[static_cast<std::size_t>(position - 1)];
    names.push_back(query.say(node.value("name", "")));
    level = below(node);
  }
  // Pads with empty names, so the reads of names[1] and names[2] below stay within the list.
  names.resize(deepestLevel);
  std::string sub = names[1];
  // Three positions named A, B and C give "A" and "B, C"; two give "A" and "B".
  if (row.picked.size() == deepestLevel) sub += ", " + names[2];
  return {names[0], sub};
}

// The older panel names its two levels, as the caller's language shows them; a third is never reached. The
// positions of the named nodes, and their price.
std::pair<std::vector<int>, long> pickOfNames(const Query& query, const Json& tree, const Json& row) {
  std::vector<int> positions;
  long price = 0;
  const Json* level = &tree;
  // Both levels are required. A main node with nothing below it leaves no level for "sub", and the
  // row is refused.
  for (const char* field : {"main", "sub"}) {
    const auto name = row.find(field);
    if (!level || name == row.end() || !name->is_string()) refuseOption();
    // Equal names are one row to the panel: the first that is offered.
    const auto node = std::ranges::find_if(*level, [&](const Json& node) {
      return node.is_object() && query.say(node.value("name", "")) == *name && isOffered(node);
    });
    const auto nodePrice = node != level->end() ? priceOf(*node) : std::nullopt;
    if (node == level->end() || !isOffered(*node) || !nodePrice) refuseOption();
    // From an iterator to a position counted from 1, so that a sale keeps the same kind of
    // positions as priceOfPick reads.
    positions.push_back(static_cast<int>(node - level->begin()) + 1);
    price += *nodePrice;
    level = below(*node);
  }
  return {positions, price};
}

// Returns the stored sale, so callers check everything before they write to it. Another user's
// sale is refused just as an unknown one is.
Sale& ownSale(Call& call) {
  Sale* sale = call.store.sale(call["sale_id"]);
  if (sale && sale->user == call.userId()) return *sale;
  throw Refusal{
      "찾을 수 없는 주문입니다.|This order could not be found.|注文が見つかりません。|找不到该订单。"};
}

Json answer(const Call& call, const Sale& sale) { return {{"sale_info", saleRecord(call, sale)}}; }

// A JSON text that must hold that type; refuses the call otherwise.
Json jsonText(const Call& call, std::string_view field, Json::value_t type) {
  // Text that cannot be parsed gives a value of the discarded type, which differs from the type
  // asked for and so meets the same refusal.
  Json value = Json::parse(call[field], nullptr, false);
  if (value.type() == type) return value;
  throw Refusal{
      "주문 내용을 읽을 수 없습니다.|The order could not be read.|注文内容を読み込めませんでした。|"
      "无法读取订单内容。"};
}

// Nothing when the field is absent, is no object, lacks a part, or names a day that does not
// exist.
std::optional<std::tm> dateIn(const Json& record, const char* field) {
  const auto date = record.find(field);
  if (date == record.end() || !date->is_object()) return std::nullopt;
  const auto part = [&date](const char* name) -> std::optional<int> {
    const auto found = date->find(name);
    if (found == date->end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int>();
  };
  const auto year = part("year"), month = part("month"), day = part("day");
  // tm counts its years from 1900, and the months below from 0.
  if (!year || !month || !day || *year < 1900 || *year > 9999) return std::nullopt;
  // Rejects 31 April and the like by going round the calendar and back.
  std::tm parts{.tm_mday = *day, .tm_mon = *month - 1, .tm_year = *year - 1900};
  std::tm normal = parts;
  // timegm turns 31 April into 1 May, and the day no longer matches. Month 13 becomes January of
  // the next year, and the month no longer matches. Midnight of a real day never gives -1, so that
  // value can only mean a failure.
  if (timegm(&normal) == -1 || normal.tm_mday != *day || normal.tm_mon != *month - 1) return std::nullopt;
  return parts;
}

// What the seller asked for, as it will be kept: the form's fields and no others.
std::string bookingOf(const Call& call, const Item& content) {
  // Always throws, which is why the dates can be dereferenced after the checks below.
  const auto refuse = [](const char* text) { throw Refusal{text}; };
  const Json record = Json::parse(call["necessary_info"], nullptr, false);
  // The older panel asks for one free text, which may be anything but empty, and which the seller reads.
  if (record.is_string()) return Json{{"other_request", record.get<std::string>()}}.dump();
  if (!record.is_object() || record.empty()) {
    refuse(
        "예약 정보를 입력해 주세요.|Please fill in the booking form.|予約情報を入力してください。|"
        "请填写预订信息。");
  }
  // A stay needs both dates; anything else needs only the day of the visit, which uses the
  // check-in field.
  const bool isStay = content.kind == Kind::accommodation;
  const auto checkIn = dateIn(record, "check_in_date");
  const auto checkOut = dateIn(record, "check_out_date");
  if (!checkIn) {
    refuse(isStay ? "체크인 날짜를 입력해 주세요.|Please give the check-in date.|"
                    "チェックイン日を入力してください。|请填写入住日期。"
                  : "이용 예정일을 입력해 주세요.|Please give the day of your visit.|"
                    "利用予定日を入力してください。|请填写预计使用日期。");
  }
  if (isStay && !checkOut) {
    refuse(
        "체크아웃 날짜를 입력해 주세요.|Please give the check-out date.|"
        "チェックアウト日を入力してください。|请填写退房日期。");
  }
  // timegm writes to its argument, so it gets copies.
  std::tm in = *checkIn;
  if (isStay) {
    std::tm out = *checkOut;
    // Equal dates are refused too: in on 3 May and out on 3 May fails, out on 4 May passes.
    if (timegm(&out) <= timegm(&in)) {
      refuse(
          "체크아웃은 체크인 다음 날 이후여야 합니다.|Check-out must come after check-in.|"
          "チェックアウトはチェックインの翌日以降にしてください。|退房日期须晚于入住日期。");
    }
  }
  // Starts a new record instead of passing on the one received, so unknown fields are dropped.
  Json kept{{"check_in_date", record["check_in_date"]}};
  if (isStay) kept["check_out_date"] = record["check_out_date"];
  // All four must be texts with more than blanks in them, the number of people included: the
  // number 2 is refused, the text "2" is kept.
  for (const char* field : {"leader_name", "leader_date_of_birth", "leader_tel", "num_of_people"}) {
    const auto text = record.find(field);
    if (text == record.end() || !text->is_string() || trimmed(text->get<std::string>()).empty()) {
      refuse(
          "대표 이용자 정보를 모두 입력해 주세요.|Please fill in everything about the leader.|"
          "代表者の情報をすべて入力してください。|请完整填写代表人信息。");
    }
    kept[field] = trimmed(text->get<std::string>());
  }
  const auto request = record.find("other_request");
  // The only optional field; when it is absent or not a text, an empty text is kept.
  kept["other_request"] = request != record.end() && request->is_string() ? request->get<std::string>() : "";
  // Kept as text; saleRecord parses it again.
  return kept.dump();
}

Json order(Call& call) {
  const Item* content = catalogue().find("content", call["content_id"]);
  // Empty terms mean that the content is not for sale.
  const Json terms = content ? termsOf(*content) : Json::object();
  if (!content || content->isWithdrawn || terms.empty()) {
    throw Refusal{"판매하지 않는 상품입니다.|This is not on sale.|販売していない商品です。|该商品未在售。"};
  }
  const std::string& kind = call["is_pre"];
  // Read in two steps, since a sale_type that is not a text would make a direct read as text
  // throw.
  const Json saleTypeField = terms.value("sale_type", Json());
  const std::string saleType = saleTypeField.is_string() ? saleTypeField.get<std::string>() : "";
  // Type "1" allows only buying at once, "2" only a booking request, and "3" both. Any other
  // `is_pre` is refused, with the text for bookings.
  const bool isAllowed = (kind == "Y" && (saleType == "1" || saleType == "3")) ||
                         (kind == "N" && (saleType == "2" || saleType == "3"));
  if (!isAllowed) {
    throw Refusal{kind == "Y" ? "바로 구매할 수 없는 상품입니다.|This cannot be bought at once.|"
                                "すぐに購入できない商品です。|该商品不能直接购买。"
                              : "예약 신청을 받지 않는 상품입니다.|This takes no booking requests.|"
                                "予約リクエストを受け付けていない商品です。|该商品不接受预订申请。"};
  }

  const Json rows = jsonText(call, "sale_data", Json::value_t::array);
  if (rows.empty())
    throw Refusal{"옵션을 선택해 주세요.|Please choose an option.|オプションを選んでください。|请选择选项。"};
  // A direct purchase starts at "1" and can be paid at once. A booking starts at "0" and has to
  // reach "2" first.
  Sale sale{.user = call.userId(),
            .content = content->id,
            .isPre = kind == "Y",
            .state = kind == "Y" ? "1" : "0",
            .time = call.now};
  for (const Json& row : rows) {
    // A row that is no object gets its end iterator, which the next test refuses together with a
    // missing count.
    const auto count = row.is_object() ? row.find("count") : row.end();
    if (count == row.end() || !count->is_number_integer() || count->get<long>() < 1 ||
        count->get<long>() > mostOfOne) {
      throw Refusal{
          "수량은 1개에서 99개까지입니다.|Each option takes 1 to "
          "99.|数量は1〜99までです。|数量须在1到99之间。"};
    }
    SaleRow kept{.count = count->get<int>()};
    // A row gives either positions or the names shown for them; both end as positions and a price
    // read from the terms. A price sent by the app is not looked at.
    if (row.contains("selected_index")) {
      kept.price = priceOfPick(treeOf(terms), row["selected_index"]);
      // Comes after priceOfPick, which has checked that this is a list of integers, so the
      // conversion does not throw.
      kept.picked = row["selected_index"].get<std::vector<int>>();
    } else {
      std::tie(kept.picked, kept.price) = pickOfNames(call, treeOf(terms), row);
    }
    // Two of 10,500 and one of 3,000 make 24,000.
    sale.total += kept.price * kept.count;
    sale.rows.push_back(std::move(kept));
  }
  // Only the boolean true asks for the booking form; a missing field does not.
  if (terms.value("is_needs", Json()) == Json(true)) sale.booking = bookingOf(call, *content);
  // Taken last, when nothing can refuse the order any more.
  sale.id = call.store.newSaleId();

  call.store.sales.insert(call.store.sales.begin(), std::move(sale));
  call.store.save();
  // `sale` has been moved from, so the answer reads the stored one.
  return answer(call, call.store.sales.front());
}

Json bill(Call& call) {
  Sale& sale = ownSale(call);
  // A bill can be sent again while nothing is paid; the later one replaces the buyer's details.
  if (!isPayable(sale) || !sale.payment.empty()) {
    throw Refusal{
        "지금은 결제할 수 없는 주문입니다.|This order cannot be paid now.|現在お支払いできない注文です。|"
        "该订单目前无法付款。"};
  }
  const Json request = jsonText(call, "bill_info", Json::value_t::object);
  // A field that is missing or not a text reads as empty, and the checks below deal with it.
  const auto text = [&request](const char* field) {
    const auto found = request.find(field);
    return found != request.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  const std::string payType = text("pay_type");
  if (!texts().at("payTypes").contains(payType)) {
    throw Refusal{
        "결제 방법을 선택해 주세요.|Please choose a way to "
        "pay.|お支払い方法を選んでください。|请选择付款方式。"};
  }
  if (trimmed(text("custom_name")).empty() || trimmed(text("custom_tel")).empty()) {
    throw Refusal{
        "구매자 이름과 전화번호를 입력해 주세요.|Please give the buyer's name and phone number.|"
        "購入者の名前と電話番号を入力してください。|请填写购买人姓名和电话。"};
  }
  // Nothing is written before this point, so a refused bill leaves the sale as it was.
  sale.payType = payType;
  sale.buyerName = trimmed(text("custom_name"));
  sale.buyerTel = trimmed(text("custom_tel"));
  sale.questions = text("question");
  sale.isBilled = true;
  // Payments offered for an earlier bill must not settle this one; billValidAndUpdate accepts only
  // ids still in the list.
  sale.offeredPayments.clear();
  // A booking that the buyer has begun to pay shows whom it is for.
  if (!sale.isPre && sale.state == "2") sale.state = "3";
  sale.time = call.now;
  call.store.save();
  return answer(call, sale);
}

Json billValidAndUpdate(Call& call) {
  Sale& sale = ownSale(call);
  // The id must be one that offerPayment gave to this very sale, and the sale must be billed and
  // unpaid.
  if (!awaitsPayment(sale) || !contains(sale.offeredPayments, call["imp_uid"])) {
    throw Refusal{
        "결제를 확인할 수 없습니다.|The payment could not be confirmed.|お支払いを確認できませんでした。|"
        "无法确认付款。"};
  }
  // Once set, both bill and this method refuse the sale, so it is paid only once.
  sale.payment = call["imp_uid"];
  sale.offeredPayments.clear();
  sale.isBilled = false;
  // With "vbank" the money is still to come, so the sale waits in "1.5" or "3.5". Any other way to
  // pay leads straight to "2" for a purchase and "4" for a booking.
  const bool isDeposit = sale.payType == "vbank";
  sale.state = sale.isPre ? (isDeposit ? "1.5" : "2") : (isDeposit ? "3.5" : "4");
  // Needs an id of at least six characters. One that ends in 123456 gives 562-123456-01.
  if (isDeposit) sale.account = "562-" + sale.id.substr(sale.id.size() - 6) + "-01";
  sale.time = call.now;
  call.store.save();
  return answer(call, sale);
}

// Newest change first, a page at a time, counted in sales.
Json getSaleList(Call& call) {
  std::vector<const Sale*> sales = allBy(call.store.sales, &Sale::user, call.userId());
  // Stable, so sales changed in the same second keep the store's order, where the newest order
  // comes first.
  std::ranges::stable_sort(sales, std::greater(), &Sale::time);
  Json list = Json::array();
  // `lastIndex` is the number of sales to skip, so the app sends how many it already has.
  for (const Sale* sale : slice(sales, call.count("lastIndex"), pageSize))
    list.push_back(saleRecord(call, *sale));
  return {{"sale_info", std::move(list)}};
}

Json getSaleDetail(Call& call) { return answer(call, ownSale(call)); }

// One @ between a name and a domain with a dot in it, and no blanks.
bool isPlausibleAddress(std::string_view address) {
  const std::string text = trimmed(address);
  const std::size_t at = text.find('@');
  if (at == std::string::npos || at == 0 || text.find('@', at + 1) != std::string::npos) return false;
  // A view into `text`, not into the argument, because the position was found in the trimmed copy.
  const std::string_view domain = std::string_view(text).substr(at + 1);
  const std::size_t dot = domain.find('.');
  // Looks at the first dot only: the domain "b.c" passes, while ".c" and "b." fail.
  return dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size() &&
         text.find_first_of(" \t\r\n") == std::string::npos;
}

// Sends no mail: says only whether it would have.
Json sendVoucher(Call& call) {
  const Sale& sale = ownSale(call);
  // All three must hold: state "4", at least one picture attached, and an address of the right
  // form.
  return {{"is_success",
           sale.state == "4" && !sale.pictures.empty() && isPlausibleAddress(call["recept_email"])}};
}

// The refund terms are the content's, which its detail shows to anyone.
Json getRefundPolicy(Call& call) {
  const Json terms = termsOf(call.item("content", "content_id"));
  // Content that is not for sale has empty terms and ends here as well.
  if (!terms.contains("refund_info")) {
    throw Refusal{"판매하지 않는 상품입니다.|This is not on sale.|販売していない商品です。|该商品未在售。"};
  }
  return {{"refund_info", call.say(terms["refund_info"].get<std::string>())}};
}

}  // namespace

// An empty object means not for sale: the price is not above zero, or the kind has no terms.
// Callers test for that.
Json termsOf(const Item& content) {
  const Json& all = catalogue().section("terms");
  if (content.price <= 0 || !all.contains(nameOf(content.kind))) return Json::object();
  // A copy, so the prices set below do not reach the catalogue's shared terms.
  Json terms = all[nameOf(content.kind)];
  // Must come before the update: a content with its own `sale_option` brings its own prices, which
  // this loop would otherwise overwrite. Only main options get the content's price; nodes below
  // them keep theirs as an addition.
  for (Json& option : terms["sale_option"]) option["price"] = content.price;
  // Replaces whole fields and does not merge inside them.
  if (content.fields) terms.update(*content.fields);
  return terms;
}

// A purchase can be paid only in "1", a booking in "2" or "3".
bool isPayable(const Sale& sale) {
  return sale.isPre ? sale.state == "1" : sale.state == "2" || sale.state == "3";
}

// Narrower than isPayable: the buyer must also have sent a bill, and no payment may be recorded.
bool awaitsPayment(const Sale& sale) { return sale.isBilled && isPayable(sale) && sale.payment.empty(); }

std::string wonOf(long amount) {
  std::string digits = std::to_string(std::labs(amount));
  // Works from the right: 1234567 becomes 1234,567 at 4 and then 1,234,567 at 1. The position is
  // signed because the next step is -2, which ends the loop.
  for (auto at = static_cast<long>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return (amount < 0 ? "-" : "") + digits;
}

std::string stateNameOf(const Query& query, const Sale& sale) { return query.say(stateText(sale)); }

// Only adds the id to the sale. Saving is left to the caller, and so is checking that the sale
// awaits payment.
std::string offerPayment(Sale& sale) {
  const std::string payment = "imp_" + newToken().substr(0, 12);
  sale.offeredPayments.push_back(payment);
  return payment;
}

std::vector<std::string_view> operatorMovesOf(const Sale& sale) {
  struct Moves {
    bool isPre;
    std::string_view from;
    std::vector<std::string_view> to;
  };
  // Keyed by kind and current state. There is no move from a purchase in "1", nor from a booking
  // in "2" or "3" to "4": those steps need the buyer's payment.
  static const std::vector<Moves> table{{true, "1.5", {"2"}},     {true, "2", {"3", "6"}},
                                        {true, "3", {"4", "6"}},  {true, "4", {"5", "6"}},
                                        {false, "0", {"1", "6"}}, {false, "1", {"2", "3", "6"}},
                                        {false, "2", {"3", "6"}}, {false, "3", {"6"}},
                                        {false, "3.5", {"4"}},    {false, "4", {"5", "7"}}};
  for (const Moves& moves : table) {
    if (moves.isPre == sale.isPre && moves.from == sale.state) return moves.to;
  }
  // No row means no moves, so the list is empty.
  return {};
}

// Does not check the move against operatorMovesOf and does not save; both are left to the caller.
void moveSale(Store& store, Sale& sale, std::string_view state, std::time_t now) {
  sale.state = state;
  sale.time = now;
  // Outside the payable states an open bill and its offers are void, so a payment that arrives
  // later is refused.
  if (!isPayable(sale)) {
    sale.isBilled = false;
    sale.offeredPayments.clear();
  }
  store.notify({.user = sale.user,
                .from = "admin",
                .kind = AlramKind::sale,
                .elementType = "order_sheet",
                .target = sale.id,
                .time = now});
}

bool advanceSales(Store& store, std::time_t now, std::time_t delay) {
  // Zero or less switches the automatic moves off.
  if (delay <= 0) return false;
  bool hasMoved = false;
  for (Sale& sale : store.sales) {
    // One call may make several steps. A booking in "0" since 100, with a delay of 60 and now at
    // 230, goes to "1" at 160 and to "2" at 220.
    while (now - sale.time >= delay) {
      const std::string_view next = !sale.isPre && sale.state == "0"   ? "1"
                                    : !sale.isPre && sale.state == "1" ? "2"
                                    : sale.state == "1.5"              ? "2"
                                    : sale.state == "3.5"              ? "4"
                                                                       : "";
      // The remaining states wait for the buyer or an operator, or are final.
      if (next.empty()) break;
      // Dated when the step fell due and not now, so that the time left over counts towards the
      // next step.
      moveSale(store, sale, next, sale.time + delay);
      hasMoved = true;
    }
  }
  // Nothing is saved here; true tells the caller that there is something to save.
  return hasMoved;
}

Json saleRecord(const Call& call, const Sale& sale) {
  // Dereferenced unchecked, so the content of every kept sale has to stay in the catalogue,
  // withdrawn or not.
  const Item& content = *catalogue().find(sale.content);
  // Must be a copy: treeOf may return a reference into the temporary terms, which end with this
  // statement.
  const Json tree = treeOf(termsOf(content));
  Json rows = Json::array();
  for (const SaleRow& row : sale.rows) {
    // Names follow the catalogue and the caller's language of the moment, while the price is the
    // one kept when the order was made.
    const auto [main, sub] = namesOf(call, tree, row);
    rows.push_back({{"selected_index", row.picked},
                    {"str_main_option", main},
                    {"str_sub_option", sub},
                    {"count", row.count},
                    {"price", row.price}});
  }
  const Json whole = recordOf(call, content);
  Json pictures = Json::array();
  for (const std::string& path : sale.pictures) pictures.push_back(call.origin + path);
  Json record{{"id", sale.id},
              {"content_id", sale.content},
              {"is_pre", sale.isPre ? "Y" : "N"},
              {"sale_state", sale.state},
              {"state_name", stateNameOf(call, sale)},
              {"pay_remain_string", remainText(call, sale)},
              {"pay_type", sale.payType},
              {"pay_type_name", payTypeText(call, sale.payType)},
              {"sale_info", std::move(rows)},
              {"total_price", sale.total},
              {"custom_name", sale.buyerName},
              {"custom_tel", sale.buyerTel},
              {"questions", sale.questions},
              {"comment_manager", call.say(sale.comment)},
              {"attached_image", std::move(pictures)},
              {"content_info",
               {{"id", content.id},
                {"title", whole["title"]},
                {"image_thumbnail", whole["image_thumbnail"]},
                {"image_circle_thumbnail", whole["image_circle_thumbnail"]}}},
              {"update_date", dateOf(sale.time)}};
  // Present only when a booking form was kept.
  if (!sale.booking.empty()) record["necessary_info"] = Json::parse(sale.booking);
  // Only a payment by "vbank" sets an account.
  if (!sale.account.empty()) {
    record["pg_info"] = {{"vbank_name", call.say(texts().at("bank").get<std::string>())},
                         {"vbank_num", sale.account}};
  }
  return record;
}

Methods saleMethods() {
  return {{"order", Access::member, order},
          {"bill", Access::member, bill},
          {"billValidAndUpdate", Access::member, billValidAndUpdate},
          {"getSaleList", Access::user, getSaleList},
          {"getSaleDetail", Access::user, getSaleDetail},
          {"sendVoucher", Access::member, sendVoucher},
          {"getRefundPolicy", Access::user, getRefundPolicy}};
}

}  // namespace rovido::sample
