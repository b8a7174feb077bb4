#include "platform/nrbf/NrbfObject.h"

namespace kestrune::plat {

const NrbfValue* NrbfObject::Member(std::string_view name) const {
    if (kind != Kind::Class || !classInfo) return nullptr;
    for (size_t i = 0; i < classInfo->memberNames.size() && i < members.size(); ++i)
        if (classInfo->memberNames[i] == name) return &members[i];
    return nullptr;
}

std::optional<std::vector<int16_t>> NrbfObject::Int16Items() const {
    if (kind != Kind::PrimitiveArray || itemType != NrbfPrimitiveType::Int16) return std::nullopt;
    if (lengths.size() != 1 || (!lowerBounds.empty() && lowerBounds[0] != 0)) return std::nullopt;
    if (raw.size() != itemCount * 2) return std::nullopt;
    std::vector<int16_t> out(itemCount);
    for (size_t i = 0; i < itemCount; ++i) {
        const auto lo = static_cast<uint8_t>(raw[2 * i]);
        const auto hi = static_cast<uint8_t>(raw[2 * i + 1]);
        out[i] = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
    }
    return out;
}

}  // namespace kestrune::plat
