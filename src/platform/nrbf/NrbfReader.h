#pragma once
// Reads a whole MS-NRBF stream into a document. Accepts every record an object graph may use:
// the six class records (ClassWithId reusing earlier metadata), strings, the four array
// records, primitive values, member references in either direction, single and multiple nulls,
// and libraries wherever they may appear. Remote method calls and returns are refused.
//
// The input is untrusted: every length is checked against the bytes left before anything is
// allocated, nesting depth and the number of values are bounded, ids must be unique and every
// reference must resolve. Any fault gives no document and a reason with its byte offset.
#include "platform/core/Result.h"
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/nrbf/NrbfDocument.h"

namespace kestrune::plat {

class NrbfReader {
public:
    // Nested records (a member's object written inline) deeper than this are refused.
    static constexpr int kMaxDepth = 64;
    // Member values and array items of records, all objects together; a null run counts each
    // null it stands for.
    static constexpr size_t kMaxValues = size_t{1} << 20;

    // Fails with the reason and the byte offset where the stream stopped making sense.
    static Result<NrbfDocument> Read(std::string_view bytes);
};

}  // namespace kestrune::plat
