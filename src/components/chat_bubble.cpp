/*
 * Draws the bubbles and date pills of a chat and measures them. newBubbleBody() fits a rectangle
 * to the laid-out text, and newChatBubble() reads that rectangle through bodyRect() to arrange the
 * time, name and picture around it. The two height functions build the real bubble or pill,
 * measure it and remove it, so a change to the drawing carries over to the heights.
 */
#include "components/chat_bubble.h"

#include <algorithm>

#include "components/services.h"
#include "ui/images.h"
#include "ui/text_fitting.h"
#include "ui/text_layout.h"

namespace rovido {
namespace {

constexpr Color pillColor = rgb(139, 155, 178);  // grey-blue
constexpr double pictureSide = 72;
constexpr double pictureGap = 16;
constexpr double edgeGap = 20;
constexpr double timeGap = 8;
constexpr double nameGap = 6;

// The widest line and the height of all of them.
Size textSize(const myText::Lines& lines) {
  double width = 0;
  // Lines count from 1, hence the inclusive end. Without lines the width stays 0.
  for (int line = 1; line <= lines.getLineCnt(); ++line) width = std::max(width, lines.getLine(line).width());
  return {width, lines.getTextGroup().height()};
}

Text& timeText(Group& parent, const std::string& time) {
  return parent.add<Text>(TextOptions{.text = time, .fontSize = 10, .color = CHAT_TIME});
}

}  // namespace

Group& newBubbleBody(Group& parent, const BubbleBodyOptions& options) {
  auto& body = parent.add();
  // Added empty and first: the size is known only after the text is laid out, yet the rectangle
  // must lie under the text and be the first child for bodyRect().
  auto& rect = body.add<Rectangle>(Size{}, options.own ? CHAT_OWN_FILL : CHAT_OTHER_FILL);
  const myText::Options look{.width = options.width, .lineSpace = 2, .color = CHAT_TEXT, .size = 12};
  auto& text = myText::newText(body, options.text, look);
  const Size size = textSize(text);
  text.bg.setWidth(size.width);  // the text's room is as wide as its lines, not as the wrap
  // The padding covers both sides together: a text of 200 by 30 with a padding of 30 by 30 gives
  // 230 by 60, and the text starts at 15, 15.
  rect.setSize({size.width + options.padding.width, size.height + options.padding.height});
  rect.place(Anchor::topLeft, {});
  // The text's own left edge stands where its lines begin.
  text.place(Anchor::topLeft, {options.padding.width / 2, options.padding.height / 2});

  auto& tail = newImage(body, G_IMG_DIR + "livechat/img_baloon_tail.png");
  tail.setStyle({.tint = rect.fill(), .mirrored = options.own});
  if (options.own) {
    tail.place(Anchor::topLeft, {rect.width(), 0});
  } else {
    // The tail hangs outside the rectangle, at negative x here, so the group is wider than the
    // rectangle.
    tail.place(Anchor::topRight, {0, 0});
  }
  return body;
}

// Relies on the rectangle being the body's first child, so nothing may be put before it or sent
// behind it.
Rect bodyRect(const Group& body) { return body.children().front()->bounds(); }

Group& newChatBubble(Group& row, Services& app, const ChatMessage& message) {
  auto& bubble = row.add();
  auto& body = newBubbleBody(
      bubble,
      {.text = message.message, .width = 325_w, .padding = {30 * 1_w, 30 * 1_h}, .own = message.is_me});
  const Rect rect = bodyRect(body);
  auto& time = timeText(bubble, message.reg_time);
  if (message.is_me) {
    time.place(Anchor::bottomRight, {-timeGap * 1_w, rect.bottom});
    // On a screen 640 wide, with units of 1, the bubble's right edge stands at 320 - 20 = 300;
    // another's left edge stands at -300.
    bubble.setAnchor(Anchor::right).setPosition({screen().w / 2 - edgeGap * 1_w, 0});
    return bubble;
  }
  auto& name = bubble.add<Text>(
      TextOptions{.text = app.getMessage("alert_title"), .fontSize = 12, .color = CHAT_TEXT});
  // The name sits above the rectangle, at negative y, and so adds to the height that
  // chatBubbleHeight() finds.
  name.place(Anchor::bottomLeft, {0, -nameGap * 1_h});
  auto& picture = newImage(bubble, G_IMG_DIR + "common/icon_loading.png");
  picture.setSize({pictureSide * 1_h, pictureSide * 1_h});
  // The gap between picture and rectangle is where the tail points.
  picture.place(Anchor::topRight, {-pictureGap * 1_w, 0});
  time.place(Anchor::bottomLeft, {rect.right + timeGap * 1_w, rect.bottom});
  bubble.setAnchor(Anchor::left).setPosition({edgeGap * 1_w - screen().w / 2, 0});
  return bubble;
}

double chatBubbleHeight(Group& parent, Services& app, const ChatMessage& message) {
  auto& bubble = newChatBubble(parent, app, message);
  const double height = bubble.height();
  // The trial bubble must go, or it would stay visible in `parent`.
  bubble.remove();
  return height;
}

Group& newDateRow(Group& row, const std::string& month, const std::string& day) {
  auto& pill = row.add();
  auto& text = getFixWidthText(
      pill, {.text = month + "." + day, .width = screen().w * 0.8, .fontSize = 12, .color = white});
  const Size size{text.width() + 40 * 1_w, text.height() + 20 * 1_h};
  // Made after the text, whose size it needs, and therefore sent to the back. A text of 60 by 20
  // gives a ground of 100 by 40 with a radius of 20, so its ends are half circles.
  auto& ground = pill.add<Rectangle>(size, pillColor, size.height / 2);
  ground.toBack();
  ground.place(Anchor::center, {});
  text.place(Anchor::center, {});
  pill.setAnchor(Anchor::center).setPosition({0, 0});
  return pill;
}

double dateRowHeight(Group& parent, const std::string& month, const std::string& day) {
  auto& pill = newDateRow(parent, month, day);
  // The row is 40 units higher than the pill, which keeps it clear of the messages around it.
  const double height = pill.height() + 40 * 1_h;
  pill.remove();
  return height;
}

}  // namespace rovido
