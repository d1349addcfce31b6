// Text fields as Qt's own editors, so that input methods, selection and paste work.
#pragma once

#include "platform/native_widgets.h"

namespace rovido::desktop {

class QtFonts;
class Surface;

std::unique_ptr<NativeField> newQtField(Surface& surface, const QtFonts& fonts, const FieldOptions& options,
                                        Callback<InputPhase> listener);

}  // namespace rovido::desktop
