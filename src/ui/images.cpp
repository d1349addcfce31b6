/*
 * Creates pictures and plain rectangles and fits pictures into boxes. The fitting functions scale
 * both sides by one factor, so proportions are kept.
 */
#include "ui/images.h"

#include "engine/stage.h"

namespace rovido {

Image& newImage(Group& parent, const std::string& path, Point position) {
  const PicturePtr picture = parent.stage().pictures.bundled(path);
  // If there is no picture, the image is still created, with an empty size; the size checks below
  // keep that from being divided by.
  auto& image = parent.add<Image>(picture, picture ? picture->size() * screen().offsetH : Size{}, path);
  image.setPosition(position);
  return image;
}

double getScaleSize(Size file, Size box) {
  if (file.width <= 0 || file.height <= 0) return 1;
  // The larger ratio wins: 200 x 100 in a box of 100 x 100 gives 1, and the width overflows.
  return std::max(box.width / file.width, box.height / file.height);
}

void fitImage(SizedObject& image, Size box) { image.setSize(image.size() * getScaleSize(image.size(), box)); }

// 200 x 150 in a box of 100 x 100 overflows more in width and becomes 100 x 75; 40 x 80 has less
// room in height and becomes 50 x 100.
void scaleImage(SizedObject& image, Size box) {
  const Size size = image.size();
  if (size.width <= 0 || size.height <= 0) return;
  // Spare room is a negative overflow, so one comparison serves for both cases.
  const bool byWidth = size.width - box.width > size.height - box.height;
  image.setSize(size * (byWidth ? box.width / size.width : box.height / size.height));
}

Container& getMaskImage(Group& parent, const std::string& path, Size box) {
  auto& container = parent.add<Container>(box);
  fitImage(newImage(container, path), box);
  return container;
}

Rectangle& newBackdrop(Group& parent, Color color) {
  auto& backdrop = parent.add<Rectangle>(screen().size(), color);
  backdrop.setPosition(screen().center()).swallowTouches();
  return backdrop;
}

Rectangle& newHitArea(Group& parent, Size size) { return parent.add<Rectangle>(size, transparent); }

}  // namespace rovido
