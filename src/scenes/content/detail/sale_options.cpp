// What is on sale: a box for each option, with a row for each of its prices.
#include "base/numbers.h"
#include "components/viewers.h"
#include "scenes/content/detail/sections.h"
#include "ui/format.h"

namespace rovido {
namespace {

constexpr Color notOnOffer = grey(208);

// In the coordinates of an option's box.
double boxRight() { return 600_w / 2; }
double textRight() { return boxRight() - 20_w; }

double shrinkToFit(Fonts& fonts, double size, std::string_view text, double width) {
  while (size > 1 && fonts.width(text, {.size = size}) > width) --size;
  return size;
}

// All rows of all boxes share the largest size at which each of them fits.
double rowFontSize(Fonts& fonts, const std::vector<SaleOption>& options, double markWidth) {
  const double priceColumn = 120_w;
  double nameColumn = 380_w;
  double size = 14;
  for (const SaleOption& option : options) {
    // Narrower with every box, but not without end: a long list would shrink its rows to nothing.
    nameColumn = std::max(nameColumn - markWidth / 4, 2 * priceColumn);
    for (const SaleOption& row : option.sub_option) {
      size = shrinkToFit(fonts, size, row.name, nameColumn);
      size = shrinkToFit(fonts, size, toText(row.price), priceColumn);
    }
  }
  return size;
}

// It says that the option has photos, and keeps its room when there are none.
Image& addMark(Group& box, const SaleOption& option) {
  Image& mark = newImage(
      box, G_IMG_DIR + (option.state ? "content_detail/mark_view.png" : "content_detail/mark_view_b.png"));
  mark.place(Anchor::topLeft, {-boxRight(), 0}).setVisible(!option.image_option.empty());
  return mark;
}

void addNames(Group& box, const SaleOption& option, const Image& mark) {
  const double left = mark.left() + mark.width() * 3 / 4;
  const auto addLine = [&](const std::string& text, double fontSize, Color color, double top) {
    auto& line = box.add<Text>(TextOptions{.text = text,
                                           .width = textRight() - left,
                                           .fontSize = fontSize,
                                           .color = option.state ? color : notOnOffer});
    return line.place(Anchor::topLeft, {left, top}).bottom();
  };
  const double nameBottom = addLine(option.name, 16, COLOR::TITLE_COLOR, mark.centerY());
  addLine(option.name_sub, 14, COLOR::NORMAL_100, nameBottom + 6_h);
}

// Two columns, each as wide as its widest text. Returns the bottom of the last row.
double addRows(Group& box, const Services& app, const SaleOption& option, double fontSize, double top) {
  Group& names = box.add();
  Group& prices = box.add();
  for (const SaleOption& row : option.sub_option) {
    const auto addCell = [&](Group& column, std::string text, Color color, Point anchor) {
      auto& cell = column.add<Text>(TextOptions{.text = std::move(text),
                                                .fontSize = fontSize,
                                                .color = option.state && row.state ? color : notOnOffer});
      return cell.place(anchor, {0, top}).bottom();
    };
    addCell(prices, convertPrice(app.translate, option.price + row.price), COLOR::TITLE_COLOR,
            Anchor::topRight);
    top = addCell(names, row.name, COLOR::PRIMARY_DEEP, Anchor::topLeft) + 6_h;
  }
  prices.setRight(textRight());
  names.setRight(prices.left() - 40_w);
  return top - 6_h;
}

}  // namespace

void addSaleOptions(ContentPage& page) {
  if (!page.info.is_sale) return;
  std::optional<double> fontSize;  // depends on the mark's picture
  for (const SaleOption& option : page.info.sale_option) {
    Group& box = page.content().add();
    const Image& mark = addMark(box, option);
    if (!fontSize) fontSize = rowFontSize(page.stage().fonts, page.info.sale_option, mark.width());
    addNames(box, option, mark);

    const double margin = mark.height() / 2;
    const double rowsBottom = addRows(box, page.app, option, *fontSize, box.bottom() + margin);
    addSheet(box, {2 * boxRight(), rowsBottom + margin});
    if (!option.image_option.empty()) {
      setAction(box, [&app = page.app, &option] { showImageViewer(app, option.image_option); });
    }
    page.append(box);
  }
}

}  // namespace rovido
