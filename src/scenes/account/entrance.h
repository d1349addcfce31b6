// What signing in and signing up have in common: a form over two buttons, the second of which goes by the
// social account instead.
#pragma once

#include "scenes/account/form.h"

namespace rovido {

struct EntranceOptions {
  AccountButtonOptions byEmail;
  std::string_view socialLabelKey;
};

// Both buttons and the rule between them, under the form's last row.
void addEntranceButtons(SceneObject& scene, Services& app, const DisplayObject& lastRow,
                        const EntranceOptions& options);

// Stores what the next start-up logs in with; its answer brings the rest of the identity.
void storeCredentials(Stores& stores, const Identity& identity);

}  // namespace rovido
