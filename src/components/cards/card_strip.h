// A row of small cards across the screen that scrolls sideways.
#pragma once

#include "api/content.h"
#include "base/screen.h"
#include "components/cards/card.h"
#include "ui/list_view.h"

namespace rovido::PRV {

struct CardStripOptions {
  double height = 270_h;
  double gap = 10_h;
};

class CardStrip : public ListView {
 public:
  CardStrip(Group& parent, const CardStripOptions& options);

  // Each goes after the last. An empty card, bare or framed, is for the caller to fill.
  Card& addCell(Size size);
  Card& addCard(Size size);
  // A content's picture and title, which open it. Given an id, the card stays empty until the content is
  // here.
  Card& addContent(Services& app, const ContentInfo& content);
  Card& addContent(Services& app, const Id& id);

 private:
  double gap_;
  double nextLeft_ = 0;
};

inline CardStrip& newCardStrip(Group& parent, const CardStripOptions& options = {}) {
  return parent.add<CardStrip>(options);
}

}  // namespace rovido::PRV
