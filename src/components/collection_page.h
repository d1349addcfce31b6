// The page of a course or of a featured collection: a white header with a row of buttons on its lower edge,
// over a carousel with a card for each content.
#pragma once

#include <span>

#include "api/content.h"
#include "components/cards/card.h"
#include "components/save_toggle.h"

namespace rovido {

class SceneObject;

struct HeaderButton {
  std::string stem;  // of its two pictures
  Action action;
};

struct CollectionPageOptions {
  std::string title;
  std::string title_sub;
  SaveKind kind;
  Id id;
  std::vector<HeaderButton> buttons;      // after the save toggle
  std::span<const ContentInfo> contents;  // the screen keeps them, since a card is filled only when it is due
  bool marksStampTours = false;           // with a chip before the keywords
  // Adds what is special about this page's cards; `picture` is where the picture stands on the card.
  std::function<void(PRV::Card& card, const ContentInfo& content, const Rect& picture)> decorate;
  std::function<void(const ContentInfo&)> open;
};

class CollectionPage final : public Group {
 public:
  CollectionPage(Group& parent, Services& app, CollectionPageOptions options);

  SaveToggle& saveToggle() const { return *saveToggle_; }

 private:
  void addHeader();
  void addButtons();
  void addCarousel();
  void fillCard(PRV::Card& card, const ContentInfo& content);
  void addCardTexts(PRV::Card& card, const ContentInfo& content, double top);

  Services& app_;
  CollectionPageOptions options_;
  SaveToggle* saveToggle_ = nullptr;
};

// Fills the screen, and lets the tab bar show over it.
CollectionPage& newCollectionPage(SceneObject& scene, Services& app, CollectionPageOptions options);

}  // namespace rovido
