#include "scenes/order/voucher.h"

#include "components/gallery.h"
#include "ui/buttons.h"
#include "ui/drawn_fields.h"
#include "ui/overlay.h"

namespace rovido::scenes {
namespace {

// Sample pictures, which stand in for the sale's own until it has them.
constexpr const char* samplePictures[] = {"images/tmp/voucher_1.jpg", "images/tmp/voucher_2.jpg",
                                          "images/tmp/voucher_3.jpg"};

double buttonGap() { return 20_w; }

// Asks for an address and sends the voucher there, as often as the user likes; it stays open until it is
// closed by its button, a tap beside it or the back key.
class EmailDialog final : public Overlay {
 public:
  EmailDialog(Group& voucher, Services& app, Id sale_id)
      : Overlay(voucher), app_(app), sale_id_(std::move(sale_id)) {
    setAction(newBackdrop(*this, black.withAlpha(0.3)), whileOpen([this] { hide(); }));

    const Size faceSize{520_w, 330_h};
    auto& face = add();
    face.setPosition({screen().centerX, screen().h * 0.35});
    face.add<Rectangle>(faceSize, white, 10).swallowTouches();
    face
        .add<Text>(TextOptions{
            .text = "이메일 입력", .font = FONT::BOLD, .fontSize = 18, .color = COLOR::TITLE_COLOR})
        .setPosition({0, -faceSize.height / 2 + 50_h});
    getBackButton(face, BackButton::close, whileOpen([this] { hide(); }))
        .place(Anchor::topRight, {faceSize.width / 2, -faceSize.height / 2});

    field_ = &newFakeTextField(face, {.size = {440_w, 70_h},
                                      .placeholder = "",
                                      .strokeColor = grey(220),
                                      .backgroundColor = white,
                                      .fontSize = 16,
                                      .fontColor = COLOR::TITLE_COLOR});
    field_->setPosition({0, -10_h});
    face
        .add<LabelButton>(LabelButtonOptions{
            .label = "전송", .size = {440_w, 76_h}, .action = whileOpen([this] { send(); })})
        .setPosition({0, faceSize.height / 2 - 60_h});
  }

 private:
  // The address goes as the field holds it; the server decides whether it is one.
  void send() {
    app_.RVN.sendVoucher(sale_id_, field_->getText(),
                         {.owner = *this, .hold = app_.LoadingLayer.hold(), .onOk = [this](bool sent) {
                            if (sent) app_.alerts.show("success_send_voucher");
                          }});
  }

  Services& app_;
  Id sale_id_;
  FakeTextField* field_ = nullptr;
};

}  // namespace

void Voucher::create() {
  auto& frame = newScreenFrame(*this, {.title = "바우처", .button = BackButton::close});
  addGallery(frame);
  addButtons();
}

// Nothing waits for the opening motion yet.
void Voucher::afterShow() {
  onFirstShow([] {}, 500ms);
}

void Voucher::addGallery(const ScreenFrame& frame) {
  const Rect area = frame.bodyArea();
  auto& gallery = newGallery(
      frame.body, {.width = area.width(), .height = area.height(), .margin_w = 40_h, .margin_h = 20_h});
  gallery.place(Anchor::topLeft, {area.left, area.top});
  for (const char* path : samplePictures) gallery.add(newImage(gallery, path));
}

// Side by side in the lower right corner: the e-mail, then the save button, which does nothing yet.
void Voucher::addButtons() {
  Group& save = newButton(*this, G_IMG_DIR + "common/btn_save", [] {});
  save.place(Anchor::bottomRight, {screen().w - buttonGap(), screen().h - buttonGap()});
  Group& email = newButton(*this, G_IMG_DIR + "common/btn_email", [this] { openEmailDialog(); });
  email.place(Anchor::bottomRight, {save.left() - buttonGap(), save.bottom()});
}

void Voucher::openEmailDialog() { add<EmailDialog>(app, params.info.id); }

}  // namespace rovido::scenes
