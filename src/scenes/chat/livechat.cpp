/*
 * Keeps the conversation as a list of rows beside a table that is told only their heights and asks
 * for a row's content by index. Earlier messages and those from the relay's callback take the same
 * path: a date row is put in where the date changes, the bubble is measured, and the row is stored
 * and announced to the table. The connection is made on the first show, suspended on hide and quit
 * on removal. The writer is a panel above a dim layer; opening and closing share one motion task,
 * so the newer movement replaces the older.
 */
#include "scenes/chat/livechat.h"

#include "base/text.h"
#include "components/chat_bubble.h"
#include "ui/dim.h"
#include "ui/list_view.h"
#include "ui/native_displays.h"

namespace rovido::scenes {
namespace {

double writeBarHeight() { return 72_h; }
Size panelSize() { return {580_w, 200_h}; }
double panelTop() { return 200_h; }
double sendButtonWidth() { return 120_w; }
double fieldMargin() { return 20_w; }

constexpr double panelDrop = 100;  // screen units below its place
constexpr Millis writerTime = 300ms;
constexpr Millis scrollTime = 200ms;
// Multiplied by 1_h where it is used, whereas panelDrop goes into positions unscaled.
constexpr double messageRowExtra = 60;
constexpr Color sendPressed = rgb(214, 70, 42);

}  // namespace

void Livechat::create() {
  auto& frame = newScreenFrame(*this, {.title = "Live Chat"});
  const Rect body = frame.bodyArea();
  const double barTop = screen().h - writeBarHeight();
  auto& table = getTableView(
      frame.body, {.frame = {0, body.top, screen().w, barTop}, .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING},
      [this](Group& row, size_t index) { renderRow(row, index); });
  table_ = &table;
  buildWriteBar(frame.body);
  buildWriter();
}

// Anywhere on it opens the writer.
void Livechat::buildWriteBar(Group& parent) {
  auto& bar = parent.add();
  const double top = screen().h - writeBarHeight();
  newImage(bar, G_IMG_DIR + "menu/img_shadow.png").place(Anchor::bottomLeft, {0, top});
  auto& ground = bar.add<Rectangle>(Size{screen().w, writeBarHeight()});
  ground.place(Anchor::topLeft, {0, top});
  setAction(ground, [this] { openWriter(); });
  newButton(bar, G_IMG_DIR + "livechat/btn_submit_a.png", G_IMG_DIR + "livechat/btn_submit_b.png", [this] {
    openWriter();
  }).place(Anchor::right, {screen().w, top + writeBarHeight() / 2});
}

// Leaves the writer closed: the panel is transparent and lowered by panelDrop, and the field is
// hidden by a call of its own.
void Livechat::buildWriter() {
  auto& writer = add();
  dim_ = &getAlphaBg(writer);
  dim_->setMaxAlpha(0.3);
  dim_->setTapAction([this] { closeWriter(); });

  panel_ = &writer.add();
  const Size size = panelSize();
  auto& ground = panel_->add<Rectangle>(size);
  ground.place(Anchor::topLeft, {});
  auto& send = panel_->add<Rectangle>(Size{sendButtonWidth(), size.height}, COLOR::PRIMARY_DEEP);
  send.place(Anchor::topRight, {size.width, 0});
  newImage(*panel_, G_IMG_DIR + "livechat/btn_submit_icon.png")
      .place(Anchor::center, {size.width - sendButtonWidth() / 2, size.height / 2});
  setPressAction(
      send, [&send](bool pressed) { send.setFill(pressed ? sendPressed : COLOR::PRIMARY_DEEP); },
      [this] { submit(); });

  // In _w units the width is 580 - 120 - 2 * 20 = 420: the panel less the send area and a margin
  // on both sides of the field.
  const double fieldWidth = size.width - sendButtonWidth() - 2 * fieldMargin();
  field_ = &getTextField(*panel_, {.size = {fieldWidth, size.height - 2 * fieldMargin()}, .fontSize = 14});
  field_->place(Anchor::topLeft, {fieldMargin(), fieldMargin()});
  field_->hide();
  addNativeDisplay(field_->field);

  panel_->place(Anchor::topLeft, {(screen().w - size.width) / 2, panelTop() + panelDrop});
  panel_->setAlpha(0);
}

void Livechat::openWriter() {
  panelMotion_.cancel();
  field_->show();
  dim_->show(writerTime, easing::outExpo);
  // A close cut short may have left the panel partway, so the slide starts again from the lowered
  // place. The alpha is not reset and goes on from its present value.
  panel_->setY(panelTop() + panelDrop);
  // The native field slides in with the panel; a field that is not yet seen cannot take the keyboard.
  panelMotion_ = panel_->transitionTo(
      {.y = panelTop(), .alpha = 1, .time = writerTime, .easing = easing::outBack, .onComplete = [this] {
         field_->field.focus();
       }});
}

void Livechat::closeWriter() {
  // An opening still under way would otherwise end by focusing the field that is hidden next.
  panelMotion_.cancel();
  field_->hide();
  // A tap on the dim drops the draft as well, and submit has to read the text before it calls this
  // method.
  field_->setText();
  dim_->hide(writerTime, easing::outExpo);
  panelMotion_ = panel_->transitionTo(
      {.y = panelTop() + panelDrop, .alpha = 0, .time = writerTime, .easing = easing::outExpo});
}

// The user's own message is drawn when the relay brings it back.
void Livechat::submit() {
  const std::string text = trim(field_->getText());
  // Text of nothing but blanks trims to empty: it is not sent, yet the writer closes.
  if (!text.empty() && connection_) connection_->send(text);
  closeWriter();
}

// Connected and drawn once; a later show only resumes what the hide suspended.
void Livechat::afterShow() {
  if (!isFirstShow()) {
    if (connection_) connection_->resume();
    return;
  }
  const RelayDeps deps{app.phone.sockets, app.phone.clock, app.runtime, printLine};
  // The result may be null, so each use of connection_ tests it first; the earlier messages are
  // drawn either way.
  connection_ =
      LiveChat::newConnect(deps, chatRelay(app.settings), app.USER_INFO,
                           {.channel = params.live_chat_info.channel_info.id,
                            .receiveCallBack = [this](const ChatMessage& message) { addMessage(message); }});
  if (connection_) connection_->sendData(Json::object({{"content_id", params.content_id}}));
  const auto& previous = params.live_chat_info.previous_chat;
  // Walked from the back, so the list's last entry becomes the top message: c, b, a is shown as a,
  // b, c.
  for (auto message = previous.rbegin(); message != previous.rend(); ++message) addMessage(*message);
  if (connection_) connection_->resume();
}

void Livechat::beganHide() {
  if (connection_) connection_->suspend();
}

void Livechat::beganRemove() {
  if (connection_) connection_->quitConnect();
}

// A date row before the first message, and before each whose date differs from the last date row's.
void Livechat::addMessage(ChatMessage message) {
  // Dates A, A, B give the rows date, message, message, date, message. The test for no rows
  // matters because lastDate_ starts empty and would equal an empty reg_date on the first message.
  if (rows_.empty() || message.reg_date != lastDate_) {
    lastDate_ = message.reg_date;
    DateRow date{message.reg_month, message.reg_day};
    insertRow(date, dateRowHeight(*this, date.month, date.day));
  }
  // Decided before the height is taken, so that the measuring and the later drawing work from the
  // same message.
  message.is_me = message.sent_user_id == app.USER_INFO.user_id.text;
  const double height = chatBubbleHeight(*this, app, message) + messageRowExtra * 1_h;
  insertRow(std::move(message), height);
  // While the rows together are no higher than the table there is nothing to scroll to;
  // rowsHeight_ counts the date rows too.
  if (rowsHeight_ > table_->bounds().height()) table_->scrollToPosition(table_->endPosition(), scrollTime);
}

void Livechat::insertRow(Row row, double height) {
  // Stored before the table hears of it, because renderRow looks the index up here and at() throws
  // when there is no such row. Rows are only added at the end, so an index keeps its meaning.
  rows_.push_back(std::move(row));
  rowsHeight_ += height;
  table_->rows.insertRow(height);
}

void Livechat::renderRow(Group& row, size_t index) {
  if (const auto* date = std::get_if<DateRow>(&rows_.at(index))) {
    newDateRow(row, date->month, date->day);
  } else {
    newChatBubble(row, app, std::get<ChatMessage>(rows_[index]));
  }
}

}  // namespace rovido::scenes
