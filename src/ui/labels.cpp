/*
 * Builds small composite labels out of engine texts, images and rectangles. Each constructor
 * creates its parts as children of the group, then sizes or places later parts from the measured
 * size of earlier ones, so the order of creation matters. Because parts are held as references set
 * in the initializer list, the order in which the header declares them is the order in which they
 * are built. CountPair and DistanceLabel fill in their texts through the same method that later
 * updates them, and both look up the Ui from their place in the tree.
 */
#include "ui/labels.h"

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "ui/images.h"
#include "ui/text_fitting.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr Millis awardTime = 300ms;

Text& newCounter(Group& parent, const CountOptions& options) {
  auto& text = parent.add<Text>(
      TextOptions{.font = options.font, .fontSize = options.fontSize, .color = options.color});
  text.setAnchor(Anchor::left);
  return text;
}

// The label comes first because the ground takes its size from it; toBack() then puts the ground
// behind the text.
Group& newChip(Group& row, const std::string& keyword, double fontSize, Color fill) {
  Group& chip = row.add();
  auto& label = chip.add<Text>(TextOptions{.text = keyword, .fontSize = fontSize, .color = COLOR::KEYWORD});
  chip.add<Rectangle>(Size{label.width() + 5_h, label.height() + 5_h}, fill, 2).toBack();
  return chip;
}

// Makes room for the nicknames with leading spaces, so the comment's first line starts after them
// while wrapped lines can use the full width. With an indent of 50 and a space 4 wide, 50 / 4
// rounds up to 13, and 2 more make 15 spaces, or 60. Without nicknames there are no spaces.
Text& newIndentedComment(Group& parent, const TagTextOptions& options, double indent) {
  const double space = parent.stage().fonts.width(" ", {options.font, options.fontSize});
  const size_t spaces = options.tag.empty() ? 0 : static_cast<size_t>(std::ceil(indent / space)) + 2;
  auto& comment = parent.add<Text>(TextOptions{std::string(spaces, ' ') + options.text, options.width,
                                               options.font, options.fontSize, options.align});
  comment.setAnchor(Anchor::topLeft);
  if (options.height > 0) {
    auto& window = parent.add<Container>(Size{options.width, options.height});
    window.setAnchor(Anchor::topLeft);
    comment.moveTo(window);
    // Positions in the window count from its middle, so for 400 by 100 the comment's top-left
    // corner goes to -200, -50, the window's own corner.
    comment.setPosition({-options.width / 2, -options.height / 2});
  }
  return comment;
}

std::string distanceText(double kilometres) {
  return kilometres < 1 ? toText(std::floor(kilometres * 1000)) + "m" : toText(math_round(kilometres)) + "km";
}

// With a shadow the text is fitted to the width instead of wrapped, so the copy that TitleSet lays
// behind it has the same shape.
Text& newTitleLine(Group& parent, const std::string& text, double fontSize, const TitleSetOptions& options) {
  if (options.shadow) {
    return getFixWidthText(parent,
                           {.text = text, .width = options.width, .fontSize = fontSize, .color = white});
  }
  return parent.add<Text>(
      TextOptions{.text = text, .width = options.width, .fontSize = fontSize, .align = Align::center});
}

}  // namespace

CountPair::CountPair(Group& parent, const CountOptions& options)
    : Group(parent),
      txt_count_interest(newCounter(*this, options)),
      txt_count_review(newCounter(*this, options)),
      gap_(options.gap) {
  setCount(options.countLike, options.countRreview);
}

void CountPair::setCount(std::optional<int> likes, std::optional<int> reviews) {
  const Ui& ui = Ui::of(*this);
  if (likes) txt_count_interest.setText(ui.getMessage("interest") + " " + std::to_string(*likes));
  if (reviews) txt_count_review.setText(ui.getMessage("review") + " " + std::to_string(*reviews));
  // The first counter's width changes with its number, so the second is placed anew after every
  // update, even when only one count was given.
  placeRightOf(txt_count_review, txt_count_interest, gap_);
}

AwardTitle::AwardTitle(Group& parent, const AwardTitleOptions& options)
    : Group(parent),
      str(getFixWidthText(*this, {.text = options.text,
                                  .width = options.width,
                                  .font = options.font,
                                  .fontSize = options.fontSize,
                                  .min_fontSize = options.min_fontSize,
                                  .align = options.align,
                                  .color = options.color})),
      award(add()) {
  // The badge is 0.85 of the title's height, so the title must exist first: a title 40 high gets a
  // badge 34 high.
  const Size badge{options.award_width, str.height() * 0.85};
  award.add<Rectangle>(badge, options.award_color, 2);
  getFixWidthHeightText(award, {.text = options.text_award,
                                .width = badge.width - 4_h,
                                .height = badge.height,
                                .font = options.font,
                                .fontSize = options.fontSize,
                                .color = white});
  str.place(Anchor::left, {award.right() + 10_h, 0});
}

void AwardTitle::hideAward() {
  // A fade still running from showAward() would bring the badge back after its alpha is set to 0.
  fade_.cancel();
  award.setAlpha(0);
  moveTitle(award.x());
}

void AwardTitle::showAward() {
  fade_.cancel();
  fade_ = award.transitionTo({.alpha = 1, .time = awardTime, .easing = easing::outQuart});
  moveTitle(award.x() + award.width() + 10_h);
}

// Cancels the slide in progress first, so that quick changes between hiding and showing never
// leave two transitions driving the same x.
void AwardTitle::moveTitle(double x) {
  move_.cancel();
  move_ = str.transitionTo({.x = x, .time = awardTime, .easing = easing::outQuart});
}

Group& getKeyword(Group& parent, const std::vector<std::string>& keywords, const KeywordOptions& options) {
  Group& row = parent.add();
  for (size_t i = 0; i < std::min(keywords.size(), options.limitCount); ++i) {
    // The row is as wide as the chips kept so far, so each new chip starts one gap after the last.
    const double left = i == 0 ? 0 : row.width() + SCALE::KEYWORD_GAP_WIDTH;
    const Color fill = i == 0 && options.isInStamp ? rgb(27, 162, 226) : COLOR::PRIMARY_DEEP;
    DisplayObject& chip = newChip(row, keywords[i], options.size, fill).place(Anchor::topLeft, {left, 0});
    // A chip's width is known only once it is built, so it is placed first and taken out again if
    // it passes the limit. With a limit of 200, a chip from 90 to 210 is removed. If the first
    // chip is already too wide, the row stays empty.
    if (chip.right() > options.limitWidth) {
      chip.remove();
      break;
    }
  }
  return row;
}

TagText::TagText(Group& parent, const TagTextOptions& options)
    : Group(parent),
      tag(add<Text>(TextOptions{.text = join(options.tag, " "),
                                .font = options.font,
                                .fontSize = options.fontSize,
                                .color = rgb(255, 0, 0)})),
      comment(newIndentedComment(*this, options, tag.width())) {
  tag.setAnchor(Anchor::topLeft);
}

DistanceLabel::DistanceLabel(Group& parent, const DistanceOptions& options)
    : Group(parent),
      icon(newImage(*this,
                    G_IMG_DIR + (options.icon_style == IconStyle::black ? "common/icon_local_black.png"
                                                                        : "common/icon_local_white.png"))),
      label(add<Text>(TextOptions{.text = "...", .fontSize = FONT_SIZE::DISTANCE})),
      useGPS_(options.useGPS) {
  icon.setSize({24_h, 32_h});
  label.place(Anchor::top, {0, icon.bottom() + 1});
  if (options.icon_style == IconStyle::black) label.setColor({0.6, 0.6, 0.6});
  setAnchor(Anchor::center);
  refreshDistance(options.distance);
}

// Without a distance the whole label is hidden, and the 0 only stands in for the text. "GPS Off"
// appears only where the distance depends on the GPS. When location is denied the text turns
// transparent, but the pin keeps its visibility.
void DistanceLabel::refreshDistance(std::optional<double> kilometres) {
  const UiHooks& hooks = Ui::of(*this).hooks;
  setVisible(kilometres.has_value());
  label.setText(useGPS_ && !hooks.gpsState() ? "GPS Off" : distanceText(kilometres.value_or(0)));
  label.setAlpha(hooks.locationDenied() ? 0 : 1);
}

TitleSet::TitleSet(Group& parent, const TitleSetOptions& options)
    : Group(parent),
      title(newTitleLine(*this, options.title, FONT_SIZE::SCROLL_CONTENT_BIG_TITLE, options)),
      title_sub(newTitleLine(*this, options.title_sub, FONT_SIZE::SCROLL_CONTENT_BIG_TITLE_SUB, options)) {
  placeBelow(title_sub, title, 20_h);
  if (options.shadow) {
    auto& shadow = newTitleLine(*this, options.title, FONT_SIZE::SCROLL_CONTENT_BIG_TITLE, options);
    // The same title in faint black, one unit right and down, sent behind the white one.
    shadow.setColor(black.withAlpha(0.3)).setPosition({1, 1}).toBack();
  }
  setAnchor(Anchor::center);
}

}  // namespace rovido
