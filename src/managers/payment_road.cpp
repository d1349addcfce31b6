/*
 * Takes a sale from the payment request to its order sheet, in steps that each lead to the next:
 * bill, billed, hear, validate, showSheet. Between billed and hear the app waits for an outside
 * event, so the sale's id and the callback travel in the listener's copy of Waiting.
 * IS_BILLING_STATE lets one result through per accepted request, and the listener is taken off
 * once that result is handled. AppUrl::parse reads the URL that carries it.
 */
#include "managers/payment_road.h"

#include <cctype>

#include "api/rovido_network.h"
#include "managers/enterprise.h"
#include "routes/order.h"
#include "store/alerts.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr std::string_view androidView = "android.intent.action.VIEW";

std::string lowered(std::string_view text) {
  std::string low(text);
  for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return low;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes %XX; a stray "%" stays as it is.
std::string decoded(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text: "%41" gives 4 * 16 + 1 = 65, "A", while a "%4" at the
    // end is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      plain += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

bool isSchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

}  // namespace

std::optional<AppUrl> AppUrl::parse(std::string_view url) {
  const size_t colon = url.find(':');
  // The tests of the colon come first: they also turn away an empty text, which has no url[0].
  if (colon == 0 || colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(url[0]))) {
    return std::nullopt;
  }
  for (const char c : url.substr(0, colon)) {
    if (!isSchemeChar(c)) return std::nullopt;
  }
  AppUrl parts{.scheme = lowered(url.substr(0, colon))};
  std::string_view rest = url.substr(colon + 1);
  rest = rest.substr(0, rest.find('#'));
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const size_t end = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // A colon inside brackets belongs to an IPv6 address and not to a port: "[::1]" stays whole,
    // and "[::1]:80" loses its last three characters.
    if (const size_t port = authority.rfind(':');
        port != std::string_view::npos && authority.find(']', port) == std::string_view::npos) {
      authority = authority.substr(0, port);
    }
    parts.host = lowered(decoded(authority));
  }
  const size_t question = rest.find('?');
  if (question == std::string_view::npos) return parts;
  std::string_view query = rest.substr(question + 1);
  while (!query.empty()) {
    const std::string_view pair = query.substr(0, query.find('&'));
    // The last pair has no "&" after it, so the step of size + 1 is capped at what is left.
    query.remove_prefix(std::min(query.size(), pair.size() + 1));
    if (pair.empty()) continue;
    const size_t equals = pair.find('=');
    const std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
    // Split before decoding, so that an encoded "&" or "=" stays part of its key or value. Of two
    // equal keys, emplace keeps the first.
    parts.query.emplace(decoded(pair.substr(0, equals)), decoded(value));
  }
  return parts;
}

void PaymentRoad::bill(const Id& sale_id, const BillInfo& bill_info, Callback<> onValidated) {
  // A refusal ends the app, through the client's own alert.
  RVN_.bill(sale_id, bill_info,
            {.owner = *this,
             .hold = ui_.LoadingLayer.hold(),
             .onOk = [this, onValidated](const SaleInfo& sale) { billed(sale, onValidated); }});
}

void PaymentRoad::billed(const SaleInfo& sale, Callback<> onValidated) {
  // Set before the page opens, so that a result that comes back at once still counts.
  IS_BILLING_STATE = true;
  // Only the newest sale's listener answers a result.
  const Waiting waiting{.sale_id = sale.id, .onValidated = std::move(onValidated)};
  listener_ = events_.addChildEventListener(
      {*this, [this, waiting](const SystemEvent& event) { hear(event, waiting); }});
  // The page may never send a result, and the desktop phone opens none: the overlay comes down once the
  // page has opened, or failed to.
  show_ = ui_.LoadingLayer.hold();
  EP_.pay(sale.id);
  show_.release();
}

void PaymentRoad::hear(const SystemEvent& event, const Waiting& waiting) {
  const bool isResult = event.type == SystemEvent::Type::applicationOpen &&
                        event.intentAction == androidView && !event.url.empty();
  const std::optional<AppUrl> url = isResult ? AppUrl::parse(event.url) : std::nullopt;
  // Any event but a payment result lifts the road's own overlay and leaves the listener in place
  // for the real one.
  if (!url || url->scheme != "rovido" || url->host != "pay_result") return show_.release();

  const auto success = url->query.find("imp_success");
  if (success != url->query.end() && success->second == "true") {
    if (!IS_BILLING_STATE) return show_.release();
    IS_BILLING_STATE = false;
    const auto imp_uid = url->query.find("imp_uid");
    // Copied first: the listener that holds it goes now, before the answer.
    const Waiting validating = waiting;
    stopListening();
    return validate(validating, imp_uid == url->query.end() ? std::nullopt : std::optional{imp_uid->second});
  }
  // A result that comes when no payment is open raises no alert.
  if (!IS_BILLING_STATE) return;
  IS_BILLING_STATE = false;
  show_.release();
  alerts_.show("alert_fail_payment");
  stopListening();
}

void PaymentRoad::validate(const Waiting& waiting, std::optional<std::string> imp_uid) {
  // The overlay stays up from here to the sheet, so that checkout cannot bill again meanwhile.
  RVN_.billValidAndUpdate(
      waiting.sale_id, imp_uid,
      {.owner = *this,
       .hold = ui_.LoadingLayer.hold(),
       .onOk =
           [this, onValidated = waiting.onValidated](const SaleInfo& valid) {
             // Told before the sale is fetched again, so a failure of that second request does not
             // keep the news from the caller.
             onValidated();
             RVN_.getSaleDetail(valid.id, {.owner = *this,
                                           .hold = ui_.LoadingLayer.hold(),
                                           .onOk = [this](const SaleInfo& fresh) { showSheet(fresh); }});
           },
       // Not tried again: the listener is gone, and a repeated result reaches nothing.
       .onErr = [this](const Failure& failure) { alerts_.showText(failure.message.value_or("")); }});
}

void PaymentRoad::showSheet(const SaleInfo& sale) {
  // Without a scene the payment stays validated, and just the sheet is left out.
  if (!ui_.currentScene) return;
  ui_.currentScene->go(routes::OrderSheet{.info = sale},
                       {.tran = Transition::upOveray, .hold = ui_.LoadingLayer.hold()});
}

void PaymentRoad::stopListening() {
  if (listener_) events_.removeChildEventListener(*listener_);
  listener_.reset();
}

}  // namespace rovido
