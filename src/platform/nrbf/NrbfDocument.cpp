#include "platform/nrbf/NrbfDocument.h"

namespace kestrune::plat {

const NrbfObject* NrbfDocument::Find(int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

const NrbfObject* NrbfDocument::Resolve(const NrbfValue& value) const {
    return value.IsReference() ? Find(value.objectId) : nullptr;
}

}  // namespace kestrune::plat
