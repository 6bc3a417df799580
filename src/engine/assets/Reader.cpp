/*
 * Fails at the node for references and method names alike, unless a derived reader overrides these
 * two functions.
 */
#include "engine/assets/Reader.h"

namespace topsix {

Object& Reader::FindReference(const Node& path, const WantedType&) {
    path.Fail("only a component in a scene or template can refer to a scene object");
}

void Reader::BindMethod(CallbackList&, const Node& text, const std::type_info*) {
    text.Fail("only a component in a scene or template can name a method");
}

} // namespace topsix
