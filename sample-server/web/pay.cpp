#include "sample-server/web/pay.h"

#include "sample-server/methods/methods.h"
#include "sample-server/web/html.h"

namespace rovido::sample {
namespace {

constexpr auto formStyle = R"(<style>
.amount { margin-top: 14px; font-size: 30px; font-weight: bold; color: #D63A1B }
form { margin-top: 20px }
button { display: block; width: 100%; margin-top: 10px; padding: 14px; border: 0; border-radius: 5px;
         background: #FF5A39; color: #fff; font: inherit; font-weight: bold }
button.quiet { background: #eee; color: #333 }
.leave { display: block; margin-top: 22px; text-align: center }
table { width: 100%; border-collapse: collapse; font-size: 13px }
td, th { padding: 8px 6px; border-top: 1px solid #eee; text-align: left; vertical-align: top }
td form { margin: 4px 0 0 }
td button { display: inline-block; width: auto; margin: 0 4px 4px 0; padding: 5px 9px; font-size: 12px }
textarea { width: 100%; min-height: 44px; font: inherit; font-size: 12px }
.notice { padding: 10px 20px; background: #fff3ef; color: #D63A1B }
</style>)";

constexpr auto payTitle = "결제|Payment|お支払い|付款";

const Sale* billedSale(Store& store, const Query& query) {
  const Sale* sale = store.sale(query["sale_id"]);
  return sale && awaitsPayment(*sale) ? sale : nullptr;
}

// The page speaks the language of the sale's owner, whom it does not otherwise know.
Query ownersQuery(Store& store, Query query, const Sale* sale) {
  const User* owner = sale ? store.user(sale->user) : nullptr;
  if (owner && !owner->language.empty()) query.language = languageOf(owner->language);
  return query;
}

Response notPayable(const Query& query) {
  constexpr auto title =
      "결제할 수 없는 주문입니다|This order cannot be paid here|お支払いできない注文です|该订单无法在此付款";
  Response response =
      page(query, title,
           "<main>" + tag(query, "h1", title) +
               tag(query, "p",
                   "앱에서 결제를 다시 시작해 주세요.|Start the payment again in the "
                   "app.|アプリからもう一度お支払いを始めてください。|请在应用中重新开始付款。") +
               "</main>");
  response.status = 404;
  return response;
}

std::string contentTitle(const Query& query, const Sale& sale) {
  const Item* content = catalogue().find(sale.content);
  return content ? query.say(content->title) : "";
}

// Sends the phone back to the app, by every way that a web view may take.
Response backToTheApp(const Query& query, const std::string& address, std::string_view title) {
  const std::string link = escaped(address);
  Response response =
      page(query, title,
           "<meta http-equiv=refresh content='0; url=" + link + "'>" + formStyle + "<main>" +
               tag(query, "h1", title) + "<a class=leave href='" + link + "'>" +
               escaped(query.say("앱으로 돌아가기|Back to the app|アプリに戻る|返回应用")) +
               "</a></main><script>" + "location.replace(" + Json(address).dump() + ");</script>");
  return response;
}

std::string hidden(std::string_view name, std::string_view value) {
  return "<input type=hidden name='" + escaped(name) + "' value='" + escaped(value) + "'>";
}

std::string button(const Query& query, std::string_view name, std::string_view value, std::string_view label,
                   std::string_view cssClass = "") {
  return "<button name='" + escaped(name) + "' value='" + escaped(value) + "'" +
         (cssClass.empty() ? "" : " class='" + escaped(cssClass) + "'") + ">" + escaped(query.say(label)) +
         "</button>";
}

std::string operatorRow(const Query& query, const Sale& sale) {
  const std::string form =
      "<form method=post action='/operator?lang=" + keyOf(query.language) + "'>" + hidden("sale_id", sale.id);
  std::string moves;
  for (const std::string_view state : operatorMovesOf(sale)) {
    Sale moved = sale;
    moved.state = state;
    moves += button(query, "move", state, std::string(state) + " " + stateNameOf(query, moved));
  }
  if (sale.pictures.empty()) {
    moves +=
        button(query, "picture", "attach",
               "바우처 사진 붙이기|Attach the voucher picture|バウチャー写真を付ける|附上凭证图片", "quiet");
  }
  std::string row =
      "<tr><td>" + escaped(sale.id) + "<br><small>" + escaped(sale.user) + "</small></td><td>" +
      escaped(contentTitle(query, sale)) + "<br><small>" +
      escaped(query.say(sale.isPre ? "바로 구매|Bought at once|即時購入|直接购买"
                                   : "예약 요청|Booking request|予約リクエスト|预订申请")) +
      " · ₩" + wonOf(sale.total) + (sale.payType.empty() ? "" : " · " + escaped(sale.payType)) +
      "</small></td><td><b>" + escaped(sale.state) + "</b> " + escaped(stateNameOf(query, sale)) +
      (sale.pictures.empty() ? "" : "<br><small>🖼 " + escaped(sale.pictures.front()) + "</small>") +
      "</td></tr><tr><td colspan=3>";
  if (!moves.empty()) row += form + moves + "</form>";
  row += form + "<textarea name=comment>" + escaped(sale.comment) + "</textarea>" +
         button(query, "save", "comment",
                "판매자 메모 저장|Save the comment to the buyer|コメントを保存|保存给买家的留言", "quiet") +
         "</form></td></tr>";
  return row;
}

// Applies one change from the page, and says what it did; refuses one that the sale does not allow.
std::string change(Store& store, const Query& query) {
  Sale* sale = store.sale(query["sale_id"]);
  if (!sale)
    throw Refusal{"찾을 수 없는 주문입니다.|There is no such sale.|注文が見つかりません。|找不到该订单。"};
  std::string done;
  if (!query["move"].empty()) {
    const auto moves = operatorMovesOf(*sale);
    if (std::ranges::find(moves, std::string_view(query["move"])) == moves.end()) {
      throw Refusal{
          "이 주문은 그 상태로 옮길 수 없습니다.|The sale cannot move to that state.|"
          "その状態には移せません。|该订单无法转到该状态。"};
    }
    moveSale(store, *sale, query["move"], query.now);
    done = sale->id + " → " + sale->state + " " + stateNameOf(query, *sale);
  } else if (query["picture"] == "attach") {
    const Item* content = catalogue().find(sale->content);
    sale->pictures = {"/photos/" + (content && !content->photos.empty() ? content->photos.front() : "none") +
                      ".jpg"};
    sale->time = query.now;
    done = sale->id + ": " + sale->pictures.front();
  } else if (query["save"] == "comment") {
    sale->comment = trimmed(query["comment"]);
    sale->time = query.now;
    done = sale->id + ": " + query.say("메모를 저장했습니다|comment saved|コメントを保存しました|留言已保存");
  } else {
    throw Refusal{"바꿀 것이 없습니다.|Nothing to change.|変更がありません。|没有要更改的内容。"};
  }
  store.save();
  return done;
}

}  // namespace

bool isLoopback(std::string_view peer) {
  return peer.starts_with("127.") || peer == "::1" || peer.starts_with("::ffff:127.");
}

Response paymentPage(Store& store, const Query& asked) {
  const Sale* sale = billedSale(store, asked);
  const Query query = ownersQuery(store, asked, sale);
  if (!sale) return notPayable(query);
  const std::string payType = sale->payType;
  return page(
      query, payTitle,
      std::string(formStyle) + "<main>" + tag(query, "p", payTitle, "class=kicker") + "<h1>" +
          escaped(contentTitle(query, *sale)) + "</h1>" + "<p class=amount>₩" + wonOf(sale->total) + "</p>" +
          tag(query, "p",
              "샘플 서버의 결제 화면입니다. 실제로 돈이 나가지 않습니다.|This is the sample server's payment "
              "page: no money changes hands.|サンプルサーバーの決済画面です。実際の支払いは発生しません。|"
              "这是示例服务器的付款页面，不会真正扣款。",
              "class=quiet") +
          "<form method=post action='/payment'>" + hidden("sale_id", sale->id) +
          button(query, "result", "paid", "결제하기|Pay|支払う|付款") +
          button(query, "result", "failed", "결제 실패로 끝내기|Fail the payment|決済を失敗させる|让付款失败",
                 "quiet") +
          "</form><a class=leave href='/payment/left'>" +
          escaped(query.say("결제하지 않고 나가기|Leave without paying|支払わずに戻る|不付款离开")) +
          "</a></main>");
}

Response paymentResult(Store& store, const Query& asked) {
  Sale* sale = store.sale(asked["sale_id"]);
  if (!sale || !awaitsPayment(*sale)) return notPayable(ownersQuery(store, asked, nullptr));
  const Query query = ownersQuery(store, asked, sale);
  if (query["result"] == "paid") {
    const std::string payment = offerPayment(*sale);
    store.save();
    return backToTheApp(query, "rovido://pay_result?imp_success=true&imp_uid=" + payment,
                        "결제했습니다|Paid|お支払いが完了しました|付款成功");
  }
  return backToTheApp(query, "rovido://pay_result?imp_success=false",
                      "결제하지 못했습니다|The payment failed|お支払いできませんでした|付款失败");
}

Response paymentLeftPage(const Query& query) {
  constexpr auto title = "결제하지 않았습니다|Nothing was paid|お支払いはしていません|未付款";
  return page(query, title,
              "<main>" + tag(query, "h1", title) +
                  tag(query, "p",
                      "이 창을 닫고 앱으로 돌아가세요.|Close this page to go back to the "
                      "app.|この画面を閉じてアプリに戻ってください。|关闭此页面即可返回应用。") +
                  "</main>");
}

Response operatorPage(Store& store, const Query& query, bool isChange) {
  constexpr auto title = "운영자 페이지|Operator|オペレーター|运营后台";
  std::string notice;
  int status = 200;
  if (isChange) {
    try {
      notice = change(store, query);
    } catch (const Refusal& no) {
      notice = query.say(no.text);
      status = 400;
    }
  }
  std::string rows;
  for (const Sale& sale : store.sales) rows += operatorRow(query, sale);
  Response response = page(
      query, title,
      std::string(formStyle) + "<main>" + tag(query, "h1", title) +
          tag(query, "p",
              "주문을 다음 상태로 옮기면 주문한 사람에게 알림이 갑니다.|Each move of a sale notifies its "
              "buyer.|注文を移すと購入者に通知が届きます。|每次变更订单状态都会通知买家。",
              "class=quiet") +
          "</main>" + (notice.empty() ? "" : "<p class=notice>" + escaped(notice) + "</p>") + "<table>" +
          rows + "</table>");
  response.status = status;
  return response;
}

}  // namespace rovido::sample
