/*
 * Adds an e-mail button, a thin rule and a social button below a form, and runs the social log-in.
 * The e-mail button does whatever its caller passes in; Signin and Signup then hand the server's
 * answer to storeCredentials.
 */
#include "scenes/account/entrance.h"

#include "managers/restart.h"
#include "managers/social_login.h"
#include "routes/account.h"
#include "ui/dialogs.h"

namespace rovido {
namespace {

constexpr Color socialBlue = rgb(75, 106, 166);

void logInSocially(SceneObject& scene, Services& app) {
  const auto onOk = [&scene, &app](const Identity& identity) {
    identity.hasNickname() ? app.restart.softRestart() : scene.stack().go(routes::Nickname{});
  };
  // Whatever went wrong, the server's words included, the user is told the same.
  const auto onErr = [&scene](const Failure&) { showRefusal(scene)({}); };
  // Hides the native fields during the log-in. A failure brings them back through showRefusal; the
  // way to the nickname screen does not, so Signin and Signup show them again in beganShow.
  scene.allNativeDisplayHide();
  app.social.facebookLogin({.owner = scene, .onOk = onOk, .onErr = onErr});
}

}  // namespace

void addEntranceButtons(SceneObject& scene, Services& app, const DisplayObject& lastRow,
                        const EntranceOptions& options) {
  LabelButton& btn_email = newAccountButton(scene, options.byEmail);
  // Everything hangs from lastRow, which must already be in its place.
  placeBelow(btn_email, lastRow, 90_h);
  auto& line = scene.add<Rectangle>(Size{btn_email.width(), 1}, grey(240));
  placeBelow(line, btn_email, 40_h).setX(screen().centerX);
  LabelButton& btn_facebook = newAccountButton(
      scene, {options.socialLabelKey, [&scene, &app] { logInSocially(scene, app); }, socialBlue});
  placeBelow(btn_facebook, line, 40_h);
}

void storeCredentials(Stores& stores, const Identity& identity) {
  stores.USER_INFO.user_id = identity.user_id;
  stores.USER_INFO.access_token = identity.access_token;
  // An answer without a user type keeps the stored one, while the id and token are replaced
  // regardless.
  if (!identity.user_type.empty()) stores.USER_INFO.user_type = identity.user_type;
  stores.UserInfoManager.save();
}

}  // namespace rovido
