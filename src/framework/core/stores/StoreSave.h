#pragma once

#include "framework/core/saves/SaveData.h"

namespace topsix {

/// The states of a store's elements, each as JSON text under the element's guid. Entries are never removed.
class StoreSave : public SaveData<StoreSave> {
public:
    struct Data {
        std::string guid;
        std::string value;

        REFLECT(Data, void, FIELDS(guid, value))
    };

    /// Empty when there is no entry.
    std::string GetData(std::string_view guid) const;
    /// Changes the record in memory only.
    void SetData(std::string_view guid, std::string data);

private:
    std::vector<Data> datas;

    REFLECT(StoreSave, SaveData, FIELDS(datas))
};

} // namespace topsix
