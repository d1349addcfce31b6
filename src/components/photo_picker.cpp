/*
 * Takes a picture choice through the permissions, the check that the phone has the source and the
 * caller's mayOpen, each of which can end it, so that a destination is named only when the camera
 * or library is about to open.
 */
#include "components/photo_picker.h"

#include "components/services.h"
#include "managers/permission_manager.h"
#include "store/alerts.h"

namespace rovido {
namespace {

bool mayUse(PermissionManager& permissions, PhotoSource source) {
  if (source == PhotoSource::library) return permissions.requestPermission(Permission::READ_EXTERNAL_STORAGE);
  // Both are asked for, whatever the first answers.
  const bool camera = permissions.requestPermission(Permission::CAMERA);
  const bool storage = permissions.requestPermission(Permission::WRITE_EXTERNAL_STORAGE);
  return camera && storage;
}

}  // namespace

void choosePhoto(Services& app, PhotoChoice choice) {
  if (choice.asksPermission && !mayUse(app.permissions, choice.source)) return;
  Camera& camera = app.phone.camera;
  if (!camera.hasSource(choice.source)) {
    return app.alerts.show(choice.source == PhotoSource::camera ? "this_device_not_camera"
                                                                : "this_device_not_library");
  }
  if (choice.mayOpen && !choice.mayOpen()) return;
  const FileRef destination = choice.destination();
  // The callback keeps its own copy of the destination and of onChosen, so it needs nothing from
  // this call when the answer comes.
  camera.selectPhoto(
      choice.source, app.phone.files.fullPath(destination),
      {std::move(choice.owner), [onChosen = std::move(choice.onChosen), destination](bool chosen) {
         if (chosen) onChosen(destination);
       }});
}

}  // namespace rovido
