/*
 * Builds a section from top to bottom. addRow(), addParagraph() and addItem() each call divide(),
 * place their content below nextTop_, read how far down it reaches and hand that to grow().
 * nextTop_ is the running position they share, and the sheet's height follows it. Content is
 * measured after it is placed, so wrapped text decides the height of its row. What is added first
 * lies behind, so the sheet and a row's ground are created before the text over them.
 */
#include "ui/info_section.h"

#include "engine/shapes.h"
#include "engine/stage.h"

namespace rovido {
namespace {

constexpr Color titleLine = grey(232);
constexpr Color rowLine = grey(238);

double titleBarHeight() { return 70_h; }
double rowPadding() { return 18_h; }
double labelGap() { return 20_w; }

}  // namespace

double InfoSection::inset() { return 24_w; }

InfoSection::InfoSection(Group& parent, const InfoSectionOptions& options)
    : Group(parent), options_(options), sheet_(add<Rectangle>(Size{options.width, 1}, options.ground)) {
  sheet_.setAnchor(Anchor::topLeft);
  sheet_.place(Anchor::topLeft, {0, 0});
  // Without a title nextTop_ stays 0, so the first row starts at the very top.
  if (!options.title) return;
  auto& title = add<Text>(TextOptions{.text = *options.title,
                                      .width = innerWidth(),
                                      .font = FONT::BOLD,
                                      .fontSize = 16,
                                      .color = COLOR::TITLE_COLOR});
  title.place(Anchor::left, {inset(), titleBarHeight() / 2});
  add<Rectangle>(Size{options.width, 1}, titleLine).place(Anchor::topLeft, {0, titleBarHeight() - 1});
  grow(titleBarHeight());
}

// The row's height is still unknown here, so callers replace the height of 1 once the text is
// placed. Without a colour in the look the ground exists but stays hidden.
Rectangle& InfoSection::rowGround(const InfoRowLook& look, double top) {
  auto& ground = add<Rectangle>(Size{width(), 1}, look.ground.value_or(options_.ground));
  ground.place(Anchor::topLeft, {0, top});
  ground.setVisible(look.ground.has_value());
  return ground;
}

Text& InfoSection::addRow(const std::string& label, const std::string& value, const InfoRowLook& look) {
  divide();
  const double top = nextTop_;
  Rectangle& ground = rowGround(look, top);
  // A label keeps its line unless it would take more than half the width.
  const double labelWidth =
      std::min(stage().fonts.width(label, {.face = look.font, .size = look.fontSize}) + 1, innerWidth() / 2);
  // With an inner width of 552 and a gap of 20, a label measuring 100 gets 101 and leaves the
  // value 431; one measuring 400 is held to 276, wraps, and leaves 256.
  auto& labelText = add<Text>(TextOptions{
      .text = label, .width = labelWidth, .font = look.font, .fontSize = look.fontSize, .color = look.label});
  labelText.place(Anchor::topLeft, {inset(), top + rowPadding()});
  auto& valueText = add<Text>(TextOptions{.text = value,
                                          .width = innerWidth() - labelWidth - labelGap(),
                                          .font = look.font,
                                          .fontSize = look.fontSize,
                                          .align = Align::right,
                                          .color = look.value});
  valueText.place(Anchor::topRight, {width() - inset(), top + rowPadding()});
  // Either text may wrap to more lines, so the lower of the two ends the row.
  const double bottom = std::max(labelText.bottom(), valueText.bottom()) + rowPadding();
  ground.setHeight(bottom - top);
  grow(bottom);
  return valueText;
}

Text& InfoSection::addParagraph(const std::string& text, const InfoRowLook& look) {
  divide();
  const double top = nextTop_;
  Rectangle& ground = rowGround(look, top);
  auto& paragraph = add<Text>(TextOptions{.text = text,
                                          .width = innerWidth(),
                                          .font = look.font,
                                          .fontSize = look.fontSize,
                                          .color = look.value});
  paragraph.place(Anchor::topLeft, {inset(), top + rowPadding()});
  const double bottom = paragraph.bottom() + rowPadding();
  ground.setHeight(bottom - top);
  grow(bottom);
  return paragraph;
}

DisplayObject& InfoSection::addItem(DisplayObject& item, Align align, double gapAbove) {
  divide();
  // With nextTop_ at 100, a gap of 10 and a padding of 18, an item 40 high stands from 128 to 168
  // and nextTop_ becomes 186.
  const double top = nextTop_ + gapAbove;
  if (align == Align::center) {
    item.setCenterX(width() / 2);
  } else if (align == Align::right) {
    item.setRight(width() - inset());
  } else {
    item.setLeft(inset());
  }
  item.setTop(top + rowPadding());
  grow(item.bottom() + rowPadding());
  return item;
}

void InfoSection::addSpace(double height) { grow(nextTop_ + height); }

// Runs before the new content moves nextTop_, so the line falls on the seam. The first entry gets
// none, since the title bar is not counted: three rows have two lines.
void InfoSection::divide() {
  if (options_.divided && rows_ > 0) {
    add<Rectangle>(Size{innerWidth(), 1}, rowLine).place(Anchor::topLeft, {inset(), nextTop_});
  }
  ++rows_;
}

// Takes the new bottom as a position in the section, not as an amount to add.
void InfoSection::grow(double bottom) {
  nextTop_ = bottom;
  sheet_.setHeight(bottom);
}

}  // namespace rovido
