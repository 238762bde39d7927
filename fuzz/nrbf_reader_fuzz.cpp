// Fuzzes the reader of "ResourcesSave.dat". Whatever it accepts must survive a write and a
// second read unchanged, so an accepted stream is never half understood.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/services/resources/UserDataStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    corvane::UserData first;
    if (!corvane::FromBinaryStream(bytes, first)) return 0;
    corvane::UserData second;
    if (!corvane::FromBinaryStream(corvane::ToBinaryStream(first), second)) std::abort();
    // NaN values compare unequal; compare their bits through a second write instead.
    if (corvane::ToBinaryStream(first) != corvane::ToBinaryStream(second)) std::abort();
    return 0;
}
