#pragma once

#include "framework/localization/elements/Element.h"

namespace topsix {

class QuestionData;

/// A question bank for each locale. A bank is read when its locale first asks for it.
class ElementQuestionData : public Elements::ElementOf<ElementQuestionData, Ref<QuestionData>> {};

} // namespace topsix
