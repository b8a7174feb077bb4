#include "platform/nrbf/NrbfTypes.h"

namespace kestrune::plat {

int NrbfPrimitiveSize(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte: return 1;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16: return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single: return 4;
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime: return 8;
        default: return 0;
    }
}

bool NrbfIsValuePrimitive(NrbfPrimitiveType type) {
    return NrbfPrimitiveSize(type) > 0 || type == NrbfPrimitiveType::Char ||
           type == NrbfPrimitiveType::Decimal;
}

}  // namespace kestrune::plat
