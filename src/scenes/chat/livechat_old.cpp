/*
 * Shows one room of the relay as a table whose rows are a date label, messages and the gaps
 * between them. Creation enters the room, sets its callback and then adds the earlier messages.
 * Those, the incoming records and the user's own text all go through the same step, which measures
 * a bubble, stores the row with a gap after it and puts off a scroll to the end. The row list and
 * the table grow together, since the table knows heights and positions but not contents.
 */
#include "scenes/chat/livechat_old.h"

#include "base/text.h"
#include "components/chat_bubble.h"
#include "components/profile_image.h"
#include "managers/live_chat.h"
#include "ui/list_view.h"
#include "ui/native_displays.h"

namespace rovido::scenes {
namespace {

double inputBarHeight() { return 120_h; }
double bubbleWidth() { return 360_w - 40_h; }
double edgeGap() { return 26_w; }
double gapRowHeight() { return 40_h; }
double dateRowHeight() { return 85_h; }
Size datePillSize() { return {120_w, 35_h}; }

constexpr std::string_view dateLabel = "1.25(Fri)";
constexpr std::string_view placeholder = "Plase Input Message";
constexpr double pictureGap = 16;
constexpr double nameGap = 6;
constexpr Millis scrollDelay = 100ms;
constexpr Millis scrollTime = 300ms;
constexpr Color pillColor = rgb(139, 155, 178);

// Own ones from the right edge; others beside the sender's picture, which leads to the sender's home, under
// the name line. The group's origin is its top-left corner.
Group& newOlderBubble(Group& parent, Services& app, const Id& user_id, const std::string& message, bool own) {
  auto& bubble = parent.add();
  auto& body = newBubbleBody(
      bubble, {.text = message, .width = bubbleWidth(), .padding = {40 * 1_w, 50 * 1_h}, .own = own});
  if (own) {
    // Positions in a row count from its middle, so half the screen width less the gap puts the
    // right edge 26_w inside the screen. The left-hand case below mirrors this.
    bubble.setAnchor(Anchor::right).setPosition({screen().w / 2 - edgeGap(), 0});
    return bubble;
  }
  auto& name = bubble.add<Text>(
      TextOptions{.text = app.getMessage("rovido_livechat_name"), .fontSize = 13, .color = CHAT_TEXT});
  // The negative y lifts the name's lower edge 6_h above the bubble's origin.
  name.place(Anchor::bottomLeft, {0, -nameGap * 1_h});
  // The picture hangs to the left of the origin, its right edge 16_w away and its top level with
  // the body's.
  getProfileImage(bubble, app, user_id, ProfileSize::middle)
      .place(Anchor::topRight, {-pictureGap * 1_w, bodyRect(body).top});
  bubble.setAnchor(Anchor::left).setPosition({edgeGap() - screen().w / 2, 0});
  return bubble;
}

}  // namespace

void LivechatOld::create() {
  auto& frame = newScreenFrame(*this, {.title = "Live Chat", .tabBar = TabBarMode::untouched});
  const Rect body = frame.bodyArea();
  table_ = &getTableView(frame.body,
                         {.frame = {0, body.top, screen().w, screen().h - inputBarHeight()},
                          .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING},
                         [this](Group& row, size_t index) { renderRow(row, index); });
  buildInputBar(frame.body);

  const RelayDeps deps{app.phone.sockets, app.phone.clock, app.runtime, printLine};
  rooms_ = std::make_unique<ChatRooms>(deps, chatRelay(app.settings), app.USER_INFO);
  const std::string& room = params.room_info.room_name;
  rooms_->enterChatRoom(room);
  rooms_->setChatRoomCallBack(room, [this](const Json& record) {
    // Records of another type are passed over. The third member is left out, so own keeps its
    // default of false and the message is drawn on the left.
    if (record["type"].text() == "livechat") addMessage({record["user_id"].id(), record["message"].text()});
  });

  insertRow(DateLabel{}, dateRowHeight());
  for (const PreMessage& earlier : params.pre_message) {
    // The earlier messages carry no mark of their own side, so it is worked out by comparing the
    // sender with the user.
    addMessage({earlier.user_id, earlier.message, earlier.user_id == app.USER_INFO.user_id});
  }
}

void LivechatOld::buildInputBar(Group& parent) {
  auto& bar = parent.add();
  const double top = screen().h - inputBarHeight();
  newImage(bar, G_IMG_DIR + "menu/img_shadow.png").place(Anchor::bottomLeft, {0, top});
  bar.add<Rectangle>(Size{screen().w, inputBarHeight()}).place(Anchor::topLeft, {0, top});
  auto& send = newButton(bar, G_IMG_DIR + "livechat/btn_submit_a.png",
                         G_IMG_DIR + "livechat/btn_submit_b.png", [this] { submit(); });
  send.place(Anchor::right, {screen().w, top + inputBarHeight() / 2});
  // Starting at 20_w and ending 20_w short of the button: with the button's left edge at 500_w,
  // the width is 460_w and the field runs from 20_w to 480_w.
  field_ = &bar.add<TextField>(Size{send.bounds().left - 40_w, 60_h},
                               FieldOptions{.placeholder = std::string(placeholder), .font = {.size = 14}});
  field_->place(Anchor::left, {20_w, top + inputBarHeight() / 2});
  // Kept out of sight until afterShow, when the screen is in place.
  field_->setVisible(false);
  addNativeDisplay(*field_);
}

void LivechatOld::afterShow() { field_->setVisible(true); }

// The callback set in create captures this screen, so it is taken back as the screen goes.
void LivechatOld::beganHide() { rooms_->unSetChatRoomCallBack(params.room_info.room_name); }

// Drawn at once, as it stands, and then sent.
void LivechatOld::submit() {
  const std::string text = field_->text();
  addMessage({app.USER_INFO.user_id, text, true});
  rooms_->sendLiveChat(text, params.room_info.room_name);
  field_->setText("");
}

void LivechatOld::addMessage(Said said) {
  // The table needs a height before the row is drawn, so a real bubble is built on the screen,
  // measured and removed. renderRow builds it again from the same values; a change to one call has
  // to be made in the other, or the row height no longer fits.
  auto& measured = newOlderBubble(*this, app, said.user_id, said.message, said.own);
  const double height = measured.height();
  measured.remove();
  insertRow(std::move(said), height);
  // With the date label, three messages make 1 + 3 * 2 = 7 rows, so a row index is not a message
  // index.
  insertRow(Gap{}, gapRowHeight());
  // Each new message restarts the wait, so a run of them, such as the earlier ones added in
  // create, ends in a single scroll 100ms after the last.
  pendingScroll_.cancel();
  pendingScroll_ =
      after(scrollDelay, [this] { table_->scrollToPosition(table_->endPosition(), scrollTime); });
}

void LivechatOld::insertRow(Row row, double height) {
  // The row goes in first, because renderRow reads it by the index the table hands over.
  rows_.push_back(std::move(row));
  table_->rows.insertRow(height);
}

void LivechatOld::renderRow(Group& row, size_t index) {
  // A Gap matches neither branch below and leaves its row empty; the height alone makes the space.
  const Row& shown = rows_.at(index);
  if (std::holds_alternative<DateLabel>(shown)) {
    auto& pill = row.add<Rectangle>(datePillSize(), pillColor, datePillSize().height / 2);
    pill.place(Anchor::center, {});
    row.add<Text>(TextOptions{.text = std::string(dateLabel), .fontSize = 14, .color = white})
        .place(Anchor::center, {});
  } else if (const auto* said = std::get_if<Said>(&shown)) {
    newOlderBubble(row, app, said->user_id, said->message, said->own);
  }
}

}  // namespace rovido::scenes
