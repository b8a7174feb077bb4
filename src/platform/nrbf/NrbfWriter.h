#pragma once
// Writes MS-NRBF records one after the other into a byte buffer: the records a class instance
// with string and primitive-array members needs, and the plain fields they are made of.
// The caller lays the records out in an order the format allows and picks the object ids.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/NrbfTypes.h"

namespace kestrune::plat {

struct NrbfMember {
    std::string name;
    NrbfMemberType type;
};

class NrbfWriter {
public:
    // Records.
    void WriteHeader(int32_t rootId, int32_t headerId = -1);
    void WriteBinaryLibrary(int32_t libraryId, std::string_view libraryName);
    void WriteClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                       std::span<const NrbfMember> members, int32_t libraryId);
    void WriteBinaryObjectString(int32_t objectId, std::string_view value);
    void WriteMemberReference(int32_t idRef);
    void WriteObjectNull();
    void WriteArraySinglePrimitive(int32_t objectId, std::span<const int16_t> values);
    void WriteMessageEnd();

    // Fields, little-endian.
    void WriteByte(uint8_t value);
    void WriteInt16(int16_t value);
    void WriteInt32(int32_t value);
    // UTF-8 bytes after their count, in 7-bit groups, low group first.
    void WriteLengthPrefixedString(std::string_view utf8);

    const std::string& bytes() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void WriteRecordType(NrbfRecordType type) { WriteByte(static_cast<uint8_t>(type)); }

    std::string out_;
};

}  // namespace kestrune::plat
