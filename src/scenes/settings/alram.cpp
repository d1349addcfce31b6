#include "scenes/settings/alram.h"

#include "components/profile_image.h"
#include "managers/scene_link.h"
#include "ui/text_layout.h"

namespace rovido::scenes {
namespace {

double cardWidth() { return 600_w; }
double minCardHeight() { return 114_h; }
double iconSide() { return static_cast<int>(ProfileSize::small) * 1_h; }
double inset() { return 20_h; }
double textLeft() { return 20_w + iconSide() + 20_w; }
double textWidth() { return cardWidth() - iconSide() - 60_w; }

constexpr double readAlpha = 0.5;
constexpr Color frameColor = COLOR::REVIEW_FRAME_STROKE;

// The service's own icon, or the sender's picture, which leads to the sender's home.
void addIcon(Group& card, Services& app, const AlramInfo& alram) {
  const Point corner{20_w, inset()};
  if (alram.isFromService()) {
    newImage(card, G_IMG_DIR + "common/icon_alram.png").place(Anchor::topLeft, corner);
  } else {
    getProfileImage(card, app, alram.from_user_id, ProfileSize::small)
        .place(Anchor::center, corner + Point{iconSide() / 2, iconSide() / 2});
  }
}

// A text of one line stands with the date around the card's middle; a longer one has its second line begin
// there, so that it reads from beside the icon.
void placeText(myText::Lines& text, DisplayObject& date) {
  const double middle = minCardHeight() / 2;
  constexpr double dateGap = 2;
  text.place(Anchor::topLeft, {textLeft(), 0});
  if (text.getLineCnt() == 1) {
    text.setTop(middle - (text.height() + dateGap * 1_h + date.height()) / 2);
  } else {
    const double secondLine = text.getLine(2).stageBounds().top - text.stageBounds().top;
    text.setTop(middle - secondLine);
  }
  date.place(Anchor::topLeft, {textLeft(), text.bottom() + dateGap * 1_h});
}

}  // namespace

std::string alramText(const TranslateManager& translate, const AlramInfo& alram) {
  const std::optional<std::string>& key = alram.message_key;
  std::string text = key && !key->empty() && *key != "no_message_key"
                         ? translate.getMach(*key, {alram.from_user_nickname})
                         : alram.message;
  return text.empty() ? "-" : text;
}

void Alram::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("activity")});
  auto& list = newScrollPages<AlramInfo>(
      frame.body, app,
      {.frame = frame.bodyArea(),
       .fetch =
           [this](int lastIndex, Reply<FirstThousand<AlramInfo>> reply) {
             app.RVN.getAlramList(lastIndex, std::move(reply));
           },
       .buildCard = [this](Group& content, const AlramInfo& alram) -> DisplayObject& {
         return addCard(content, alram);
       }});
  list.view().stopHistory();
  list_ = list;
}

void Alram::beganShow() {
  if (list_) list_->view().startHistory();
}

void Alram::afterShow() {
  onFirstShow([this] {
    list_->loadNextPage();
    app.RVN.viewAlram();
  });
}

void Alram::beganHide() {
  if (list_) list_->view().stopHistory();
}

void Alram::beganRemove() {
  if (list_) list_->view().remove();
}

DisplayObject& Alram::addCard(Group& content, const AlramInfo& alram) {
  Group& card = content.add();
  auto& cardFrame = card.add<Rectangle>(Size{cardWidth(), minCardHeight()});
  cardFrame.setStroke(frameColor).place(Anchor::topLeft, {});
  addIcon(card, app, alram);

  auto& text = myText::newText(card, alramText(app.translate, alram),
                               {.width = textWidth(), .lineSpace = 2, .size = 12});
  Text& date = getFixWidthText(card, {.text = alram.send_date,
                                      .width = textWidth(),
                                      .fontSize = 8,
                                      .align = Align::left,
                                      .color = COLOR::NORMAL_140});
  placeText(text, date);
  cardFrame.setSize({cardWidth(), std::max(minCardHeight(), date.bottom() + inset())});

  if (alram.is_read) card.setAlpha(readAlpha);
  setAction(card, [this, &card, alram] { open(card, alram); });
  return card;
}

// A notification that leads nowhere the app knows is still marked read.
void Alram::open(DisplayObject& card, const AlramInfo& alram) {
  card.setAlpha(readAlpha);
  app.RVN.readAlram(alram.id);
  if (alram.data) app.SL.moveScene(alram.data->element_type, alram.data->id);
}

}  // namespace rovido::scenes
