// Buying, booking and paying: the sample server prices and moves every sale itself.
#include <fstream>

#include "sample-server/web/html.h"
#include "tests/sample-server/phone.h"

namespace rovido::sample {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The default sender of operate(). The operator page answers 403 to the two other addresses tried
// below and to an empty one.
constexpr auto loopback = "127.0.0.1";

// Builds one row of sale_data in the newer form: picked is a path through the option tree, counted
// from 1, with one number for each level. The name "forged" and the price 1 match nothing on
// offer, so a test that reads back a real name and price shows that the server looked them up by
// the path.
Json row(const std::vector<int>& picked, int count = 1) {
  return {{"selected_index", picked}, {"count", count}, {"str_main_option", "forged"}, {"price", 1}};
}

// A complete booking form, by default for one night from 14 to 15 March 2027. The spaces around
// the leader's name matter: a later test expects the name back without them. Each call builds a
// new object, so a test may erase or change a field and leave the others' forms whole.
Json stay(int inDay = 14, int outDay = 15) {
  return {{"check_in_date", {{"year", 2027}, {"month", 3}, {"day", inDay}}},
          {"check_out_date", {{"year", 2027}, {"month", 3}, {"day", outDay}}},
          {"leader_name", " Mina Park "},
          {"leader_date_of_birth", "19960412"},
          {"leader_tel", "010-0000-0000"},
          {"num_of_people", "2"},
          {"other_request", "Late"}};
}

// The rows and the booking travel as JSON text inside plain form fields, hence the dump() calls. A
// booking given as a C string becomes a JSON string with its quotes, which is how the older
// panel's free text is sent; the default is an empty object.
Fields orderOf(const std::string& content, const Json& rows, const char* kind = "Y",
               const Json& booking = Json::object()) {
  // The kind is "Y" for a purchase that is paid at once and "N" for a booking that the seller must
  // first accept.
  return {{"content_id", content},
          {"is_pre", kind},
          {"sale_data", rows.dump()},
          {"necessary_info", booking.dump()}};
}

// As in an order, the details are JSON text in one field, while sale_id stays a field of its own.
// The defaults make a bill that is accepted for a payable sale, so a test can spoil one value at a
// time.
Fields billOf(const std::string& sale, const std::string& payType = "card", const std::string& name = "Mina",
              const std::string& tel = "010-1234-5678") {
  return {
      {"sale_id", sale},
      {"bill_info",
       Json{{"question", "A quiet room"}, {"custom_name", name}, {"custom_tel", tel}, {"pay_type", payType}}
           .dump()}};
}

// Drives a sale from its three sides: the phone orders and bills, pay() presses the payment page's
// button, and operate() acts as the seller. The usual order is order, bill, pay, then
// billValidAndUpdate, with the operator's moves 1 and 2 before the bill for a booking.
class Sales : public SampleServer {
 protected:
  // GoogleTest constructs the fixture anew for each test, so each one starts signed in as the same
  // buyer, even after a test that turned its phone into a guest.
  Sales() { phone.becomeMina(); }

  // The answer's sale_info is the whole sale, and that record has a sale_info of its own, the list
  // of rows. So order(...)["sale_info"][0] is the first row, not the first sale.
  Json order(const Fields& fields) { return phone.ask("order", fields)["sale_info"]; }

  // What the payment page's button sends the phone back with.
  std::string pay(const std::string& sale, const char* result = "paid") {
    // Goes straight to the server and not through the phone, since it is the page that posts this
    // form. The body names just the sale and the result.
    Response page = server.handle({.method = "POST",
                                   .target = "/payment",
                                   .body = "sale_id=" + sale + "&result=" + result,
                                   .origin = origin});
    const std::string mark = "location.replace(\"";
    // The page sends the phone on by script, so the target is cut out of the text between the
    // quotes. A page without that script gives an empty string, which the tests read as the page
    // not serving the sale.
    const std::size_t at = page.body.find(mark);
    if (at == std::string::npos) return "";
    const std::size_t from = at + mark.size();
    return page.body.substr(from, page.body.find('"', from) - from);
  }

  // Presses the button once more on each call, so two calls give two different payments. It needs
  // a sale that is billed and not yet paid: for an empty answer there is no id to cut out, and
  // substr would throw. It takes all that follows "imp_uid=", which therefore has to be the last
  // parameter.
  std::string paymentOf(const std::string& sale) {
    const std::string back = pay(sale);
    const std::string mark = "imp_uid=";
    return back.substr(back.find(mark) + mark.size());
  }

  // An empty body asks for the operator's page with GET; any other body is a form sent with POST.
  // The peer is the address that the request seems to come from.
  Response operate(const std::string& body, const std::string& peer = loopback) {
    return server.handle({.method = body.empty() ? "GET" : "POST",
                          .target = "/operator",
                          .body = body,
                          .origin = origin,
                          .peer = peer});
  }

  // Reads the sale back as the phone sees it, so a test can check what an operator's move or a
  // refused call left behind.
  Json detail(const std::string& sale) {
    return phone.ask("getSaleDetail", {{"sale_id", sale}})["sale_info"];
  }
};

// One path for each depth of the option tree: {2} ends at a main option and has no sub name, {1,
// 2} ends one level down, and {1, 1, 2} ends at the third level, whose name is joined to the
// second with a comma, as in "Weekday, With dinner".
TEST_F(Sales, ReckonsNamesAndPricesFromItsOwnOptionsAtEachDepth) {
  struct Case {
    std::string content;
    std::vector<int> picked;
    const char* main;
    const char* sub;
    long price;
  };
  for (const Case& c : std::vector<Case>{
           {"surf-lesson", {2}, "Private lesson", "", 110000},
           {"pottery-class", {1, 2}, "Join a group", "Afternoon", 40000},
           {"moon-gate-house", {1, 2}, "Ondol room", "Weekend", 93000},
           {"moon-gate-house", {1, 1, 2}, "Ondol room", "Weekday, With dinner", 96000},
           {"moon-gate-house", {1, 1, 4}, "Ondol room", "Weekday, Second night off", 70000},
       }) {
    // The class is bought at once and asks for no form. The lesson and the guest house are booked
    // here, so they need the dates and the leader.
    const char* kind = c.content == "pottery-class" ? "Y" : "N";
    const Json booking = c.content == "pottery-class" ? Json::object() : stay();
    // A count of 3 keeps the price of one apart from the total: for "Weekday, With dinner" the row
    // says 96000 and the sale 3 * 96000 = 288000.
    const Json sale = order(orderOf(c.content, Json::array({row(c.picked, 3)}), kind, booking));
    ASSERT_EQ(sale["sale_info"].size(), 1u) << c.content;
    EXPECT_EQ(sale["sale_info"][0]["str_main_option"], c.main);
    EXPECT_EQ(sale["sale_info"][0]["str_sub_option"], c.sub);
    EXPECT_EQ(sale["sale_info"][0]["price"], c.price) << c.main << " " << c.sub;
    EXPECT_EQ(sale["sale_info"][0]["selected_index"], Json(c.picked));
    EXPECT_EQ(sale["total_price"], 3 * c.price);
  }

  // The language goes with the phone's requests and is not fixed by the sale, so from here on
  // names, amounts and states come in Korean.
  phone.common["lang"] = "KR";
  // Two rows in one sale, each with its own count: one morning place at 35000 and two afternoon
  // places at 40000 make 115000.
  const Json korean = order(orderOf("pottery-class", Json::array({row({1, 1}), row({1, 2}, 2)})));
  EXPECT_EQ(korean["sale_info"][1]["str_sub_option"], "오후");
  EXPECT_EQ(korean["total_price"], 35000 + 2 * 40000);
  EXPECT_EQ(korean["pay_remain_string"], "결제할 금액 115,000원");
  EXPECT_EQ(korean["state_name"], "결제 대기");
}

// The older panel names its two levels, and asks for one free text.
TEST_F(Sales, TakesTheOlderPanelsRowsByTheirNames) {
  // This form has no selected_index. The server has to find the path from the two names, and the
  // test expects {1, 2} for "Ondol room" and "Weekend".
  const Json older =
      Json::array({Json{{"main", "Ondol room"}, {"sub", "Weekend"}, {"price", 1}, {"count", 2}}});
  // The booking is a bare text here, not an object. It is accepted without dates or leader and
  // kept as other_request.
  const Json sale = order(orderOf("moon-gate-house", older, "N", "Two of us, late"));
  EXPECT_EQ(sale["sale_info"][0]["str_sub_option"], "Weekend");
  EXPECT_EQ(sale["sale_info"][0]["selected_index"], Json({1, 2}));
  EXPECT_EQ(sale["total_price"], 2 * 93000);  // its own price, not the one sent
  EXPECT_EQ(sale["necessary_info"]["other_request"], "Two of us, late");

  // A purchase takes the older row too, and the "-" sent in place of a form does no harm to an
  // experience that asks for none.
  EXPECT_EQ(order(orderOf("pottery-class",
                          Json::array({Json{{"main", "Join a group"}, {"sub", "Afternoon"}, {"count", 1}}}),
                          "Y", "-"))["total_price"],
            40000);
  // A second name that does not exist, a missing second name and a missing main name. Inside this
  // loop row is the JSON row and hides the helper function of that name.
  for (const Json& row :
       {Json{{"main", "Ondol room"}, {"sub", "Monday"}, {"count", 1}},
        Json{{"main", "Ondol room"}, {"count", 1}}, Json{{"sub", "Weekend"}, {"count", 1}}}) {
    // post() gives the whole envelope, which is needed to read the message; ask() gives the
    // response inside it.
    EXPECT_EQ(phone.post("order", orderOf("moon-gate-house", Json::array({row}), "N", "Late"))["message"],
              "That option is not offered.")
        << row.dump();
  }
  // Blank, or "-", is what the user typed: the seller has it to read.
  EXPECT_EQ(order(orderOf("moon-gate-house", older, "N", "   "))["necessary_info"]["other_request"], "   ");
}

// A purchase starts in state "1" and can be paid; a booking starts in "0" with nothing to pay yet.
// States are strings because some fall between whole numbers, such as "1.5".
TEST_F(Sales, AnOrderStartsInItsKindsFirstStateAndCarriesTheWholeRecord) {
  const Json bought = order(orderOf("pottery-class", Json::array({row({1, 1}, 2)})));
  EXPECT_EQ(bought["is_pre"], "Y");
  EXPECT_EQ(bought["sale_state"], "1");
  EXPECT_EQ(bought["state_name"], "Awaiting payment");
  // Two places at 35000 each. The three empty strings after it hold until a bill names a buyer and
  // a way to pay.
  EXPECT_EQ(bought["pay_remain_string"], "₩70,000 to pay");
  EXPECT_EQ(bought["pay_type"], "");
  EXPECT_EQ(bought["pay_type_name"], "");
  EXPECT_EQ(bought["custom_name"], "");
  EXPECT_EQ(bought["content_info"]["id"], "pottery-class");
  EXPECT_EQ(bought["content_info"]["title"], "Throw Your Own Celadon Cup");
  EXPECT_THAT(bought["content_info"]["image_circle_thumbnail"].get<std::string>(), HasSubstr("_round.png"));
  EXPECT_EQ(bought["update_date"], "2027.01.15");
  // The optional parts are left out of the record and not sent empty, so the test asks whether the
  // key exists. The list of pictures is there from the start, but empty.
  EXPECT_FALSE(bought.contains("necessary_info")) << "the experience asks for no booking form";
  EXPECT_FALSE(bought.contains("pg_info"));
  EXPECT_EQ(bought["attached_image"], Json::array());

  // The name went out as " Mina Park " and is expected back trimmed, and the form's other fields
  // come back with it.
  const Json booked = order(orderOf("stone-wall-pension", Json::array({row({1, 2})}), "N", stay()));
  EXPECT_EQ(booked["is_pre"], "N");
  EXPECT_EQ(booked["sale_state"], "0");
  EXPECT_EQ(booked["pay_remain_string"], "");
  EXPECT_EQ(booked["necessary_info"]["leader_name"], "Mina Park");
  EXPECT_EQ(booked["necessary_info"]["check_out_date"]["day"], 15);
  EXPECT_EQ(booked["necessary_info"]["other_request"], "Late");
  EXPECT_EQ(booked["total_price"], 145000);
  // Compares the whole record, so a field that the order's answer and a later reading show
  // differently fails here.
  EXPECT_EQ(detail(booked["id"]), booked);
  EXPECT_THAT(booked["id"].get<std::string>(), testing::MatchesRegex("sale[0-9]{8}"));
}

// In each case one thing is wrong and the rest would pass, so a refusal can be traced to the rule
// that the case names.
TEST_F(Sales, RefusesAnOrderThatIsNotOffered) {
  const Json one = Json::array({row({1, 1})});
  for (const Fields& fault : {
           orderOf("pottery-class", Json::array({row({2, 1})})),       // no second main option
           orderOf("pottery-class", Json::array({row({0, 1})})),       // counted from 1
           orderOf("pottery-class", Json::array({row({1})})),          // stops above a leaf
           orderOf("pottery-class", Json::array({row({1, 3})})),       // out of range
           orderOf("pottery-class", Json::array({row({1, 1, 1})})),    // below a leaf
           orderOf("pottery-class", Json::array({row({1, 1}, 0)})),    // too few
           orderOf("pottery-class", Json::array({row({1, 1}, 100)})),  // too many
           orderOf("pottery-class", Json::array({row({})})),
           orderOf("pottery-class", Json::array()),
           orderOf("pottery-class", one, "N"),  // sale_type 1: bought at once only
           orderOf("pottery-class", one, "yes"),
           orderOf("stone-wall-pension", one, "Y", stay()),                      // sale_type 2: booked only
           orderOf("moon-gate-house", Json::array({row({1, 3})}), "N", stay()),  // a greyed second level
           orderOf("moon-gate-house", Json::array({row({1, 1, 3})}), "N", stay()),  // a greyed third level
           orderOf("moon-gate-house", Json::array({row({4})}), "N", stay()),        // a greyed main option
           orderOf("moon-gate-house", Json::array({row({1, 1, 1, 1})}), "N", stay()),
           orderOf("surf-lesson", Json::array({row({3})}), "Y", stay()),
           orderOf("gyeongbokgung", one),                // not on sale
           orderOf("lakeside-rooms", one, "N", stay()),  // withdrawn
       }) {
    // The failure message prints the content and the rows, since the loop would otherwise not show
    // which order got through.
    EXPECT_TRUE(phone.isRefused("order", fault)) << fault.at("content_id") << " " << fault.at("sale_data");
  }
  Fields broken = orderOf("pottery-class", one);
  // Text that is not JSON at all has to end in a refusal like the other faults.
  broken["sale_data"] = "[{";
  EXPECT_TRUE(phone.isRefused("order", broken));
  // This has to come last: become() turns the fixture's own phone into a guest, and the orders
  // above need the buyer.
  EXPECT_TRUE(phone.become("signupGuest").isRefused("order", orderOf("pottery-class", one)))
      << "guests do not buy";
}

// A lodging needs a check-in, a later check-out and a leader who can be reached.
TEST_F(Sales, RefusesABookingWithoutTheRecordThatTheSellerAsksFor) {
  const Json room = Json::array({row({1, 1})});
  // Two spaces count as no number: a field that is there but blank is refused like a missing one.
  Json noLeader = stay();
  noLeader["leader_tel"] = "  ";
  Json noCheckIn = stay();
  noCheckIn.erase("check_in_date");
  Json noCheckOut = stay();
  noCheckOut.erase("check_out_date");
  // 30 February lies before the check-out of 15 March, so the order of the two dates is no reason
  // to refuse it. What is left is that the day does not exist.
  Json badDay = stay();
  badDay["check_in_date"]["month"] = 2;
  badDay["check_in_date"]["day"] = 30;
  // stay(15, 15) has no night in it and stay(16, 15) ends before it starts; both are refused.
  for (const Json& booking :
       {Json::object(), stay(15, 15), stay(16, 15), noLeader, noCheckIn, noCheckOut, badDay}) {
    EXPECT_TRUE(phone.isRefused("order", orderOf("stone-wall-pension", room, "N", booking))) << booking;
  }
  // Raw text without quotes, so not even a JSON string. The older panel's free text passes because
  // it is sent as one.
  Fields text = orderOf("stone-wall-pension", room, "N");
  text["necessary_info"] = "check-in tomorrow";
  EXPECT_TRUE(phone.isRefused("order", text));

  // An experience needs the day of the visit only, and keeps no check-out.
  EXPECT_TRUE(phone.isRefused("order", orderOf("surf-lesson", Json::array({row({1})}), "Y", noCheckIn)));
  // stay(16, 15) is refused for the pension above but passes here, since the check-out is dropped
  // and not compared.
  const Json lesson = order(orderOf("surf-lesson", Json::array({row({1})}), "Y", stay(16, 15)));
  EXPECT_FALSE(lesson["necessary_info"].contains("check_out_date"));
  EXPECT_EQ(lesson["sale_state"], "1");
}

// A bill records who pays and how. It moves no purchase on: the sale stays in "1" until a payment
// arrives.
TEST_F(Sales, ABillNeedsAPayableSaleAWayToPayAndABuyer) {
  // A purchase is payable from the start, so the refusals that follow come from the bill and not
  // from the sale's state.
  const std::string sale = order(orderOf("pottery-class", Json::array({row({1, 1})})))["id"];
  // In turn: an unknown way to pay, none, a blank name, no telephone, and a sale that does not
  // exist.
  for (const Fields& fault : {billOf(sale, "cash"), billOf(sale, ""), billOf(sale, "card", " "),
                              billOf(sale, "card", "Mina", ""), billOf("sale00000099")}) {
    EXPECT_TRUE(phone.isRefused("bill", fault)) << fault.at("bill_info");
  }
  Fields broken = billOf(sale);
  // The bare word is not JSON, so the bill cannot be read.
  broken["bill_info"] = "card";
  EXPECT_TRUE(phone.isRefused("bill", broken));

  const Json billed = phone.ask("bill", billOf(sale, "trans", " Mina Park "))["sale_info"];
  EXPECT_EQ(billed["pay_type"], "trans");
  EXPECT_EQ(billed["pay_type_name"], "Bank transfer");
  EXPECT_EQ(billed["custom_name"], "Mina Park");
  EXPECT_EQ(billed["custom_tel"], "010-1234-5678");
  EXPECT_EQ(billed["questions"], "A quiet room");
  EXPECT_EQ(billed["sale_state"], "1");

  // A booking can be billed once the seller has made it payable, and not before.
  const std::string booking =
      order(orderOf("stone-wall-pension", Json::array({row({1, 1})}), "N", stay()))["id"];
  // Billing is tried in each state on the way: refused in "0" and "1", accepted in "2". The bill
  // itself then takes the booking to "3".
  EXPECT_TRUE(phone.isRefused("bill", billOf(booking)));
  operate("sale_id=" + booking + "&move=1");
  EXPECT_TRUE(phone.isRefused("bill", billOf(booking)));
  operate("sale_id=" + booking + "&move=2");
  EXPECT_EQ(phone.ask("bill", billOf(booking))["sale_info"]["sale_state"], "3") << "now with its buyer";
}

// A card or a bank transfer settles the sale at once: "2" for a purchase, "4" for a booking. A
// virtual account only promises a deposit, so the sale waits at "1.5" or "3.5".
TEST_F(Sales, APaymentMovesTheSaleOnByItsKindAndWayOfPaying) {
  struct Case {
    const char* content;
    const char* kind;
    const char* payType;
    const char* state;
  };
  for (const Case& c : std::vector<Case>{{"pottery-class", "Y", "card", "2"},
                                         {"pottery-class", "Y", "trans", "2"},
                                         {"pottery-class", "Y", "vbank", "1.5"},
                                         {"stone-wall-pension", "N", "card", "4"},
                                         {"stone-wall-pension", "N", "vbank", "3.5"}}) {
    // A booking needs its form and the seller's two moves before it can be billed; a purchase
    // needs neither.
    const bool isBooking = std::string(c.kind) == "N";
    const std::string sale = order(
        orderOf(c.content, Json::array({row({1, 1})}), c.kind, isBooking ? stay() : Json::object()))["id"];
    if (isBooking) {
      operate("sale_id=" + sale + "&move=1");
      operate("sale_id=" + sale + "&move=2");
    }
    // The bill has to come first, since the payment page serves no sale without one and
    // paymentOf() would find no id.
    phone.ask("bill", billOf(sale, c.payType));
    const Json paid =
        phone.ask("billValidAndUpdate", {{"sale_id", sale}, {"imp_uid", paymentOf(sale)}})["sale_info"];
    EXPECT_EQ(paid["sale_state"], c.state) << c.content << " " << c.payType;
    // The account to pay into is part of the record just for a virtual account, where the buyer
    // still has to send the money.
    EXPECT_EQ(paid.contains("pg_info"), std::string(c.payType) == "vbank");
    if (paid.contains("pg_info")) {
      EXPECT_EQ(paid["pg_info"]["vbank_name"], "Rovido Sample Bank");
      EXPECT_FALSE(paid["pg_info"]["vbank_num"].get<std::string>().empty());
      EXPECT_EQ(paid["pay_remain_string"], isBooking ? "₩130,000 to deposit" : "₩35,000 to deposit");
    }
    // Holds for the sales that await a deposit too: once a payment is accepted, the way of paying
    // cannot be changed by a new bill.
    EXPECT_TRUE(phone.isRefused("bill", billOf(sale))) << "paid already";
  }
}

// A payment id is bound to one sale and one bill, and can be used once.
TEST_F(Sales, TakesOnlyAPaymentThatThePageIssuedForThatSaleAndOnlyOnce) {
  // Gives a sale that is ordered and billed, so that the payment alone decides whether the calls
  // below succeed.
  const auto newSale = [this] {
    const std::string sale = order(orderOf("pottery-class", Json::array({row({1, 1})})))["id"];
    phone.ask("bill", billOf(sale));
    return sale;
  };
  const std::string first = newSale(), second = newSale();
  // Kept while the next check has the page issue another one. The newer payment does not cancel
  // this one, which is accepted further down.
  const std::string payment = paymentOf(first);
  EXPECT_THAT(payment, testing::StartsWith("imp_"));
  EXPECT_NE(paymentOf(first), payment) << "each payment is fresh";

  EXPECT_TRUE(phone.isRefused("billValidAndUpdate", {{"sale_id", first}})) << "no payment";
  EXPECT_TRUE(phone.isRefused("billValidAndUpdate", {{"sale_id", first}, {"imp_uid", "imp_forged"}}));
  // The second sale is billed and payable, and the payment is real; they just do not belong
  // together. The state read next shows that the refusal moved nothing.
  EXPECT_TRUE(phone.isRefused("billValidAndUpdate", {{"sale_id", second}, {"imp_uid", payment}}))
      << "another sale's payment";
  EXPECT_EQ(detail(second)["sale_state"], "1");

  EXPECT_EQ(
      phone.ask("billValidAndUpdate", {{"sale_id", first}, {"imp_uid", payment}})["sale_info"]["sale_state"],
      "2");
  EXPECT_TRUE(phone.isRefused("billValidAndUpdate", {{"sale_id", first}, {"imp_uid", payment}})) << "twice";
  EXPECT_EQ(pay(first), "") << "the page serves no sale that is paid";

  // A new bill forgets what the page issued before it.
  const std::string stale = paymentOf(second);
  // Billing again is allowed as long as nothing is paid. The id taken just before would have been
  // good for the old bill, which named a card and not a virtual account.
  phone.ask("bill", billOf(second, "vbank"));
  EXPECT_TRUE(phone.isRefused("billValidAndUpdate", {{"sale_id", second}, {"imp_uid", stale}}));
}

// The page is shown at the root with a sale_id, and the same root shows a guide for a content_id.
TEST_F(Sales, ThePaymentPageShowsABilledSaleEscapedAndSendsThePhoneBack) {
  const std::string sale = order(orderOf("pottery-class", Json::array({row({1, 1}, 2)})))["id"];
  EXPECT_EQ(phone.get("/?sale_id=" + sale).status, 404) << "not billed yet";
  // The buyer's name is markup here, so that a page which printed it raw would be caught by the
  // check for "<script>alert".
  phone.ask("bill", billOf(sale, "card", "<script>alert(1)</script>"));

  const Response page = phone.get("/?sale_id=" + sale);
  EXPECT_EQ(page.status, 200);
  EXPECT_THAT(page.body, HasSubstr("Throw Your Own Celadon Cup"));
  EXPECT_THAT(page.body, HasSubstr("₩70,000"));
  EXPECT_THAT(page.body, HasSubstr("href='/payment/left'"));
  EXPECT_THAT(page.body, Not(HasSubstr("<script>alert"))) << "nor does it show the buyer";
  // %3Cb%3E decodes to <b>. The id names no sale, and the 404 page must not repeat it as markup
  // either.
  EXPECT_EQ(phone.get("/?sale_id=%3Cb%3E").status, 404);
  EXPECT_THAT(phone.get("/?sale_id=%3Cb%3E").body, Not(HasSubstr("<b>")));
  EXPECT_EQ(phone.get("/?content_id=gyeongbokgung").status, 200) << "the root still guides";

  // A failed try carries no payment id and spends nothing: the next call pays the same sale.
  EXPECT_EQ(pay(sale, "failed"), "rovido://pay_result?imp_success=false");
  EXPECT_THAT(pay(sale),
              testing::MatchesRegex("rovido://pay_result\\?imp_success=true&imp_uid=imp_[0-9a-f]+"));
  // Leaving the page must not send the phone to the app's own address, which would report a
  // result.
  const Response left = phone.get("/payment/left");
  EXPECT_EQ(left.status, 200);
  EXPECT_THAT(left.body, Not(HasSubstr("rovido://")));

  // The ampersand comes out as &amp; just once. Were it replaced after the other signs, "&lt;"
  // would turn into "&amp;lt;".
  EXPECT_EQ(escaped("<a href='x'>&"), "&lt;a href=&#39;x&#39;&gt;&amp;");
}

// The list is sorted by the last change and not by the order date, and lastIndex says how many
// sales to skip.
TEST_F(Sales, ListsTheCallersOwnSalesNewestFirstSixAPage) {
  EXPECT_EQ(column(phone.ask("getSaleList", {{"lastIndex", "0"}})["sale_info"]),
            (Texts{"sale00000001", "sale00000002", "sale00000003"}));
  Texts ordered;
  // The clock moves a minute before each order, so no two share a time and the sorting has one
  // right answer. Inserting at the front keeps the expected ids newest first.
  for (int minute = 1; minute <= 7; ++minute) {
    now += 60;
    ordered.insert(ordered.begin(), order(orderOf("pottery-class", Json::array({row({1, 1})})))["id"]);
  }
  now += 24 * 3600;
  phone.ask("bill", billOf(ordered.back()));  // the oldest of them changes, and comes first
  // Moves the last id to the front and keeps the rest in order: 7 6 5 4 3 2 1 becomes 1 7 6 5 4 3
  // 2. Reverse iterators turn this into a rotation by one.
  std::rotate(ordered.rbegin(), ordered.rbegin() + 1, ordered.rend());

  const Json first = phone.ask("getSaleList", {{"lastIndex", "0"}})["sale_info"];
  // Seven new sales and three from the samples make ten: skipping 6 leaves the seventh new one and
  // the samples, and skipping 10 leaves an empty page, not an error.
  const Json second = phone.ask("getSaleList", {{"lastIndex", "6"}})["sale_info"];
  EXPECT_EQ(column(first), Texts(ordered.begin(), ordered.begin() + 6));
  EXPECT_EQ(column(second), (Texts{ordered[6], "sale00000001", "sale00000002", "sale00000003"}));
  // The bill came a day after the order, so the date has moved from the 15th to the 16th.
  EXPECT_EQ(first[0]["update_date"], "2027.01.16");
  EXPECT_THAT(first[0]["update_date"].get<std::string>(),
              testing::MatchesRegex("[0-9]{4}\\.[0-9]{2}\\.[0-9]{2}"));
  EXPECT_EQ(phone.ask("getSaleList", {{"lastIndex", "10"}})["sale_info"], Json::array());

  // Nobody else sees them, nor does anything to them.
  Phone other(server);
  other.become("signupGuest");
  EXPECT_EQ(other.ask("getSaleList", {{"lastIndex", "0"}})["sale_info"], Json::array());
  other.become("signin", {{"email", "newcomer@example.com"}, {"pass", samplePassword}});
  // These sales exist, but belong to another account. The call is refused outright, unlike a
  // voucher for one's own sale, which is answered with is_success false.
  for (const char* method : {"getSaleDetail", "bill", "billValidAndUpdate", "sendVoucher"}) {
    EXPECT_TRUE(other.isRefused(method, billOf(ordered[0]))) << method;
  }
}

// Spaces around an address are forgiven, spaces inside are not. It needs one @ with something on
// both sides and a dot in the domain.
TEST_F(Sales, SendsAVoucherOnlyForATicketWithPicturesToAPlausibleAddress) {
  const auto send = [this](const std::string& sale, const std::string& address) {
    // A voucher that cannot be sent is still a normal answer, so ask() is used here and the flag
    // is compared.
    return phone.ask("sendVoucher", {{"sale_id", sale}, {"recept_email", address}})["is_success"];
  };
  EXPECT_EQ(send("sale00000003", "mina@example.com"), true);
  EXPECT_EQ(send("sale00000003", " mina@example.com "), true);
  for (const char* address :
       {"", "mina", "mina@", "@example.com", "mina@example", "mi na@example.com", "a@b@c.d"}) {
    EXPECT_EQ(send("sale00000003", address), false) << address;
  }
  EXPECT_EQ(send("sale00000001", "mina@example.com"), false) << "no ticket yet";

  EXPECT_THAT(
      phone.ask("getRefundPolicy", {{"content_id", "pottery-class"}})["refund_info"].get<std::string>(),
      HasSubstr("three days"));
  EXPECT_TRUE(phone.isRefused("getRefundPolicy", {{"content_id", "gyeongbokgung"}}));
}

TEST_F(Sales, TheOperatorMovesSalesOnAttachesTheVoucherAndNotifiesTheBuyer) {
  // The buyer's count of unread notices. The key "alram" is spelled as the server sends it.
  const auto unread = [this] {
    return Json::parse(phone.get("/getUnconfirmed/mina").body)["response"]["unconfirm_info"]["alram"];
  };
  EXPECT_EQ(operate("").status, 200);
  // Both the page and its form are closed to other addresses, so a refused POST must leave the
  // sale as it was, which the detail below confirms.
  EXPECT_EQ(operate("", "192.168.0.7").status, 403);
  EXPECT_EQ(operate("sale_id=sale00000001&move=2", "10.0.0.1").status, 403);
  EXPECT_EQ(operate("", "").status, 403) << "a sender unknown";
  EXPECT_EQ(detail("sale00000001")["sale_state"], "1");

  const std::string sale =
      order(orderOf("stone-wall-pension", Json::array({row({1, 1})}), "N", stay()))["id"];
  EXPECT_THAT(operate("").body, HasSubstr(sale));
  EXPECT_EQ(operate("sale_id=" + sale + "&move=4").status, 400) << "not a move from 0";
  EXPECT_EQ(operate("sale_id=sale00000001&move=2").status, 400) << "a purchase is paid, not moved, to 2";
  // Taken after the refused moves and just before the good ones, so the test does not depend on
  // how many notices the samples hold. Two moves must add exactly two.
  const int before = unread();
  for (const char* state : {"1", "2"}) EXPECT_EQ(operate("sale_id=" + sale + "&move=" + state).status, 200);
  EXPECT_EQ(unread(), before + 2);
  EXPECT_EQ(detail(sale)["sale_state"], "2");
  EXPECT_EQ(detail(sale)["state_name"], "Accepted: pay to confirm");
  EXPECT_EQ(detail(sale)["pay_remain_string"], "₩130,000 to pay");

  // The bill takes the booking from "2" to "3" and the payment to "4". A voucher is still refused,
  // because no picture is attached yet.
  phone.ask("bill", billOf(sale));
  phone.ask("billValidAndUpdate", {{"sale_id", sale}, {"imp_uid", paymentOf(sale)}});
  EXPECT_EQ(phone.ask("sendVoucher", {{"sale_id", sale}, {"recept_email", "mina@example.com"}})["is_success"],
            false);
  operate("sale_id=" + sale + "&picture=attach");
  // The form is URL-encoded: %3Cb%3E is <b> and %20 a space. The comment is stored and sent to the
  // phone as typed, and escaped where the operator's page prints it.
  operate("sale_id=" + sale + "&save=comment&comment=%3Cb%3EBring%20a%20towel");
  const Json ticket = detail(sale);
  EXPECT_EQ(ticket["sale_state"], "4");
  EXPECT_EQ(ticket["comment_manager"], "<b>Bring a towel");
  // An assertion that ends the test, since the next line reads the first element.
  ASSERT_EQ(ticket["attached_image"].size(), 1u);
  EXPECT_EQ(ticket["attached_image"][0], std::string(origin) + "/photos/stone_cottage.jpg")
      << "a photo that the server serves";
  EXPECT_EQ(phone.ask("sendVoucher", {{"sale_id", sale}, {"recept_email", "mina@example.com"}})["is_success"],
            true);
  EXPECT_THAT(operate("").body, AllOf(HasSubstr("&lt;b&gt;Bring a towel"), Not(HasSubstr("<b>Bring"))));

  EXPECT_EQ(operate("sale_id=" + sale + "&move=7").status, 200);
  EXPECT_EQ(detail(sale)["sale_state"], "7");
  EXPECT_EQ(operate("sale_id=" + sale + "&move=5").status, 400) << "an end state stays";
}

// Uses no fixture, because the server needs a configuration of its own. The clock is captured by
// reference, so adding to now moves the server's time; it is declared first and so outlives the
// server.
TEST(SampleServerSales, BookingsMoveOnByThemselvesWhenTheConfigSaysSo) {
  std::time_t now = 1'800'000'000;
  Server server{{.now = [&now] { return now; }, .autoAdvanceBookingsSeconds = 30}};
  Phone phone(server);
  phone.becomeMina();
  const std::string sale = phone.ask(
      "order", orderOf("stone-wall-pension", Json::array({row({1, 1})}), "N", stay()))["sale_info"]["id"];
  const auto state = [&] {
    return phone.ask("getSaleDetail", {{"sale_id", sale}})["sale_info"]["sale_state"];
  };
  // The limit is exact: nothing moves after 29 seconds, and the first step comes at 30.
  now += 29;
  EXPECT_EQ(state(), "0");
  now += 1;
  EXPECT_EQ(state(), "1");
  // Sixty more seconds would be enough for two steps, but just one is taken.
  now += 60;
  EXPECT_EQ(state(), "2") << "and no further: the buyer pays";
  EXPECT_EQ(Json::parse(phone.get("/getUnconfirmed/mina").body)["response"]["unconfirm_info"]["alram"], 4);

  TemporaryFolder folder;
  const std::string path = folder.path + "/config.json";
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read. Opening it again below replaces the old text.
  std::ofstream(path) << R"({"autoAdvanceBookingsSeconds": 12})";
  EXPECT_EQ(readConfig(path, {}).autoAdvanceBookingsSeconds, 12);
  // A key that the configuration does not know is an error and not ignored, so a misspelt setting
  // shows at once. A missing file is an error as well.
  std::ofstream(path) << R"({"autoAdvance": 12})";
  EXPECT_THROW(readConfig(path, {}), std::runtime_error);
  EXPECT_THROW(readConfig(folder.path + "/none.json", {}), std::runtime_error);
}

TEST_F(Sales, TheAgreementPagesSpeakEachLanguage) {
  // The names are part of the address and have to match letter for letter, unusual spelling
  // included.
  for (const char* page :
       {"pay_cancel.html", "user_info_write.html", "agree_other_transper_user_info.html"}) {
    for (const char* lang : {"KR", "US", "JP", "CN"}) {
      const Response answer = phone.get(std::string("/agreement/") + lang + "/" + page);
      EXPECT_EQ(answer.status, 200) << lang << page;
      // The address uses country codes and the page language codes, so KR has to become ko and CN
      // zh. One side of each comparison is made a std::string, since two C strings would compare
      // by address.
      EXPECT_THAT(answer.body, HasSubstr(std::string("<html lang=") + (lang == std::string("KR")   ? "ko"
                                                                       : lang == std::string("US") ? "en"
                                                                       : lang == std::string("JP") ? "ja"
                                                                                                   : "zh")));
    }
  }
  EXPECT_EQ(phone.get("/agreement/US/other.html").status, 404);
}

}  // namespace
}  // namespace rovido::sample
