/*
 * Shows the member's tendency result with recommended places under it, or an intro that offers the
 * test. create() chooses between the two by app.published.ANALYSIS. Each show then asks for places
 * that suit the two numbers calcAnalisys gives, and the answer is laid out as cards. The intro's
 * button and the menu both lead to startTest(), whose callback draws the result block anew. The
 * cards take their starting height from band_, so drawResult() has to run before any request is
 * worth making.
 */
#include "scenes/analysis/analysis.h"

#include "components/cards/content_cards.h"
#include "managers/published.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"

namespace rovido::scenes {
namespace {

constexpr size_t mostCards = 15;
constexpr Color heading = grey(70);

// The order of the two numbers counts, because the text becomes part of image names: 2 and 5 give
// "2_5", and drawResult() then loads result_2_5.png and tag_2_5.png.
std::string pairOf(const std::vector<double>& scores) {
  const auto [first, second] = calcAnalisys(scores);
  return std::to_string(first) + "_" + std::to_string(second);
}

}  // namespace

// The mode stays as it was found here: a result that comes later is drawn over the intro's place.
void Analysis::create() {
  newBackdrop(*this, COLOR::BACKGROUND);
  scroll_ = &getScrollView(
      *this, {.frame = Rect::at({}, screen().size()), .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING});
  // Stays stopped until beganShow() starts it; beganHide() stops it again.
  scroll_->stopHistory();
  Group& back = getBackButton(*this, BackButton::arrow);
  back.place(Anchor::topLeft, {0, 0});
  // With a result the back button moves into the list and scrolls away with it, so it is placed
  // once more under its new parent. Over the intro it stays fixed to the screen.
  if (app.published.ANALYSIS) {
    back.moveTo(scroll_->content());
    back.place(Anchor::topLeft, {0, 0});
    addMoreButton();
    drawResult();
  } else {
    addIntro();
  }
}

void Analysis::beganShow() { scroll_->startHistory(); }

void Analysis::afterShow() { loadRecommendations(); }

void Analysis::beganHide() { scroll_->stopHistory(); }

// Renewing the scope lets go of a request still under way, so its answer does not reach a screen
// that has been removed.
void Analysis::onRemoved() { recommendation_.renew(); }

// Black, with the pressed look laid over it.
void Analysis::addMoreButton() {
  Group& more = scroll_->content().add();
  newImage(more, G_IMG_DIR + "common/btn_more_a.png").setStyle({.tint = black});
  Image& over = newImage(more, G_IMG_DIR + "common/btn_more_b.png");
  over.setVisible(false);
  setPressAction(
      more, [&over](bool pressed) { over.setVisible(pressed); }, [this] { openMoreMenu(); });
  more.place(Anchor::topRight, {screen().w, 0});
}

void Analysis::openMoreMenu() {
  // The menu has a single entry, so the index passed to the callback is ignored.
  getPopupSelect(*this,
                 {{.label = app.getMessage("setting_tendency"), .callBack = [this](int) { startTest(); }}});
}

// It stands over the list and does not scroll.
void Analysis::addIntro() {
  Group& intro = add();
  // Kept weakly: startTest() removes the intro after the first result, and later results find the
  // handle empty.
  intro_ = intro;
  Text& title = getFixHeightText(intro, {.text = app.getMessage("tendency_open_string2"),
                                         .width = screen().w - 80_h,
                                         .fontSize = 22,
                                         .color = COLOR::TITLE_COLOR});
  title.place(Anchor::top, {screen().centerX, 180_h});
  // Takes its width from the title as laid out, not from the screen, so the title has to exist
  // first.
  Text& text = getFixWidthText(intro, {.text = app.getMessage("tendency_open_string"),
                                       .width = title.width() * 0.8,
                                       .fontSize = 16,
                                       .min_fontSize = 15,
                                       .color = COLOR::REVIEW_CONTENT});
  text.place(Anchor::top, {screen().centerX, title.bottom() + 15_h});
  newImage(intro, G_IMG_DIR + "analysis/img_pimlo.png").setPosition({screen().centerX, 600_h});
  intro
      .add<LabelButton>(LabelButtonOptions{.label = app.getMessage("start_tendency"),
                                           .size = {480_h, 100_h},
                                           .cornerRadius = 5,
                                           .action = [this] { startTest(); }})
      .setPosition({screen().centerX, 900_h});
}

// Needs a published result, which it reads without checking: create() tests for one, and
// AnalysisStep2::saved() stores one before it calls back. It can run repeatedly, since the former
// block is removed first. Cards from an earlier result stay until showRecommendations() replaces
// them.
void Analysis::drawResult() {
  if (result_) result_->remove();
  Group& block = scroll_->content().add();
  result_ = block;
  const std::string pair = pairOf(*app.published.ANALYSIS);
  const double middle = screen().centerX;
  const double textWidth = screen().w - 80_h;

  getFixHeightText(
      block,
      {.text = app.getMessage("my_treavel_style"), .width = textWidth, .fontSize = 18, .color = heading})
      .place(Anchor::top, {middle, 120_h});
  // From here down each piece hangs from the measured bottom of the one above, so a picture of
  // another height moves everything below it.
  auto& picture = newImage(block, app.ui.IMG_DIR + "analysis/result/result_" + pair + ".png")
                      .place(Anchor::top, {middle, 160_h});
  auto& keyword =
      newImage(block, G_IMG_DIR + "analysis/img_keyword.png").place(Anchor::top, {middle, picture.bottom()});
  auto& tag = newImage(block, app.ui.IMG_DIR + "analysis/result/tag_" + pair + ".png")
                  .place(Anchor::top, {middle, keyword.bottom() + 50_h});

  // An invisible strip that centres the heading of the recommendations and whose lower edge tells
  // showRecommendations() where the first card goes.
  auto& band = block.add<Rectangle>(Size{screen().w, 60_h}, transparent)
                   .place(Anchor::top, {middle, tag.bottom() + 80_h});
  band_ = band;
  getFixHeightText(block, {.text = app.getMessage("title_recommend_travel"),
                           .width = textWidth,
                           .fontSize = 16,
                           .color = heading})
      .setPosition(band.bounds().center());
}

// The test calls back once its result is saved; leaving it on the way calls nothing.
void Analysis::startTest() {
  // AnalysisStep1 hands this on to AnalysisStep2, which runs it after publishing the scores, so
  // drawResult() already reads the new ones.
  const auto onResult = [this] {
    if (intro_) intro_->remove();
    drawResult();
    app.RVN.mypage_is_reload = true;
  };
  app.go(routes::AnalysisStep1{.callBack = {*this, onResult}});
}

// On every show, so that the cards follow a new result and come back fresh from a detail. Only the answer to
// the latest request counts.
void Analysis::loadRecommendations() {
  if (!app.published.ANALYSIS || !band_) return;
  const auto [first, second] = calcAnalisys(*app.published.ANALYSIS);
  // Must come before the call below: renewed afterwards, the scope would drop the request just
  // made.
  recommendation_.renew();
  app.RVN.getRecommend(first, second,
                       {.owner = recommendation_, .onOk = [this](const std::vector<ContentInfo>& places) {
                          showRecommendations(places);
                        }});
}

void Analysis::showRecommendations(const std::vector<ContentInfo>& places) {
  if (cards_) cards_->remove();
  Group& cards = scroll_->content().add();
  cards_ = cards;
  // The band and the cards lie in sibling groups that are not moved after being added, so a height
  // in one is valid in the other.
  double top = band_->bottom();
  // Twenty places give fifteen cards, four give four, and an empty answer just leaves the old
  // cards removed.
  for (size_t i = 0; i < std::min(mostCards, places.size()); ++i) {
    top = PRV::newTravel(cards, app, places[i]).setCenterX(screen().centerX).setTop(top).bottom() +
          SCALE::SCROLL_CONTENT_GAP;
  }
  // Measured last, so that the height takes in the cards just added.
  scroll_->setScrollLength(120_h + scroll_->content().childBounds().height());
}

}  // namespace rovido::scenes
