// Checkout: the ordered rows, the request, the lead guest, the buyer, the totals, the way to pay and the
// three agreements of a sale that waits for payment; its button starts the payment road.
#pragma once

#include <array>

#include "routes/order.h"
#include "scenes/screen.h"
#include "ui/check_box.h"
#include "ui/drawn_fields.h"
#include "ui/info_section.h"
#include "ui/list_view.h"
#include "ui/text_box.h"

namespace rovido {
struct ContentInfo;
}

namespace rovido::scenes {

class Checkout final : public Screen<routes::Order> {
 public:
  using Screen::Screen;

 private:
  struct PayRow {
    PayType type;
    CheckBox* box;
  };

  void create() override;
  void afterShow() override;
  void afterHide() override;
  void beganRemove() override;

  void fetchContent();
  // The body, once, from the content's answer.
  void build(const ContentInfo& content);
  void addHeading();
  void addItems(const std::string& title);
  void addRequests();
  void addLeader();
  void addBuyer();
  void addTotals();
  void addPayTypes();
  void addAgreements();
  void addBuyButton();

  InfoSection& newSection(std::string_view titleKey);
  void sameAsLeader(bool same);
  void selectPayType(PayType type);
  void openAgreement(const std::string& title, std::string_view page);
  void goBuy();

  SaleInfo& info_ = params.info;
  Hold loading_;            // from the first show until the content has come
  bool validated_ = false;  // the server has accepted the payment: the screen leaves as it hides

  ListView* scroll_ = nullptr;
  Weak<TextBox> requestBox_;
  FakeTextField* name_ = nullptr;
  FakeTextField* tel_ = nullptr;
  std::vector<PayRow> payRows_;
  PayType payType_ = PayType::card;
  std::array<CheckBox*, 3> agreements_{};
};

}  // namespace rovido::scenes
