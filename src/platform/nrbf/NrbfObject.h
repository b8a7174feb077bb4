#pragma once
// One object of a read MS-NRBF stream: a string, a class instance, or an array. Objects refer
// to each other by id through the document that holds them, so cycles in the stored graph
// cost nothing here.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/NrbfTypes.h"
#include "platform/nrbf/NrbfValue.h"

namespace kestrune::plat {

struct NrbfObject {
    enum class Kind : uint8_t { String, Class, PrimitiveArray, ObjectArray };

    Kind kind = Kind::String;
    int32_t id = 0;

    // String: the UTF-8 text.
    std::string text;

    // Class: the shared metadata and one value per member, in the metadata's member order.
    std::shared_ptr<const NrbfClassInfo> classInfo;
    std::vector<NrbfValue> members;

    // Arrays: the shape; one length (and lower bound) per dimension.
    NrbfArrayType arrayType = NrbfArrayType::Single;
    std::vector<int32_t> lengths;
    std::vector<int32_t> lowerBounds;
    // PrimitiveArray: the item type, the item count and the items' bytes as stored.
    NrbfPrimitiveType itemType = NrbfPrimitiveType::Null;
    size_t itemCount = 0;
    std::string raw;
    // ObjectArray: one value per item.
    std::vector<NrbfValue> items;

    // Class: the value of the first member of that name, or null when there is none.
    const NrbfValue* Member(std::string_view name) const;
    // A one-dimensional, zero-based array of Int16: its items; otherwise nothing.
    std::optional<std::vector<int16_t>> Int16Items() const;
};

}  // namespace kestrune::plat
