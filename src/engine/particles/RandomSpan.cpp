/*
 * Reads a lone number as a span without width, so that 3 gives 3 to 3, and checks that the ends
 * are in order.
 */
#include "engine/particles/RandomSpan.h"

#include "engine/assets/Checker.h"

namespace topsix {

bool RandomSpan::ReadShorthand(const Node& node, Reader&) {
    if (node.IsScalar())
        min = max = node.AsFloat();
    return node.IsScalar();
}

void RandomSpan::Check(const Checker& check) const {
    check.That(max >= min, max, "no less than the first number");
}

} // namespace topsix
