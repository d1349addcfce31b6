// What the server lays out on the home screen and in search results: each element as its card or section.
#pragma once

#include "api/home.h"
#include "components/cards/card.h"

namespace rovido::PRV {

// Its height is final, though what is in it may still be on its way.
Group& newMainPreview(Group& parent, Services& app, const PreviewElement& element);

}  // namespace rovido::PRV
