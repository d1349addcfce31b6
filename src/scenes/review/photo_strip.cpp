/*
 * Keeps a scrolling row of photo tiles, and turns a picked picture into a saved JPEG. `tiles_`
 * pairs each photo's data with the frame that shows it, and its order decides both where the tiles
 * stand and what `photos()` returns. New and kept photos share the same tile and differ in how the
 * picture is loaded into it. Adding or removing one ends in `layout()`, which places every tile
 * and the add button afresh. `savePhoto` stands apart from the strip and works on files and a
 * stage that the caller gives.
 */
#include "scenes/review/photo_strip.h"

#include <algorithm>

#include "components/services.h"
#include "components/web_image.h"
#include "platform/phone.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/images.h"

namespace rovido::scenes {
namespace {

const std::string dir = G_IMG_DIR + "write_review/";

double tileSide() { return 138_h; }
double gap() { return 30_h; }
double margin() { return 30_h; }
Size stripSize() { return {screen().w, 160_h}; }
// The picture leaves the background's edge showing around it.
Size pictureBox() { return {tileSide() - 4_h, tileSide() - 4_h}; }

}  // namespace

// The add button is built inside the strip's content, so `strip_` has to stay declared before
// `addButton_`: members are initialised in the order of their declaration.
PhotoStrip::PhotoStrip(Group& parent, Services& app, Action onAdd)
    : Group(parent),
      app_(app),
      strip_(newStrip(*this, stripSize(), margin())),
      addButton_(newButton(strip_.content(), dir + "btn_photo_add", std::move(onAdd))) {
  strip_.place(Anchor::topLeft, {0, 0});
  layout();
}

void PhotoStrip::addNew(const std::string& fileName) {
  Container& frame = newTile({.fileName = fileName, .is_origin = false});
  const std::string path = app_.phone.files.fullPath({Folder::documents, fileName});
  // If the file cannot be opened, the tile stays with its background alone, and the photo is still
  // counted and returned by `photos()`.
  if (const PicturePtr picture = app_.phone.pictures.open(path)) {
    Image& image = frame.add<Image>(picture, picture->size(), fileName);
    fitImage(image, pictureBox());
  }
  layout();
}

void PhotoStrip::addKept(const std::string& url) {
  // The address goes where a new photo has its file name; `is_origin` tells the two apart.
  Container& frame = newTile({.fileName = url, .is_origin = true});
  newWebImage(frame, app_, {.url_image = url, .size = pictureBox(), .is_justView = true, .is_icon = true});
  layout();
}

std::vector<ReviewPhoto> PhotoStrip::photos() const {
  std::vector<ReviewPhoto> list;
  list.reserve(tiles_.size());
  for (const Tile& tile : tiles_) list.push_back(tile.photo);
  return list;
}

// Hands back the frame for the caller to put the picture in, above the background. The caller must
// also run `layout()`, since the tile has no place yet.
Container& PhotoStrip::newTile(ReviewPhoto photo) {
  auto& frame = strip_.content().add<Container>(Size{tileSide(), tileSide()});
  newImage(frame, dir + "btn_photo_none.png");
  setAction(frame, [this, &frame] { askToRemove(frame); });
  tiles_.push_back({std::move(photo), &frame});
  return frame;
}

void PhotoStrip::askToRemove(Container& frame) {
  // The tile is held weakly because it may be gone by the time the user answers.
  showConfrm(*this, {.text = app_.getMessage("real_photo_delete"), .okCallBack = [this, tile = Weak(frame)] {
                       if (!tile) return;
                       // The entry is matched by its frame, so two tiles of the same photo stay
                       // distinct. It has to be gone before `layout()`, which goes through every
                       // frame in the list.
                       std::erase_if(tiles_, [&](const Tile& each) { return each.frame == tile.get(); });
                       tile->remove();
                       layout();
                     }});
}

// Centred while the row fits, else from the left, scrolled on to the add button.
void PhotoStrip::layout() {
  // Tiles of 138 with gaps of 30 make a step of 168. Two tiles and the add button take 3 * 168 -
  // 30 = 474. In a room of 580 they start at 53, with middles at 122, 290 and 458. A third tile
  // makes 642, which no longer fits, so the row starts at 0 and scrolls.
  const double step = tileSide() + gap();
  const double row = static_cast<double>(tiles_.size() + 1) * step - gap();
  const double room = stripSize().width - 2 * margin();
  const bool fits = row <= room;
  const double start = fits ? (room - row) / 2 : 0;
  const double middle = stripSize().height / 2;
  for (size_t i = 0; i < tiles_.size(); ++i) {
    tiles_[i].frame->setPosition({start + static_cast<double>(i) * step + tileSide() / 2, middle});
  }
  addButton_.setPosition({start + static_cast<double>(tiles_.size()) * step + tileSide() / 2, middle});
  strip_.setScrollLength(std::max(row, room));
  if (fits) {
    strip_.scrollToStart();
  } else {
    strip_.scrollToPosition(strip_.endPosition(), 300ms);
  }
}

bool savePhoto(Services& app, Group& stage, const FileRef& picked, const FileRef& destination) {
  Files& files = app.phone.files;
  // A picture is read from its file when it is first painted, so the file stays until then.
  const PicturePtr picture = app.phone.pictures.open(files.fullPath(picked));
  std::string jpeg;
  if (picture) {
    Image& shown = stage.add<Image>(picture, picture->size());
    scaleImage(shown, screen().size());
    shown.setPosition(screen().center());
    // What is saved is the picture as drawn on the stage at screen scale, not the picked file's
    // own bytes.
    jpeg = stage.stage().capture(shown, shown.stageBounds())->takeJpeg(0.9);
    shown.remove();
  }
  files.remove(picked);
  // When nothing was captured, the destination is not touched.
  return !jpeg.empty() && files.write(destination, jpeg);
}

}  // namespace rovido::scenes
