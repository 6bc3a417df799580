#include "input/InputTypes.h"

namespace topsix {

void AddAnswerInputTypes() {
    AddUiKeyboardTypes();
}

} // namespace topsix
