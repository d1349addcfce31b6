// The 21 display layers, bottom to top, under the one root group `layer`.
#pragma once

#include "engine/display_object.h"
#include "ui/loading_overlay.h"
#include "ui/splash.h"
#include "ui/transient_image.h"

namespace rovido {

struct Layers {
  explicit Layers(Group& root) : layer(root.add()) {}

  Group& layer;
  Group& HomeLayer = layer.add();  // the five tabs' stacks
  Group& TravelLayer = layer.add();
  Group& StampLayer = layer.add();
  Group& ExperienceLayer = layer.add();
  Group& MypageLayer = layer.add();
  Group& MenuLayer = layer.add();      // the tab bar
  Group& NicknameLayer = layer.add();  // the stack of the start-up's login and nickname screens
  Group& FloatLayer = layer.add();
  Group& ViewerLayer = layer.add();                                // picture and photo-comic viewers
  TransientImage& TogglePopupLayer = layer.add<TransientImage>();  // and the share sheet
  Group& AlertLayer = layer.add();                                 // dialogs
  Group& ToastLayer = layer.add();                                 // check-in popup and proximity banner
  Group& InputLayer = layer.add();                                 // the overlays of text and date fields
  Group& RadarLayer = layer.add();
  Group& TutorialLayer = layer.add();
  LoadingOverlay& LoadingLayer = layer.add<LoadingOverlay>();
  Splash& IntroLayer = layer.add<Splash>();
  Group& ServerDownLayer = layer.add();
  Group& TouchRemoveLayer = layer.add();
  Group& TouchDefenceLayer = layer.add();
  Group& TempLayer = layer.add();  // the touch shield of moving screens
};

}  // namespace rovido
