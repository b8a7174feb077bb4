#pragma once
// The enumerations of the MS-NRBF binary format (.NET Remoting: Binary Format Data Structure)
// and the remoting type of one class member, shared by the writer and the reader.
#include <cstdint>
#include <string>
#include <vector>

namespace kestrune::plat {

enum class NrbfRecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class NrbfArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// The remoting type of a member (or of an array's items): the binary type and the additional
// information it carries (primitive type, class name, library id).
struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Null;  // Primitive, PrimitiveArray
    std::string className;                                      // SystemClass, Class
    int32_t libraryId = 0;                                      // Class

    static NrbfMemberType String() { return {NrbfBinaryType::String, NrbfPrimitiveType::Null, {}, 0}; }
    static NrbfMemberType PrimitiveArray(NrbfPrimitiveType t) {
        return {NrbfBinaryType::PrimitiveArray, t, {}, 0};
    }
};

// The metadata of a class as a class record gives it; ClassWithId records share it.
struct NrbfClassInfo {
    std::string name;
    bool systemClass = false;
    int32_t libraryId = 0;       // not for system classes
    std::string libraryName;     // empty for system classes
    std::vector<std::string> memberNames;
    std::vector<NrbfMemberType> memberTypes;  // empty when the record gives no types
};

// Size in bytes of a fixed-size primitive value; 0 for Char and Decimal (variable) and for
// types that cannot be stored as a primitive value (Null, String, unknown codes).
int NrbfPrimitiveSize(NrbfPrimitiveType type);
// A type a primitive value or a primitive array item may have.
bool NrbfIsValuePrimitive(NrbfPrimitiveType type);

}  // namespace kestrune::plat
