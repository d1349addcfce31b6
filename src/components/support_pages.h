// The service's pages of notices and questions: a list of bordered cards with an arrow under a title bar, and
// the detail that a card opens, with its pictures, its text and a button to what it links to.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/list_view.h"
#include "ui/scene_object.h"

namespace rovido {

struct Services;

struct SupportListOptions {
  std::string title;
  // How high each card's content is, in list order: the rows are measured before any is drawn.
  std::vector<double> contentHeights;
  // Fills the content of a card whenever its row comes into view, and gives what a tap on the card or its
  // arrow does. The content's origin is its top-left corner; it is contentWidth() wide.
  std::function<Action(Group& content, size_t index)> renderCard;
};

// The list screen's body. The screen hands it its show, hide and remove.
class SupportList {
 public:
  // The table's position history stays stopped until the screen shows.
  SupportList(SceneObject& scene, SupportListOptions options);
  SupportList(const SupportList&) = delete;
  SupportList& operator=(const SupportList&) = delete;

  static double contentWidth();

  void beganShow();
  void beganHide();
  void beganRemove();

 private:
  void renderRow(Group& row, size_t index);

  SupportListOptions options_;
  Weak<TableView> table_;
};

struct SupportDetailOptions {
  std::string title;
  std::vector<std::string> image;  // addresses, each a picture as large as the view, in order
  std::string content;             // with margins at its sides and its top
  // The link button, when there is somewhere to go.
  Action onLink;
};

// A title bar with a close button over a grey scroll view, filled from its top.
void newSupportDetail(SceneObject& scene, Services& app, const SupportDetailOptions& options);

}  // namespace rovido
