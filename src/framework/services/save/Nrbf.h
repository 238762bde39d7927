// The codes of the MS-NRBF binary object stream that the player's record uses.
#pragma once

#include <cstdint>

namespace corvane::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
};

enum class PrimitiveType : std::uint8_t { Double = 6, Int32 = 8 };

enum class BinaryArrayType : std::uint8_t { Single = 0 };

}  // namespace corvane::nrbf
