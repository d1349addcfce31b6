/*
 * Works out what a user would see on the headless phone, as a list of labelled areas and as a
 * picture. lookAt walks the stage's tree from back to front, adding what is in view and dropping
 * what something later covers, then puts the native widgets, the Android page and the top alert
 * over it. paintNativeWidgets draws those same three in the same order over a frame that is
 * already painted. Both take field labels and the alert's geometry from the same helpers, so that
 * list and picture agree.
 */
#include "harness/view.h"

#include <QPainter>

#include "base/screen.h"
#include "base/text.h"
#include "desktop/qt_values.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "harness/headless_phone.h"

namespace rovido::harness {
namespace {

using desktop::toQt;
using Widget = FakeWidgets::Widget;

// The area is grown by a hundredth of a unit, so that rounding in the transforms does not keep
// something of the same size in the list. What is covered only in part stays, with its bounds
// unchanged.
void cover(std::vector<Seen>& seen, const Rect& area) {
  std::erase_if(seen, [&](const Seen& beneath) { return area.inset(-0.01).contains(beneath.bounds); });
}

// Adds a parent before its children, which keeps the list bottom first. An object that is hidden,
// too faint or wholly clipped returns early and takes its children with it.
void collect(DisplayObject& object, const Placement& parent, Rect clip, std::vector<Seen>& seen) {
  const Placement placement{parent.toPixels * object.toParent(), parent.alpha * object.alpha()};
  const Rect area = placement.toPixels.map(object.localBounds()).intersected(clip);
  if (!object.isVisible() || placement.alpha <= hitAreaAlpha || area.empty()) return;

  const auto* image = dynamic_cast<const Image*>(&object);
  // An image that comes within one unit of each screen edge counts as a cover even when it does
  // not say that it is opaque.
  const bool fillsScreen = image && area.inset(-1).contains(Rect::at({}, screen().size()));
  // This has to come before the object itself is added, or it would remove its own entry.
  if (placement.alpha >= 1 && (object.isOpaque() || fillsScreen)) cover(seen, area);
  if (image) seen.push_back({Seen::Kind::image, image->name(), area});
  if (const auto* text = dynamic_cast<const Text*>(&object)) {
    seen.push_back({Seen::Kind::text, text->text(), area});
  }
  if (Group* group = object.asGroup()) {
    // A Container clips its children to its own area; those of another group keep the clip that
    // came from above.
    if (dynamic_cast<const Container*>(group)) clip = area;
    for (const auto& child : group->children()) collect(*child, placement, clip, seen);
  }
}

std::string labelOf(const Widget& widget) {
  if (widget.text.empty()) return widget.options.placeholder;
  return widget.options.isSecure ? std::string(getLength(widget.text), '*') : widget.text;
}

Rect alertBox() { return Rect::around(screen().center(), {270, 200}); }

// The buttons share the box's width in a row along its bottom: two get 135 units each, and the
// second starts 135 from the left.
Rect alertButton(size_t index, size_t count) {
  const double width = alertBox().width() / static_cast<double>(count);
  return Rect::at({alertBox().left + width * static_cast<double>(index), alertBox().bottom - 44},
                  {width, 44});
}

}  // namespace

std::vector<Seen> lookAt(Stage& stage, const HeadlessPhone& phone) {
  const Rect whole = Rect::at({}, screen().size());
  std::vector<Seen> seen;
  collect(stage.root(), {}, whole, seen);

  for (const Widget* widget : phone.widgets.visibleWidgets()) {
    // Indexed by the widget's kind, so the order has to follow that enum's.
    constexpr Seen::Kind kinds[] = {Seen::Kind::field, Seen::Kind::webView, Seen::Kind::mapView};
    const Rect area = widget->frame.intersected(whole);
    if (!area.empty()) seen.push_back({kinds[static_cast<int>(widget->kind)], labelOf(*widget), area});
  }
  // The page takes the whole screen, so it replaces the list so far; only an alert can still come
  // on top.
  if (phone.androidPage) seen = {{Seen::Kind::webView, *phone.androidPage, whole}};
  if (const auto* alert = phone.widgets.topAlert()) {
    const auto& buttons = alert->options.buttons;
    seen.push_back({Seen::Kind::alert, alert->options.message, alertBox()});
    for (size_t i = 0; i < buttons.size(); ++i) {
      seen.push_back({Seen::Kind::button, buttons[i], alertButton(i, buttons.size())});
    }
  }
  return seen;
}

std::string describe(const Seen& seen) {
  // Indexed by Seen::Kind, so a new kind needs its word at the same place.
  constexpr const char* kinds[] = {"text", "image", "field", "web", "map", "alert", "button"};
  const auto number = [](double value) { return toText(math_round(value, 1)); };
  return std::string(kinds[static_cast<int>(seen.kind)]) + " \"" + replaceAll(seen.label, "\n", "\\n") +
         "\" " + number(seen.bounds.left) + "," + number(seen.bounds.top) + " " +
         number(seen.bounds.width()) + "x" + number(seen.bounds.height());
}

void paintNativeWidgets(QImage& frame, double pixelsPerUnit, const HeadlessPhone& phone) {
  QPainter painter(&frame);
  const auto pixels = [&](const Rect& rect) { return toQt(Transform::scaling(pixelsPerUnit).map(rect)); };
  const auto write = [&](const Rect& rect, const std::string& text, double size, Color color, int flags) {
    painter.setFont(phone.fonts.qtFont(FONT::NORMAL, size * pixelsPerUnit));
    painter.setPen(toQt(color));
    painter.drawText(pixels(rect), flags, toQt(text));
  };
  const auto paintPage = [&](const Rect& rect, const std::string& address) {
    painter.fillRect(pixels(rect), toQt(grey(235)));
    write(rect.inset(10), address, 11, grey(120), Qt::AlignCenter | int{Qt::TextWrapAnywhere});
  };

  for (const Widget* widget : phone.widgets.visibleWidgets()) {
    const FieldOptions& field = widget->options;
    if (widget->kind == Widget::Kind::webView) {
      paintPage(widget->frame, widget->text);
    } else if (widget->kind == Widget::Kind::mapView) {
      widget->map.paint(painter, pixels(widget->frame), pixelsPerUnit,
                        phone.fonts.qtFont(FONT::NORMAL, 11 * pixelsPerUnit));
    } else {
      if (field.hasBackground) painter.fillRect(pixels(widget->frame), Qt::white);
      constexpr int sideways[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
      // An empty field shows its placeholder, at 40% of the colour's strength.
      write(widget->frame, labelOf(*widget), field.font.size,
            field.color.withAlpha(widget->text.empty() ? 0.4 : 1),
            sideways[static_cast<int>(field.align)] |
                (field.multiLine ? int{Qt::TextWordWrap} : int{Qt::AlignVCenter}));
    }
  }
  if (phone.androidPage) paintPage(Rect::at({}, screen().size()), *phone.androidPage);
  if (const auto* alert = phone.widgets.topAlert()) {
    // Bound by position, so this depends on the order and number of the options' fields.
    const auto& [title, message, buttons] = alert->options;
    painter.fillRect(frame.rect(), toQt(black.withAlpha(0.4)));
    painter.fillRect(pixels(alertBox()), Qt::white);
    write(alertBox().inset(14), title + "\n" + message, 13, grey(50),
          Qt::AlignHCenter | int{Qt::TextWordWrap});
    for (size_t i = 0; i < buttons.size(); ++i) {
      write(alertButton(i, buttons.size()), buttons[i], 15, grey(50), Qt::AlignCenter);
    }
  }
}

}  // namespace rovido::harness
