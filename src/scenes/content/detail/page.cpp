/*
 * Builds the scrolling column of the content detail and the pieces that its sections share. A
 * section creates its block in the page's content, fills it, and then appends it to the list. A
 * sheet hangs from the middle of its block's top edge, so positions in a block run left and right
 * of zero. SectionBox remembers where its next item goes and stretches its sheet with each one.
 */
#include "scenes/content/detail/page.h"

#include "ui/text_layout.h"

namespace rovido {
namespace {

double inset() { return 40_h; }

}  // namespace

ContentPage::ContentPage(Group& parent, Services& app, const ContentInfo& info)
    : ListView(parent, ListViewOptions{.frame = Rect::at({}, screen().size()),
                                       .bottomPadding = 2 * SCALE::SCROLL_BOTTOM_PADDING}),
      app(app),
      info(info) {}

Rectangle& addSheet(Group& block, Size size, double cornerRadius) {
  auto& sheet = block.add<Rectangle>(size, white, cornerRadius);
  // Anchored at its top, a sheet 600w wide runs from -300w to 300w. Sending it to the back lets a
  // caller add it after the items that it measures.
  sheet.setStroke(COLOR::REVIEW_FRAME_STROKE).setAnchor(Anchor::top).toBack();
  return sheet;
}

Group& newIconBar(ContentPage& page, const BarOptions& options) {
  Group& bar = page.content().add();
  const Rectangle& sheet = addSheet(bar, {600_w, 72_h}, options.cornerRadius).setStroke(options.stroke);

  Group& caption = bar.add();
  const Image& icon = newImage(caption, G_IMG_DIR + options.icon);
  Text& label = getFixWidthText(caption, {.text = options.label,
                                          .width = sheet.width() - icon.width() - 40_h,
                                          .fontSize = options.fontSize,
                                          .color = COLOR::NORMAL_140});
  placeRightOf(label, icon, options.iconGap);
  // Centred only now that the label stands beside the icon, so that the two are centred as a pair.
  caption.setCenter(sheet.bounds().center());
  setAction(bar, options.action);
  return bar;
}

SectionBox::SectionBox(Group& parent, const std::string& heading)
    : Group(parent), sheet_(addSheet(*this, {screen().w, 0})) {
  Text& title = getFixWidthText(*this, {.text = heading, .width = screen().w - 2 * inset(), .fontSize = 16});
  nextTop_ = title.place(Anchor::topLeft, {sheet_.left() + inset(), inset()}).bottom() + 30_h;
}

void SectionBox::addItem(DisplayObject& item, Align align) {
  if (align == Align::left) item.setLeft(sheet_.left() + inset());
  if (align == Align::right) item.setRight(sheet_.right() - inset());
  // An item 100h tall that goes in at 90h ends at 190h: the next one starts at 205h, and the sheet
  // becomes 250h high.
  const double bottom = item.setTop(nextTop_).bottom();
  nextTop_ = bottom + 15_h;
  sheet_.setHeight(bottom + 60_h);
}

Group& newInfoLine(Group& parent, const std::string& icon, const std::string& text) {
  constexpr Font font{.size = 14};
  Group& line = parent.add();
  const Image& mark = newImage(line, G_IMG_DIR + icon, {0, font.lineHeight() / 2});
  // The 95h are two insets of 40h and the gap of 15h after the icon, so a line that is aligned
  // left in a SectionBox stays clear of the right inset too.
  myText::newText(line, text,
                  {.width = screen().w - 95_h - mark.width(),
                   .lineSpace = 2,
                   .color = COLOR::NORMAL_100,
                   .size = font.size})
      .place(Anchor::topLeft, {mark.right() + 15_h, 0});
  return line;
}

}  // namespace rovido
