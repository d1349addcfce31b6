/*
 * Keeps a text in a scrolling preview and edits it in a page of its own. One Text object shows
 * either the stored text or the placeholder, and getText tells them apart by comparing the two.
 * The page works on a separate field, which only its write button copies back through setText;
 * closing the page runs the hide callback in leave.
 */
#include "ui/text_box.h"

#include "base/text.h"
#include "ui/images.h"
#include "ui/native_displays.h"
#include "ui/screen_frame.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr double padding = 5;
constexpr Color placeholderColor{0.8, 0.8, 0.8};
constexpr Millis pageTime = 300ms;

class EditorPage final : public Overlay {
 public:
  EditorPage(Group& root, TextBox& box, const TextBoxOptions& options)
      : Overlay(root, box), hideCallBack_(options.hideCallBack) {
    auto& frame =
        add<ScreenFrame>(FrameOptions{.title = options.title.value_or(Ui::of(box).getMessage("title_write")),
                                      .button = BackButton::close,
                                      .onBack = [this] { hide(); },
                                      .background = white});
    frame.addBarButton(G_IMG_DIR + "common/btn_write", whileOpen([this, &box] {
                         // Stored before closing, so that the hide callback already reads the new
                         // text through getText.
                         box.setText(field_->text());
                         hide();
                       }));
    addField(frame, options);
    // With "Name:" as a template, an empty box opens with that text in the field. Writing it back
    // unchanged still leaves getText empty, since the text equals the placeholder.
    field_->setText(options.is_format_input && box.getText().empty() ? options.placeholder : box.getText());
    rise();
  }

 private:
  void addField(ScreenFrame& frame, const TextBoxOptions& options) {
    Group& panel = frame.body.add();
    panel.setPosition(frame.bodyArea().center());
    panel.add<Rectangle>(options.fieldSize, rgb(247, 249, 250)).setStroke(rgb(233, 234, 235));
    field_ = &panel.add<TextField>(options.fieldSize, FieldOptions{.multiLine = true,
                                                                   .font = {options.font, options.fontSize},
                                                                   .color = options.fontColor});
    field_->setVisible(false);
    aniTextFieldListener(*field_, {});
    addNativeDisplay(*field_);
  }

  // A native field cannot fade with the page, so it shows only once the page stands.
  void rise() {
    const auto focus = [this] {
      field_->setVisible(true);
      field_->focus();
    };
    setY(100_h).setAlpha(hitAreaAlpha);
    enter({.y = 0, .alpha = 1, .time = pageTime, .easing = easing::outExpo, .onComplete = focus});
  }

  void leave() override {
    // Runs as the closing motion starts, not when it ends.
    run(hideCallBack_);
    stage().widgets.clearKeyboardFocus();
    field_->setVisible(false);
    leaveBy({.y = 100_h, .alpha = 0, .time = pageTime, .easing = easing::outExpo});
  }

  Action hideCallBack_;
  TextField* field_ = nullptr;
};

}  // namespace

// The members must stay declared in this order, because the hit area and the text are built inside
// scroll_.
TextBox::TextBox(Group& parent, const TextBoxOptions& options)
    : Group(parent),
      options_(options),
      bg_(add<Rectangle>(options.size, options.backgroundColor)),
      scroll_(add<ListView>(ScrollOptions{.size = options.size, .yieldsWheel = true})),
      hitArea_(newHitArea(scroll_.content(), options.size)),
      txt_content_(scroll_.content().add<Text>(TextOptions{
          .width = options.size.width - 2 * padding, .font = options.font, .fontSize = options.fontSize})) {
  bg_.setStroke(options.strokeColor.value_or(options.backgroundColor));
  setAction(hitArea_.setAnchor(Anchor::topLeft), [this] { showInput(); });
  txt_content_.place(Anchor::topLeft, {padding, padding});
  setText("");
  setAnchor(Anchor::center);
}

std::string TextBox::getText() const {
  // A template may end in a line feed, which writing trims away.
  return trim(txt_content_.text()) == trim(options_.placeholder) ? "" : txt_content_.text();
}

void TextBox::setText(std::string_view text) {
  const bool blank = isBlank(text);
  txt_content_.setText(blank ? options_.placeholder : trim(text));
  // The colour comes from the options on each call, so one set by setTextColor lasts until the
  // next setText.
  txt_content_.setColor(blank ? placeholderColor : options_.fontColor);
  // The area covers at least the whole frame and grows with a longer text: in a box 200 high, a
  // text ending at 350 makes it 355.
  hitArea_.setHeight(std::max(options_.size.height, txt_content_.bottom() + padding));
  scroll_.scrollToStart();
}

void TextBox::showInput() {
  // The reference empties once the page is gone; a page that still exists blocks a new one only
  // while it is open.
  if (inputGroup_ && inputGroup_->isOpen()) return;
  run(options_.showCallBack);
  inputGroup_ = stage().root().add<EditorPage>(*this, options_);
}

void TextBox::hideInput() {
  if (inputGroup_) inputGroup_->hide();
}

}  // namespace rovido
