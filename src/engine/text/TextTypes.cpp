/*
 * Passes the font, font material and label types to `AddTypes`.
 */
#include "engine/EngineTypes.h"

#include "engine/assets/Describe.h"
#include "engine/text/Label.h"

namespace topsix {

void AddTextTypes() {
    AddTypes<Font, FontMaterial, Label>();
}

} // namespace topsix
