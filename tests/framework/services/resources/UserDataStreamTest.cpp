/*
 * Fixes the binary save format of UserData, a .NET object stream, down to the byte. One stream is
 * spelled out by hand and compared with what ToBinaryStream writes, and others are written and
 * read back. Good streams are then damaged and must be refused, while DotNetStyle builds variants
 * that differ from the writer's own output but must still be read. Objects carry numeric ids and
 * refer to each other by them, so many damage cases bend an id, a count or a length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "framework/services/resources/UserDataStream.h"
#include "framework/services/save/NrbfWriter.h"

namespace corvane {
namespace {
using namespace nrbf;

// Hex bytes ("0C 02000000") and plain text, to spell a stream out record by record.
struct Bytes {
    std::string out;
    // Drops the spaces and turns each pair of digits into one byte in the order written, so
    // integers must be spelled low byte first: 2 is 02000000. An odd last digit is ignored.
    Bytes& Hex(std::string_view hex) {
        std::string digits;
        for (char c : hex) {
            if (c != ' ') digits += c;
        }
        for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
            out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
        }
        return *this;
    }
    Bytes& Text(std::string_view text) {
        out += text;
        return *this;
    }
};

const std::string kLib = "corvane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// 121 bytes long: 57 before the library name, its 62, and 2 closing brackets. The hex lengths 79
// and 3E are written out in the expected stream, so a change to either text must change them too.
const std::string kList = "System.Collections.Generic.List`1[[corvane.ResourceData, " + kLib + "]]";

UserData Record(std::string name, std::vector<ResourceData> resources) {
    UserData data;
    data.Name = std::move(name);
    data.Resources = std::move(resources);
    return data;
}

std::optional<UserData> Parse(std::string_view bytes) {
    UserData data;
    if (!FromBinaryStream(bytes, data)) return std::nullopt;
    return data;
}

TEST(UserDataStreamTest, SmallRecordHasTheFormattersExactBytes) {
    // The ids are root 1, library 2, Name 3, list 4, array 5, entry 6 and its string 7. Strings
    // are written where they are met, while the list, the array and the entry are first referred
    // to by a 09 record and written later. Each text follows its length, such as hex 10 for the 16
    // bytes of corvane.UserData. As a double 100.0 is 4059000000000000, stored low byte first.
    std::string expected =
        Bytes{}
            .Hex("00 01000000 FFFFFFFF 01000000 00000000")  // header: root 1, version 1.0
            .Hex("0C 02000000 3E")
            .Text(kLib)  // library 2
            .Hex("05 01000000 10")
            .Text("corvane.UserData")  // root class
            .Hex("02000000 04")
            .Text("Name")
            .Hex("09")
            .Text("Resources")
            .Hex("01 03 79")
            .Text(kList)
            .Hex("02000000")        // String, SystemClass; library 2
            .Hex("06 03000000 00")  // Name = "" (object 3)
            .Hex("09 04000000")     // Resources -> 4
            .Hex("04 04000000 79")
            .Text(kList)  // the list, a system class
            .Hex("03000000 06")
            .Text("_items")
            .Hex("05")
            .Text("_size")
            .Hex("08")
            .Text("_version")
            .Hex("04 00 00 16")
            .Text("corvane.ResourceData[]")
            .Hex("02000000 08 08")
            .Hex("09 05000000 01000000 00000000")           // _items -> 5, _size 1, _version 0
            .Hex("07 05000000 00 01000000 01000000 04 14")  // single array, rank 1, length 1
            .Text("corvane.ResourceData")
            .Hex("02000000")
            .Hex("09 06000000")  // element -> 6
            .Hex("05 06000000 14")
            .Text("corvane.ResourceData")
            .Hex("02000000 02")
            .Text("Id")
            .Hex("05")
            .Text("Value")
            .Hex("01 00 06 02000000")  // String, Double; library 2
            .Hex("06 07000000 04")
            .Text("coin")             // Id = "coin" (object 7)
            .Hex("0000000000005940")  // Value = 100.0
            .Hex("0B")
            .out;
    UserData data = Record("", {{"coin", 100.0}});
    // Writer and reader are each held to these bytes, so an error shared by both cannot hide in a
    // round trip.
    EXPECT_EQ(ToBinaryStream(data), expected);
    EXPECT_EQ(Parse(expected), data);
}

TEST(UserDataStreamTest, LaterEntriesReuseTheFirstEntrysClassRecord) {
    std::string bytes = ToBinaryStream(Record("p", {{"coin", 1}, {"level", 2}, {"spin", 3}}));
    // Elements 6, 7, 8; the strings follow them as 9, 10, 11; entries 7 and 8 are ClassWithId.
    EXPECT_NE(bytes.find(Bytes{}.Hex("09 06000000 09 07000000 09 08000000").out),
              std::string::npos);
    EXPECT_NE(bytes.find(Bytes{}.Hex("06 09000000 04").Text("coin").out), std::string::npos);
    // 01 is the record that borrows a class: its own id 7, then 6, the entry whose member list it
    // reuses, then a string record with id 10 (0A) and length 5.
    EXPECT_NE(bytes.find(Bytes{}.Hex("01 07000000 06000000 06 0A000000 05").Text("level").out),
              std::string::npos);
    EXPECT_NE(bytes.find(Bytes{}.Hex("01 08000000 06000000 06 0B000000 04").Text("spin").out),
              std::string::npos);
}

TEST(UserDataStreamTest, RecordsRoundTrip) {
    std::vector<ResourceData> many;
    for (int i = 0; i < 300; ++i) many.push_back({"r" + std::to_string(i), i * 0.5});
    // 300 = 2 * 128 + 44, so the prefix is AC 02: the low group 2C with the continuation bit 80
    // set, then 2.
    std::string longId(300, 'x');  // a length prefix of two 7-bit groups
    const std::vector<UserData> cases = {
        Record("", {}),
        Record("Jörg 名前", {{"coin", -30.25}, {"level", 1e300}, {"gamePlays", -0.0}}),
        Record("", {{longId, std::numeric_limits<double>::denorm_min()}}),
        Record("", {{"", 0.0}, {"", 1.0}}),
        Record("many", many),
    };
    for (const UserData& data : cases) {
        auto read = Parse(ToBinaryStream(data));
        ASSERT_TRUE(read.has_value()) << data.Name;
        EXPECT_EQ(*read, data);
        // -0.0 == 0.0 holds, so the comparison above would miss a lost sign. The sign of the last
        // entry is therefore checked apart, and an empty list counts as positive.
        EXPECT_EQ(std::signbit(read->Resources.empty() ? 1.0 : read->Resources.back().Value),
                  std::signbit(data.Resources.empty() ? 1.0 : data.Resources.back().Value));
    }
}

TEST(UserDataStreamTest, EveryTruncationAndTrailingByteIsRejected) {
    std::string bytes = ToBinaryStream(Record("n", {{"coin", 5}, {"level", 2}}));
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_FALSE(Parse(bytes.substr(0, n)).has_value()) << n;
    }
    EXPECT_FALSE(Parse(bytes + '\0').has_value());
    // A refused stream must leave the target as it was.
    UserData kept = Record("keep", {{"coin", 9}});
    EXPECT_FALSE(FromBinaryStream("junk", kept));
    EXPECT_EQ(kept, Record("keep", {{"coin", 9}}));
}

// Changes the first match only, so a pattern must be long enough to hit the intended place. A
// pattern that is not found fails the test instead of passing the stream on unchanged without
// notice.
std::string Replace(std::string bytes, const std::string& from, const std::string& to) {
    auto at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << "fixture: pattern not found";
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

TEST(UserDataStreamTest, ForeignOrDamagedGraphsAreRejected) {
    // Ids in this stream: root 1, library 2, the name "n" 3, list 4, array 5, entries 6 and 7,
    // their strings 8 and 9.
    const std::string good = ToBinaryStream(Record("n", {{"coin", 5}, {"level", 2}}));
    auto hex = [](std::string_view h) { return Bytes{}.Hex(h).out; };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The array has two entries, so a _size of 3, -2 (FEFFFFFF) or 1 no longer agrees with it.
    // FFFFFFFF07 is the length 2147483647 in groups of seven bits; 8480808000 still means 4, but
    // takes five bytes where one is enough. 63 is id 99, which no object has, and id 3 is a text
    // where an entry is due. The stray object has a proper form, but nothing refers to it.
    const std::vector<Case> cases = {
        {"other root class", Replace(good, "corvane.UserData", "corvane.UserDatb")},
        {"other element class", Replace(good,
                                        "\x14"
                                        "corvane.ResourceData\x02",
                                        "\x14"
                                        "corvane.ResourceDatb\x02")},
        {"renamed member", Replace(good, "_size", "_sizf")},
        {"member type changed", Replace(good, hex("01 00 06"), hex("01 00 08"))},
        {"header version", Replace(good, hex("01000000 00000000 0C"), hex("02000000 00000000 0C"))},
        {"huge member count", Replace(good, hex("03000000 06"), hex("FFFFFF7F 06"))},
        {"string longer than the file",
         Replace(good, hex("04") + "coin", hex("FFFFFFFF07") + "coin")},
        {"overlong length prefix", Replace(good, hex("04") + "coin", hex("8480808000") + "coin")},
        {"invalid UTF-8", Replace(good, "coin", "co\xC0\xAF")},
        {"reference to nothing", Replace(good, hex("09 04000000"), hex("09 63000000"))},
        {"reference to a string", Replace(good, hex("09 06000000"), hex("09 03000000"))},
        {"element referenced twice",
         Replace(good, hex("09 06000000 09 07000000"), hex("09 06000000 09 06000000"))},
        {"size past the array",
         Replace(good, hex("09 05000000 02000000"), hex("09 05000000 03000000"))},
        {"negative size", Replace(good, hex("09 05000000 02000000"), hex("09 05000000 FEFFFFFF"))},
        {"size below the entries",
         Replace(good, hex("09 05000000 02000000"), hex("09 05000000 01000000"))},
        {"rank 2 array",
         Replace(good, hex("07 05000000 00 01000000"), hex("07 05000000 00 02000000"))},
        {"jagged array", Replace(good, hex("07 05000000 00"), hex("07 05000000 01"))},
        {"negative array length",
         Replace(good, hex("01000000 02000000 04 14"), hex("01000000 FEFFFFFF 04 14"))},
        {"duplicate object id",
         Replace(good, hex("01 07000000 06000000"), hex("01 06000000 06000000"))},
        {"class id of another class",
         Replace(good, hex("01 07000000 06000000"), hex("01 07000000 01000000"))},
        {"root id elsewhere", Replace(good, hex("00 01000000"), hex("00 04000000"))},
        {"unknown record", Replace(good, hex("0B"), hex("15"))},
        {"stray object",
         Replace(good, hex("0B"), hex("01 20000000 06000000 0A 0000000000000000 0B"))},
        {"second library", Replace(good, hex("0B"), hex("0C 21000000 01") + "x" + hex("0B"))},
        {"empty", ""},
        {"text", "{\"Name\":\"\"}"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Parse(c.bytes).has_value()) << c.what;
    }
}

// Streams as the .NET formatter writes them for lists with spare capacity, a null name, an
// interned string met twice, and another assembly name.
std::string DotNetStyle(std::int32_t capacity, bool nullName, bool sharedString,
                        std::string_view library) {
    std::string list =
        "System.Collections.Generic.List`1[[corvane.ResourceData, " + std::string(library) + "]]";
    NrbfWriter w;
    w.Record(RecordType::SerializedStreamHeader);
    // Root id 1, header id -1, then version 1.0.
    for (int v : {1, -1, 1, 0}) w.Int32(v);
    w.Record(RecordType::BinaryLibrary);
    w.Int32(2);
    w.String(library);
    w.Record(RecordType::ClassWithMembersAndTypes);
    w.Int32(1);
    w.String("corvane.UserData");
    w.Int32(2);
    w.String("Name");
    w.String("Resources");
    // The type codes of all members come first, then the extra data of those that need it: String
    // has none, SystemClass adds its class name.
    w.Type(BinaryType::String);
    w.Type(BinaryType::SystemClass);
    w.String(list);
    w.Int32(2);
    // A null name takes no id, so object 3 does not exist in that case and nothing may refer to it
    // later.
    if (nullName) {
        w.Record(RecordType::ObjectNull);
    } else {
        w.Record(RecordType::BinaryObjectString);
        w.Int32(3);
        w.String("coin");
    }
    w.Record(RecordType::MemberReference);
    w.Int32(4);
    w.Record(RecordType::SystemClassWithMembersAndTypes);
    w.Int32(4);
    w.String(list);
    w.Int32(3);
    w.String("_items");
    w.String("_size");
    w.String("_version");
    // Class adds its name and library id after the codes, each Primitive one more code.
    w.Type(BinaryType::Class);
    w.Type(BinaryType::Primitive);
    w.Type(BinaryType::Primitive);
    w.String("corvane.ResourceData[]");
    w.Int32(2);
    w.Primitive(PrimitiveType::Int32);
    w.Primitive(PrimitiveType::Int32);
    w.Record(RecordType::MemberReference);
    w.Int32(5);
    w.Int32(1);
    // The _version field is 7 here and 0 in the writer's own output; the reader must accept both.
    w.Int32(7);
    w.Record(RecordType::BinaryArray);
    w.Int32(5);
    w.Byte(0);
    w.Int32(1);
    // The array length is the list's capacity. _size above still says 1, and the rest is filled
    // with nulls.
    w.Int32(capacity);
    w.Type(BinaryType::Class);
    w.String("corvane.ResourceData");
    w.Int32(2);
    w.Record(RecordType::MemberReference);
    w.Int32(6);
    // The record depends on the count: capacity 2 leaves 1 null, a plain ObjectNull; capacity 4
    // leaves 3, counted in one byte (0D 03); capacity 1000 leaves 999, which needs the four-byte
    // count.
    std::int32_t nulls = capacity - 1;
    if (nulls == 1) {
        w.Record(RecordType::ObjectNull);
    } else if (nulls > 1 && nulls < 256) {
        w.Record(RecordType::ObjectNullMultiple256);
        w.Byte(static_cast<std::uint8_t>(nulls));
    } else if (nulls >= 256) {
        w.Record(RecordType::ObjectNullMultiple);
        w.Int32(nulls);
    }
    w.Record(RecordType::ClassWithMembersAndTypes);
    w.Int32(6);
    w.String("corvane.ResourceData");
    w.Int32(2);
    w.String("Id");
    w.String("Value");
    w.Type(BinaryType::String);
    w.Type(BinaryType::Primitive);
    w.Primitive(PrimitiveType::Double);
    w.Int32(2);
    // The name is the same text, "coin", so the Id can refer back to object 3. With a null name
    // there is no such object, and the string is written out.
    if (sharedString && !nullName) {
        w.Record(RecordType::MemberReference);
        w.Int32(3);
    } else {
        w.Record(RecordType::BinaryObjectString);
        w.Int32(7);
        w.String("coin");
    }
    w.Double(42);
    w.Record(RecordType::MessageEnd);
    return w.Take();
}

TEST(UserDataStreamTest, FormatterVariantsOfTheSameGraphAreRead) {
    struct Case {
        std::int32_t capacity;
        bool nullName;
        bool shared;
        std::string library;
    };
    for (const Case& c : std::vector<Case>{
             {1, false, false, kLib},
             {2, false, false, kLib},
             {4, true, false, kLib},
             {1000, false, true, kLib},
             {4, false, false, "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"}}) {
        auto read = Parse(DotNetStyle(c.capacity, c.nullName, c.shared, c.library));
        ASSERT_TRUE(read.has_value()) << c.capacity << c.library;
        // A null name reads as empty text, and the spare nulls do not become entries.
        EXPECT_EQ(*read, Record(c.nullName ? "" : "coin", {{"coin", 42}}));
    }
    // Nulls beyond the declared capacity are damage, however they are counted.
    std::string tooMany = Replace(DotNetStyle(4, false, false, kLib), Bytes{}.Hex("0D 03").out,
                                  Bytes{}.Hex("0D 04").out);
    // One entry and four nulls make five, for a capacity of four.
    EXPECT_FALSE(Parse(tooMany).has_value());
    // Capacity 300 leaves 299 nulls, 2B010000. The false count is 2147483647 and must be refused,
    // not used to fill the array.
    std::string lying = Replace(DotNetStyle(300, false, false, kLib),
                                Bytes{}.Hex("0E 2B010000").out, Bytes{}.Hex("0E FFFFFF7F").out);
    EXPECT_FALSE(Parse(lying).has_value());
}

}  // namespace
}  // namespace corvane
