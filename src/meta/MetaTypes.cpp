/*
 * Registers the meta types by calling each folder's own function.
 */
#include "meta/MetaTypes.h"

namespace topsix {

void AddMetaTypes() {
    AddCollectionTypes();
    AddMetaScreenTypes();
}

} // namespace topsix
