#pragma once
// One member value or array item of a read MS-NRBF stream: null, a primitive stored in the
// member itself, or a reference (by id) to an object of the same document.
#include <cstdint>
#include <string>

#include "platform/nrbf/NrbfTypes.h"

namespace kestrune::plat {

struct NrbfValue {
    enum class Kind : uint8_t { Null, Primitive, Reference };

    Kind kind = Kind::Null;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Null;  // Primitive
    int32_t objectId = 0;                                       // Reference
    // Primitive: the value's bytes as stored (little-endian; UTF-8 for Char; for Decimal the
    // length-prefixed text).
    std::string raw;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsReference() const { return kind == Kind::Reference; }
};

}  // namespace kestrune::plat
