#include "scenes/settings/setting_push.h"

namespace rovido::scenes {

void SettingPush::create() {
  SettingsRows rows = newSubFrame(*this, app.getMessage("setting_push_notification"));
  for (const PushInfo& info : params.push_info) {
    const size_t kind = marks_.size();
    marks_.emplace_back(rows.addMarkRow(app.getMessage(info.title), SettingMark::Kind::toggle, info.is_state,
                                        {*this, [this, kind](bool state) { send(kind, state); }}));
  }
}

// The server's answer is the kind's state from now on, whichever way the switch went; the overlay keeps
// further taps out until it comes.
void SettingPush::send(size_t kind, bool state) {
  app.RVN.setPushNegative(params.push_info[kind].id, state,
                          {.owner = *this,
                           .hold = app.LoadingLayer.hold(),
                           .onOk =
                               [this, kind](const bool& result) {
                                 if (marks_[kind]) marks_[kind]->show(result);
                               },
                           .onErr =
                               [this, kind, state](const Failure&) {
                                 if (marks_[kind]) marks_[kind]->show(!state);
                               }});
}

}  // namespace rovido::scenes
