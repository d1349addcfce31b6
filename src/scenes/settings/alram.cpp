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
constexpr Color cardColor = white;

// What `colour` shows at `alpha` over `ground`.
Color seenOver(Color colour, double alpha, Color ground) {
  const auto mix = [alpha](double top, double under) { return top * alpha + under * (1 - alpha); };
  return {mix(colour.red, ground.red), mix(colour.green, ground.green), mix(colour.blue, ground.blue)};
}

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
       .cardHeightOf = [this](const AlramInfo& alram) { return cardHeight(alram); },
       .buildCard = [this](Group& card, AlramInfo& alram) { buildCard(card, alram); }});
  list.view().stopHistory();
  list_ = list;
  ground_ = frame.background.fill();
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

// The text and the date, placed; a card is as high as they need.
double Alram::addText(Group& card, const AlramInfo& alram) {
  auto& text = myText::newText(card, alramText(app.translate, alram),
                               {.width = textWidth(), .lineSpace = 2, .size = 12});
  Text& date = getFixWidthText(card, {.text = alram.send_date,
                                      .width = textWidth(),
                                      .fontSize = 8,
                                      .align = Align::left,
                                      .color = COLOR::NORMAL_140});
  placeText(text, date);
  return std::max(minCardHeight(), date.bottom() + inset());
}

// The list needs it before the card is built: the text is laid out once, out of sight, to measure it.
double Alram::cardHeight(const AlramInfo& alram) {
  Group& scratch = add();
  scratch.setVisible(false);
  const double height = addText(scratch, alram);
  scratch.remove();
  return height;
}

void Alram::buildCard(Group& card, AlramInfo& alram) {
  auto& cardFrame = card.add<Rectangle>(Size{cardWidth(), minCardHeight()}, cardColor);
  cardFrame.setStroke(frameColor).place(Anchor::topLeft, {});
  Group& content = card.add();
  addIcon(content, app, alram);
  cardFrame.setSize({cardWidth(), addText(content, alram)});

  if (alram.is_read) showRead(cardFrame, content);
  setAction(card, [this, &cardFrame, &content, &alram] { open(cardFrame, content, alram); });
}

// A read card is drawn at half opacity. Its frame, which stands on the screen's own background, takes the
// colours that it shows so, and needs no blending of the whole card.
void Alram::showRead(Rectangle& cardFrame, Group& content) const {
  cardFrame.setFill(seenOver(cardColor, readAlpha, ground_))
      .setStroke(seenOver(frameColor, readAlpha, ground_));
  content.setAlpha(readAlpha);
}

// A notification that leads nowhere the app knows is still marked read. The list keeps the record, so a card
// built again for it is dimmed too.
void Alram::open(Rectangle& cardFrame, Group& content, AlramInfo& alram) {
  alram.is_read = true;
  showRead(cardFrame, content);
  app.RVN.readAlram(alram.id);
  if (alram.data) app.SL.moveScene(alram.data->element_type, alram.data->id);
}

}  // namespace rovido::scenes
