// One sale: how far it has come, its ticket, what was ordered, and as far as its state allows the billing,
// booking, buyer, request and operator sections; for an issued ticket also the cancellation notice, the
// refund policy and the voucher by e-mail. Its bottom button pays, sends the voucher, or closes the sheet.
#pragma once

#include "routes/order.h"
#include "scenes/screen.h"
#include "ui/list_view.h"

namespace rovido::scenes {

class OrderSheet final : public Screen<routes::OrderSheet> {
 public:
  using Screen::Screen;

  // Saves every voucher picture into the caches folder and hands them to the phone. Nothing calls it yet.
  void downloadVoucher();

 private:
  void create() override;
  void afterShow() override;

  void build();
  void addProgressStrip();
  void addStateTexts();
  void addTicketBox();
  void addContent();
  void addOrderedRows();
  void addBilling();
  void addLeader();
  void addBuyer();
  void addNotes();
  void addCancellation();
  void addBottomButton();

  void pay();
  void complete();
  void openRefundPolicy();
  void openVoucherDialog();

  const SaleInfo& info_ = params.info;
  ListView* list_ = nullptr;
};

}  // namespace rovido::scenes
