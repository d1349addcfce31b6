/*
 * Stacks captions and rows down a list's content at a running offset, y_, which grows by the
 * height of each piece. Each kind of row starts from addRow, which lays the background, the
 * dividing line and the label, and then puts its own control at the right end.
 */
#include "ui/settings_rows.h"

#include "ui/buttons.h"
#include "ui/images.h"
#include "ui/text_fitting.h"
#include "ui/touch_manager.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr DesignLength rowHeight{Axis::h, 96};
constexpr DesignLength captionHeight{Axis::h, 64};
constexpr DesignLength markRoom{Axis::h, 140};  // what the label leaves at the right for an arrow or a mark

std::string markPicture(SettingMark::Kind kind, std::string_view look) {
  const std::string stem = kind == SettingMark::Kind::toggle ? "mypage/btn_toggle_" : "mypage/btn_rabio_";
  return G_IMG_DIR + stem + std::string(look) + ".png";
}

}  // namespace

// Both pictures exist from the start and show() makes one of them visible, so the initial state is
// not reported to the handler.
SettingMark::SettingMark(Group& parent, Kind kind, bool state, Callback<bool> onChange)
    : Group(parent),
      off_(newImage(*this, markPicture(kind, "off"))),
      on_(newImage(*this, markPicture(kind, "on"))) {
  show(state);
  // The handler runs after the flip. It may call show() to put the old look back without being
  // called again, because show() reports to no one.
  setAction(*this, [this, onChange = std::move(onChange)] {
    show(!state_);
    if (onChange) onChange(state_);
  });
}

void SettingMark::show(bool state) {
  state_ = state;
  on_.setVisible(state);
  off_.setVisible(!state);
}

void SettingsRows::addCaption(const std::string& text) {
  Group& caption = content_.add();
  caption.setY(y_);
  if (!text.empty()) {
    getFixWidthText(caption, {.text = text,
                              .width = screen().w - 2 * SCALE::MARGIN_LEFT,
                              .fontSize = 12,
                              .align = Align::left,
                              .color = COLOR::NORMAL_140})
        .place(Anchor::bottomLeft, {SCALE::MARGIN_LEFT, captionHeight - 12_h});
  }
  y_ += captionHeight;
}

// The white rectangle comes first so that the line and the label lie over it. Rows are placed at
// the offset reached so far: after one caption the first row starts at 64 design units and the
// second at 160.
SettingRow SettingsRows::addRow(const std::string& label, double labelWidth) {
  Group& row = content_.add();
  row.setY(y_);
  row.add<Rectangle>(Size{screen().w, rowHeight}, white).place(Anchor::topLeft, {0, 0});
  row.add<Rectangle>(Size{screen().w, 1}, COLOR::TITLE_LINE_COLOR).place(Anchor::bottomLeft, {0, rowHeight});
  Text& text =
      getFixWidthText(row, {.text = label, .width = labelWidth, .fontSize = 15, .align = Align::left});
  text.place(Anchor::left, {SCALE::MARGIN_LEFT, rowHeight / 2});
  y_ += rowHeight;
  return {row, text};
}

SettingRow SettingsRows::addArrowRow(const std::string& label, Action action) {
  SettingRow row = addRow(label, screen().w - SCALE::MARGIN_LEFT - markRoom);
  // The arrow takes a copy of the action here; the row takes the original below. Moving it first
  // would leave the arrow with an empty action.
  newButton(row.row, G_IMG_DIR + "setting/btn_arrow", action)
      .place(Anchor::right, {screen().w, rowHeight / 2});
  setAction(row.row, std::move(action));
  return row;
}

SettingRow SettingsRows::addValueRow(const std::string& label, const std::string& value) {
  // The label keeps its line up to half the width; the value has what is left.
  const double half = screen().w / 2 - SCALE::MARGIN_LEFT;
  SettingRow row = addRow(label, half);
  // Uses the label's fitted width, so a short label leaves the value more room. With a screen 640
  // wide, margins of 20, a gap of 20 and a label of 100, the value gets 640 - 40 - 100 - 20 = 480.
  const double valueWidth = screen().w - 2 * SCALE::MARGIN_LEFT - row.label.width() - 20_h;
  getFixWidthText(
      row.row,
      {.text = value, .width = valueWidth, .fontSize = 14, .align = Align::right, .color = COLOR::NORMAL_140})
      .place(Anchor::right, {screen().w - SCALE::MARGIN_RIGHT, rowHeight / 2});
  return row;
}

SettingMark& SettingsRows::addMarkRow(const std::string& label, SettingMark::Kind kind, bool state,
                                      Callback<bool> onChange) {
  SettingRow row = addRow(label, screen().w - SCALE::MARGIN_LEFT - markRoom);
  // Radio marks flip on a tap just as toggles do and know nothing of each other, so keeping a
  // single one chosen is up to the handler, through show() on the marks returned here.
  auto& mark = row.row.add<SettingMark>(kind, state, std::move(onChange));
  mark.place(Anchor::right, {screen().w - SCALE::MARGIN_RIGHT, rowHeight / 2});
  return mark;
}

}  // namespace rovido
