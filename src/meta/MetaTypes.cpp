#include "meta/MetaTypes.h"

namespace topsix {

void AddMetaTypes() {
    AddCollectionTypes();
}

} // namespace topsix
