// The road from a checked-out sale to its order sheet: the payment request, the payment page, the result that
// comes back as an app URL, the server's validation and the fresh sale. It outlives the checkout that starts
// it, so that a result that comes after the checkout has closed still opens the sheet.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "api/sale.h"
#include "base/lifetime.h"
#include "managers/event_manager.h"

namespace rovido {

class Alerts;
class Enterprise;
class RovidoNetwork;
class Ui;

// An app URL taken apart: the scheme and the host in lower case, the query's values decoded.
struct AppUrl {
  static std::optional<AppUrl> parse(std::string_view url);

  std::string scheme;
  std::string host;
  std::map<std::string, std::string, std::less<>> query;
};

class PaymentRoad final : public Owner {
 public:
  PaymentRoad(RovidoNetwork& RVN, Ui& ui, Enterprise& EP, EventManager& events, Alerts& alerts)
      : RVN_(RVN), ui_(ui), EP_(EP), events_(events), alerts_(alerts) {}

  // Sends the payment request and opens the payment page for the sale. `onValidated` hears when the server
  // has accepted the payment.
  void bill(const Id& sale_id, const BillInfo& bill_info, Callback<> onValidated);

  // Set by each accepted payment request, cleared when a result is handled.
  bool isBilling() const { return IS_BILLING_STATE; }
  // The road's listener is still the one that hears the phone's events.
  bool isListening() const { return listener_ && events_.holds(*listener_); }

 private:
  struct Waiting {
    Id sale_id;  // of the payment request's answer
    Callback<> onValidated;
  };

  void billed(const SaleInfo& sale, Callback<> onValidated);
  void hear(const SystemEvent& event, const Waiting& waiting);
  void validate(const Waiting& waiting, std::optional<std::string> imp_uid);
  void showSheet(const SaleInfo& sale);
  void stopListening();

  RovidoNetwork& RVN_;
  Ui& ui_;
  Enterprise& EP_;
  EventManager& events_;
  Alerts& alerts_;

  bool IS_BILLING_STATE = false;
  std::optional<EventManager::ChildListener> listener_;
  Hold show_;  // the road's one show of the loading overlay while no request of its own holds one
};

}  // namespace rovido
