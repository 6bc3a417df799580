/*
 * Keeps texts in a flat list, looked up by guid; an unknown guid reads as empty text.
 */
#include "framework/core/stores/StoreSave.h"

#include <algorithm>

namespace topsix {

std::string StoreSave::GetData(std::string_view guid) const {
    const auto found = std::ranges::find(datas, guid, &Data::guid);
    return found == datas.end() ? "" : found->value;
}

void StoreSave::SetData(std::string_view guid, std::string data) {
    // Replacing in place keeps one entry per guid, however often an element is saved.
    if (const auto found = std::ranges::find(datas, guid, &Data::guid); found != datas.end())
        found->value = std::move(data);
    else
        datas.push_back({std::string(guid), std::move(data)});
}

} // namespace topsix
