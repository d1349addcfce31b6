// The review wizard's row of photos: the tiles in the order they were added, and the add button after them.
// A tap on a tile asks whether to take it out; its file stays where it is.
#pragma once

#include <string>
#include <vector>

#include "api/review.h"
#include "platform/files.h"
#include "ui/list_view.h"

namespace rovido {
struct Services;
}

namespace rovido::scenes {

class PhotoStrip final : public Group {
 public:
  static constexpr size_t most = 6;

  // `onAdd` runs on a press of the add button, whatever the count.
  PhotoStrip(Group& parent, Services& app, Action onAdd);

  // A photo saved in the documents folder in this wizard.
  void addNew(const std::string& fileName);
  // A photo that the review already has, shown from its address.
  void addKept(const std::string& url);

  size_t count() const { return tiles_.size(); }
  bool isFull() const { return count() >= most; }
  std::vector<ReviewPhoto> photos() const;

 private:
  struct Tile {
    ReviewPhoto photo;
    Container* frame;
  };

  Container& newTile(ReviewPhoto photo);
  void askToRemove(Container& frame);
  void layout();

  Services& app_;
  ListView& strip_;
  Group& addButton_;
  std::vector<Tile> tiles_;
};

// Saves the picture in `picked` as the user sees it on a screen of its own, as a JPEG in `destination`. The
// picked file goes, whatever happens. False when the picture cannot be read or the JPEG not written.
bool savePhoto(Services& app, Group& stage, const FileRef& picked, const FileRef& destination);

}  // namespace rovido::scenes
