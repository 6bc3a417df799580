#pragma once

#include "engine/animation/AnimatorParameter.h"
#include "engine/assets/Node.h"

#include <span>

namespace topsix {

/// When a transition is taken: terms such as `Walk`, `not Walk`, `Move > 0.5`, `idle == 2` and `done` (the clip has
/// played through), joined by `and`.
class Condition {
public:
    struct Term {
        enum class Test { Equal, Unequal, Above, Below };
        int parameter = 0;
        Test test = Test::Unequal;
        float operand = 0;
        bool isTrigger = false;
    };

    Condition(const Node& text, std::span<const AnimatorParameter> parameters);

    bool Holds(std::span<const float> values, bool done) const;
    bool HasTrigger() const;
    /// Clears the triggers that it asks for.
    void Consume(std::span<float> values) const;

private:
    std::vector<Term> terms;
    bool awaitsEnd = false;
};

} // namespace topsix
