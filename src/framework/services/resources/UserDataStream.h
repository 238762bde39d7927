// "ResourcesSave.dat": the player's record as an MS-NRBF binary object stream, in the record
// graph the .NET binary formatter writes for corvane.UserData { string Name;
// List<corvane.ResourceData> Resources; } and corvane.ResourceData { string Id; double Value; }.
#pragma once

#include <string>
#include <string_view>

#include "framework/services/resources/UserData.h"

namespace corvane {

struct UserDataStream {
    static constexpr std::string_view LibraryName =
        "corvane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view UserDataClass = "corvane.UserData";
    static constexpr std::string_view ResourceDataClass = "corvane.ResourceData";
};

std::string ToBinaryStream(const UserData& data);
// Accepts only this record graph (any library name, list capacities, shared strings, null
// strings); every length, count and reference is checked before use. False leaves data as is.
bool FromBinaryStream(std::string_view bytes, UserData& data);

}  // namespace corvane
