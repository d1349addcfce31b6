// The content detail's page, a column of blocks, and the box that several of its sections stand in.
#pragma once

#include "components/services.h"
#include "ui/images.h"
#include "ui/list_view.h"
#include "ui/text_fitting.h"

namespace rovido {

class ContentPage final : public ListView {
 public:
  // The record is the screen's, which outlives its page.
  ContentPage(Group& parent, Services& app, const ContentInfo& info);

  Services& app;
  const ContentInfo& info;
  // The box of related items keeps 5h of its foot for the gap under it.
  bool relatedIsLast = false;
};

// A white box within a thin line, behind what `block` holds. The block's origin is the middle of its top
// edge.
Rectangle& addSheet(Group& block, Size size, double cornerRadius = 0);

// A rounded bar with an icon and a label in its middle.
struct BarOptions {
  std::string icon;
  std::string label;
  double fontSize;
  double iconGap;
  double cornerRadius;
  Color stroke = COLOR::REVIEW_FRAME_STROKE;
  Action action;
};
Group& newIconBar(ContentPage& page, const BarOptions& options);

// A heading over items, across the screen. Its origin is the middle of its top edge, and it grows downwards.
class SectionBox final : public Group {
 public:
  SectionBox(Group& parent, const std::string& heading);

  // Puts a child under the last item. Without an alignment it keeps its own horizontal place.
  void addItem(DisplayObject& item, Align align = Align::center);

 private:
  Rectangle& sheet_;
  double nextTop_;
};

inline SectionBox& newSectionBox(ContentPage& page, std::string_view headingKey) {
  return page.content().add<SectionBox>(page.app.getMessage(headingKey));
}

// An icon beside the first line of a wrapped text.
Group& newInfoLine(Group& parent, const std::string& icon, const std::string& text);

}  // namespace rovido
