// The maintenance page.
#pragma once

#include "store/translate_manager.h"

namespace rovido {

class Ui;

// Slides in over everything and stays; its one button ends the app.
void showServerDown(Ui& ui, const LocalString& title, const LocalString& content);

}  // namespace rovido
