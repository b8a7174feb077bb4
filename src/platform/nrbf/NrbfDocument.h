#pragma once
// A whole MS-NRBF stream as read: its objects by id, its libraries by id and the root's id.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/nrbf/NrbfObject.h"
#include "platform/nrbf/NrbfValue.h"

namespace kestrune::plat {

class NrbfDocument {
public:
    int32_t rootId = 0;
    std::unordered_map<int32_t, NrbfObject> objects;
    std::unordered_map<int32_t, std::string> libraries;

    const NrbfObject* Find(int32_t id) const;
    const NrbfObject* Root() const { return Find(rootId); }
    // The object a value refers to; null for null and primitive values.
    const NrbfObject* Resolve(const NrbfValue& value) const;
};

}  // namespace kestrune::plat
