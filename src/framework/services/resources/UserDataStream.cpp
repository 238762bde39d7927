/*
 * Converts a UserData record to and from a byte stream of numbered objects: a root that refers to
 * a list, the list to an array, and the array to one object per resource. ToBinaryStream writes
 * the records front to back with ids worked out in advance, so a reference can precede the object
 * it names. Reading takes two passes: GraphReader first parses the records into maps keyed by id,
 * checking shape and ids on the way, and Resolve then follows the references from the root to
 * build the result. The library has to come before the class records that cite its id, and the
 * root before the list.
 */
#include "framework/services/resources/UserDataStream.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/services/save/NrbfReader.h"
#include "framework/services/save/NrbfWriter.h"

namespace corvane {
namespace {
using namespace nrbf;

// Ids 1 to 5 are fixed, resources count up from 6, and their Id strings follow the last resource.
// Three resources take 6, 7 and 8, and their strings 9, 10 and 11.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNameId = 3;
constexpr std::int32_t kListId = 4;
constexpr std::int32_t kArrayId = 5;
constexpr std::int32_t kFirstResourceId = 6;

// The element type is qualified with the library name, so the writer passes its own constant and
// the reader the name found in the stream. Comparing with one fixed text would refuse a stream
// with another library name.
std::string ListTypeName(std::string_view library) {
    return "System.Collections.Generic.List`1[[" + std::string(UserDataStream::ResourceDataClass) +
           ", " + std::string(library) + "]]";
}

std::string ArrayTypeName() {
    return std::string(UserDataStream::ResourceDataClass) + "[]";
}

void WriteStringObject(NrbfWriter& out, std::int32_t id, std::string_view value) {
    out.Record(RecordType::BinaryObjectString);
    out.Int32(id);
    out.String(value);
}

void WriteReference(NrbfWriter& out, std::int32_t id) {
    out.Record(RecordType::MemberReference);
    out.Int32(id);
}

}  // namespace

std::string ToBinaryStream(const UserData& data) {
    // Ids follow the formatter's order: root, library, inline strings as met, referenced
    // objects when scheduled; the array's elements are all scheduled before the first is written.
    const auto count = static_cast<std::int32_t>(data.Resources.size());
    NrbfWriter out;
    out.Record(RecordType::SerializedStreamHeader);
    // These are the root id, a header id, and the major and minor version. Header() needs a
    // positive root id and version 1.0, and skips the header id.
    out.Int32(kRootId);
    out.Int32(-1);
    out.Int32(1);
    out.Int32(0);

    out.Record(RecordType::BinaryLibrary);
    out.Int32(kLibraryId);
    out.String(UserDataStream::LibraryName);

    out.Record(RecordType::ClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String(UserDataStream::UserDataClass);
    out.Int32(2);
    out.String("Name");
    out.String("Resources");
    // The type bytes of both members come first, then the extra information of those that need it.
    // A string needs none, the system class adds its type name. The id after that is the library
    // of UserData itself.
    out.Type(BinaryType::String);
    out.Type(BinaryType::SystemClass);
    out.String(ListTypeName(UserDataStream::LibraryName));
    out.Int32(kLibraryId);
    // Values follow in the order the members were declared. The name is stored inline, while the
    // list is only referred to and follows as a record of its own.
    WriteStringObject(out, kNameId, data.Name);
    WriteReference(out, kListId);

    out.Record(RecordType::SystemClassWithMembersAndTypes);
    out.Int32(kListId);
    out.String(ListTypeName(UserDataStream::LibraryName));
    out.Int32(3);
    out.String("_items");
    out.String("_size");
    out.String("_version");
    // Again all type bytes come first, then the details in member order: class name and library id
    // for _items, one primitive code for each integer. A system class record carries no library id
    // of its own, so the values start right after the codes.
    out.Type(BinaryType::Class);
    out.Type(BinaryType::Primitive);
    out.Type(BinaryType::Primitive);
    out.String(ArrayTypeName());
    out.Int32(kLibraryId);
    out.Primitive(PrimitiveType::Int32);
    out.Primitive(PrimitiveType::Int32);
    WriteReference(out, kArrayId);
    // _size equals the array length written below, so the array needs no null padding. Without
    // resources the list and a zero-length array are still written.
    out.Int32(count);
    out.Int32(0);

    out.Record(RecordType::BinaryArray);
    out.Int32(kArrayId);
    out.Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
    out.Int32(1);
    out.Int32(count);
    out.Type(BinaryType::Class);
    out.String(UserDataStream::ResourceDataClass);
    out.Int32(kLibraryId);
    for (std::int32_t i = 0; i < count; ++i) WriteReference(out, kFirstResourceId + i);

    // String ids start past the last resource id. With two resources at 6 and 7 the strings get 8
    // and 9; a lower start would repeat an id, and NewObjectId would refuse the stream on reading.
    std::int32_t nextStringId = kFirstResourceId + count;
    for (std::int32_t i = 0; i < count; ++i) {
        const ResourceData& entry = data.Resources[static_cast<std::size_t>(i)];
        // Only the first resource spells out the class. The others give their own id and then the
        // first one's id as the source of the layout, so the declaring record has to be written
        // before them.
        if (i == 0) {
            out.Record(RecordType::ClassWithMembersAndTypes);
            out.Int32(kFirstResourceId);
            out.String(UserDataStream::ResourceDataClass);
            out.Int32(2);
            out.String("Id");
            out.String("Value");
            out.Type(BinaryType::String);
            out.Type(BinaryType::Primitive);
            out.Primitive(PrimitiveType::Double);
            out.Int32(kLibraryId);
        } else {
            out.Record(RecordType::ClassWithId);
            out.Int32(kFirstResourceId + i);
            out.Int32(kFirstResourceId);
        }
        // Every entry gets a string object of its own, even when two Ids have the same text.
        WriteStringObject(out, nextStringId++, entry.Id);
        out.Double(entry.Value);
    }
    out.Record(RecordType::MessageEnd);
    return out.Take();
}

namespace {

// The parsed stream, before the references are followed.
struct Graph {
    enum class Kind { UserData, List, Array, Resource };
    struct Object {
        Kind kind = Kind::UserData;
        std::int32_t ref = 0;                // UserData: the list; List: the array (0 = null)
        std::int32_t size = 0;               // List: _size; Array: length
        std::vector<std::int32_t> elements;  // Array: referenced elements, 0 for null
        std::string name;                    // UserData: Name; Resource: Id
        double value = 0.0;
        // How often Resolve has taken the object; in an accepted stream this ends at exactly 1 for
        // each of them.
        int referenced = 0;
    };

    // The three maps share one id space, which is why NewObjectId looks in all of them.
    std::unordered_map<std::int32_t, std::string> libraries;
    std::unordered_map<std::int32_t, std::string> strings;
    std::unordered_map<std::int32_t, Object> objects;
    std::int32_t resourceMetadataId = 0;  // the record that declared corvane.ResourceData
};

// Parses one stream and is meant for a single Read, since neither the position in _in nor _graph
// is ever reset. Read consumes the type byte of each record after the header and then calls the
// matching method, which continues from the record's id. A method returns false at the first thing
// that does not fit, and Read turns that into an empty result.
class GraphReader {
public:
    explicit GraphReader(std::string_view bytes) : _in(bytes) {}

    std::optional<UserData> Read();

private:
    bool Header();
    bool Library();
    bool UserDataClass();
    bool ListClass();
    bool Array();
    bool ResourceClass(bool withTypes);
    bool NewObjectId(std::int32_t id);
    bool KnownLibrary(std::int32_t id) { return _graph.libraries.contains(id); }
    // A string member: an inline string, a reference to an earlier one, or null (read as "").
    bool StringValue(std::string& out);
    // An object member: a reference (resolved later) or null (0).
    bool ObjectValue(std::int32_t& out);
    std::optional<UserData> Resolve();

    NrbfReader _in;
    Graph _graph;
    std::int32_t _rootId = 0;
    std::string _library;  // the name the class records were declared under
};

// Zero is refused because it stands for null in Graph, and a repeated id because a reference to it
// would be ambiguous. This only checks; the caller stores the object once its record has been
// read.
bool GraphReader::NewObjectId(std::int32_t id) {
    if (id <= 0 || _graph.objects.contains(id) || _graph.strings.contains(id) ||
        _graph.libraries.contains(id)) {
        return false;
    }
    return true;
}

bool GraphReader::Header() {
    if (static_cast<RecordType>(_in.Byte()) != RecordType::SerializedStreamHeader) return false;
    _rootId = _in.Int32();
    _in.Int32();  // header id: unused by this kind of stream
    std::int32_t major = _in.Int32();
    std::int32_t minor = _in.Int32();
    return _in.Ok() && _rootId > 0 && major == 1 && minor == 0;
}

bool GraphReader::Library() {
    std::int32_t id = _in.Int32();
    std::string name = _in.String();
    // An empty name is refused because ListClass takes an empty _library as the sign that no root
    // has been read.
    if (!_in.Ok() || name.empty() || !NewObjectId(id)) return false;
    // One library holds both classes; a second one is not part of this graph.
    if (!_graph.libraries.empty()) return false;
    _graph.libraries.emplace(id, std::move(name));
    return true;
}

// Strings are looked up as they are met, so unlike object references none is left for Resolve. An
// inline string with id 8 can be followed by a reference to 8, but not the other way round.
bool GraphReader::StringValue(std::string& out) {
    switch (static_cast<RecordType>(_in.Byte())) {
        case RecordType::BinaryObjectString: {
            std::int32_t id = _in.Int32();
            out = _in.String();
            if (!_in.Ok() || !NewObjectId(id)) return false;
            _graph.strings.emplace(id, out);
            return true;
        }
        case RecordType::MemberReference: {
            // A read past the end yields 0 here, which is never a stored id.
            auto it = _graph.strings.find(_in.Int32());
            if (!_in.Ok() || it == _graph.strings.end()) return false;
            out = it->second;
            return true;
        }
        case RecordType::ObjectNull:
            out.clear();
            return _in.Ok();
        default:
            return false;
    }
}

// The target is not looked up, because the list and the array come after the records that refer to
// them. Zero is reserved for null, so a reference to id 0 fails instead of passing as one.
bool GraphReader::ObjectValue(std::int32_t& out) {
    switch (static_cast<RecordType>(_in.Byte())) {
        case RecordType::MemberReference:
            out = _in.Int32();
            return _in.Ok() && out > 0;
        case RecordType::ObjectNull:
            out = 0;
            return _in.Ok();
        default:
            return false;
    }
}

bool GraphReader::UserDataClass() {
    std::int32_t id = _in.Int32();
    if (!_in.Ok() || id != _rootId || !NewObjectId(id)) return false;
    // The chain reads the fields from left to right in stream order and stops at the first
    // mismatch. Moving a condition would make it read another field's bytes.
    if (!_in.Expect(UserDataStream::UserDataClass) || _in.Int32() != 2 || !_in.Expect("Name") ||
        !_in.Expect("Resources")) {
        return false;
    }
    if (static_cast<BinaryType>(_in.Byte()) != BinaryType::String ||
        static_cast<BinaryType>(_in.Byte()) != BinaryType::SystemClass) {
        return false;
    }
    std::string listType = _in.String();
    std::int32_t library = _in.Int32();
    if (!_in.Ok() || !KnownLibrary(library)) return false;
    // Kept because the list's type name contains it, both in the check below and later in
    // ListClass.
    _library = _graph.libraries[library];
    if (listType != ListTypeName(_library)) return false;
    Graph::Object object;
    object.kind = Graph::Kind::UserData;
    if (!StringValue(object.name) || !ObjectValue(object.ref)) return false;
    _graph.objects.emplace(id, std::move(object));
    return true;
}

bool GraphReader::ListClass() {
    std::int32_t id = _in.Int32();
    // _library is set by the root record, so a list that comes ahead of the root fails here.
    if (!_in.Ok() || !NewObjectId(id) || _library.empty()) return false;
    if (!_in.Expect(ListTypeName(_library)) || _in.Int32() != 3 || !_in.Expect("_items") ||
        !_in.Expect("_size") || !_in.Expect("_version")) {
        return false;
    }
    if (static_cast<BinaryType>(_in.Byte()) != BinaryType::Class ||
        static_cast<BinaryType>(_in.Byte()) != BinaryType::Primitive ||
        static_cast<BinaryType>(_in.Byte()) != BinaryType::Primitive) {
        return false;
    }
    if (!_in.Expect(ArrayTypeName()) || !KnownLibrary(_in.Int32())) return false;
    if (static_cast<PrimitiveType>(_in.Byte()) != PrimitiveType::Int32 ||
        static_cast<PrimitiveType>(_in.Byte()) != PrimitiveType::Int32) {
        return false;
    }
    Graph::Object object;
    object.kind = Graph::Kind::List;
    if (!ObjectValue(object.ref)) return false;
    object.size = _in.Int32();
    _in.Int32();  // _version: a modification counter, meaningless on disk
    // Resolve casts the size to an unsigned type, where a negative one would turn into a huge
    // count.
    if (!_in.Ok() || object.size < 0) return false;
    _graph.objects.emplace(id, std::move(object));
    return true;
}

// Reads elements until the declared length is covered. size keeps that length, while elements can
// be shorter, as a run of nulls takes one slot. Length 4 with references to 6 and 7 and a run of
// two nulls gives size 4 and elements {6, 7, 0}.
bool GraphReader::Array() {
    std::int32_t id = _in.Int32();
    auto arrayType = static_cast<BinaryArrayType>(_in.Byte());
    std::int32_t rank = _in.Int32();
    std::int32_t length = _in.Int32();
    if (!_in.Ok() || !NewObjectId(id) || arrayType != BinaryArrayType::Single || rank != 1 ||
        length < 0) {
        return false;
    }
    if (static_cast<BinaryType>(_in.Byte()) != BinaryType::Class ||
        !_in.Expect(UserDataStream::ResourceDataClass) || !KnownLibrary(_in.Int32())) {
        return false;
    }
    Graph::Object object;
    object.kind = Graph::Kind::Array;
    object.size = length;
    // Elements are counted as they come, never reserved from the declared length.
    std::int64_t filled = 0;
    // A huge declared length cannot keep the loop going: once the bytes run out, Byte() gives 0,
    // which falls to the default case.
    while (filled < length) {
        std::int64_t nulls = 0;
        switch (static_cast<RecordType>(_in.Byte())) {
            case RecordType::MemberReference: {
                std::int32_t ref = _in.Int32();
                if (!_in.Ok() || ref <= 0) return false;
                object.elements.push_back(ref);
                ++filled;
                continue;
            }
            case RecordType::ObjectNull:
                nulls = 1;
                break;
            case RecordType::ObjectNullMultiple256:
                nulls = _in.Byte();
                break;
            case RecordType::ObjectNullMultiple:
                nulls = _in.Int32();
                break;
            default:
                return false;
        }
        // A run must be positive and fit in what is left: with length 4 and 2 filled, a run of 3
        // makes 5 and is refused. The sum is taken in 64 bits, so a run near the 32-bit limit does
        // not wrap.
        if (!_in.Ok() || nulls <= 0 || filled + nulls > length) return false;
        // Nulls only pad the capacity past the list's size; they are not stored one by one.
        filled += nulls;
        object.elements.push_back(0);
    }
    _graph.objects.emplace(id, std::move(object));
    return true;
}

// withTypes tells the record that declares the class from those that borrow its layout by id. From
// the Id string onwards both have the same form and share the code at the end.
bool GraphReader::ResourceClass(bool withTypes) {
    std::int32_t id = _in.Int32();
    if (!_in.Ok() || !NewObjectId(id)) return false;
    if (withTypes) {
        // A single declaration is accepted, so one stored id is enough to check every later
        // ClassWithId against.
        if (_graph.resourceMetadataId != 0) return false;
        if (!_in.Expect(UserDataStream::ResourceDataClass) || _in.Int32() != 2 ||
            !_in.Expect("Id") || !_in.Expect("Value")) {
            return false;
        }
        if (static_cast<BinaryType>(_in.Byte()) != BinaryType::String ||
            static_cast<BinaryType>(_in.Byte()) != BinaryType::Primitive ||
            static_cast<PrimitiveType>(_in.Byte()) != PrimitiveType::Double ||
            !KnownLibrary(_in.Int32())) {
            return false;
        }
        _graph.resourceMetadataId = id;
    } else {
        std::int32_t metadata = _in.Int32();
        // The test for 0 matters before any declaration: the stored id is then 0 as well, and a
        // metadata id of 0 would match it.
        if (!_in.Ok() || metadata == 0 || metadata != _graph.resourceMetadataId) return false;
    }
    Graph::Object object;
    object.kind = Graph::Kind::Resource;
    if (!StringValue(object.name)) return false;
    object.value = _in.Double();
    if (!_in.Ok()) return false;
    _graph.objects.emplace(id, std::move(object));
    return true;
}

std::optional<UserData> GraphReader::Read() {
    if (!Header()) return std::nullopt;
    while (true) {
        bool ok = false;
        switch (static_cast<RecordType>(_in.Byte())) {
            case RecordType::BinaryLibrary:
                ok = Library();
                break;
            case RecordType::ClassWithMembersAndTypes:
                // The root comes first; every later full class record declares ResourceData.
                ok = _graph.objects.empty() ? UserDataClass() : ResourceClass(true);
                break;
            case RecordType::SystemClassWithMembersAndTypes:
                ok = ListClass();
                break;
            case RecordType::BinaryArray:
                ok = Array();
                break;
            case RecordType::ClassWithId:
                ok = ResourceClass(false);
                break;
            case RecordType::MessageEnd:
                // Bytes left after the end record make the stream invalid. References are followed
                // only at this point, when all objects are in the map and their order no longer
                // matters.
                if (!_in.Ok() || !_in.AtEnd()) return std::nullopt;
                return Resolve();
            default:
                return std::nullopt;
        }
        if (!ok || !_in.Ok()) return std::nullopt;
    }
}

std::optional<UserData> GraphReader::Resolve() {
    // Hands out an object only if it exists, has the wanted kind and was not taken before. A
    // resource listed twice in the array therefore fails at its second take. The pointers stay
    // valid because nothing is added to the map from here on.
    auto take = [&](std::int32_t id, Graph::Kind kind) -> Graph::Object* {
        auto it = _graph.objects.find(id);
        if (it == _graph.objects.end() || it->second.kind != kind || it->second.referenced++ > 0) {
            return nullptr;
        }
        return &it->second;
    };
    Graph::Object* root = take(_rootId, Graph::Kind::UserData);
    if (!root) return std::nullopt;
    UserData data;
    data.Name = root->name;
    // A null list reads as no resources, and so does a list of size 0 whose array is null.
    if (root->ref != 0) {
        Graph::Object* list = take(root->ref, Graph::Kind::List);
        if (!list) return std::nullopt;
        if (list->ref == 0) {
            if (list->size != 0) return std::nullopt;
        } else {
            Graph::Object* array = take(list->ref, Graph::Kind::Array);
            if (!array || list->size > array->size) return std::nullopt;
            // The first _size elements are the entries; the rest of the capacity is null.
            std::size_t index = 0;
            // With size 2 and elements {6, 7, 0}, the references move index to 2 and the 0 lies
            // outside, which is fine. {6, 0, 7} fails at the 0, because index is still 1 there.
            for (std::int32_t ref : array->elements) {
                bool inside = index < static_cast<std::size_t>(list->size);
                if (ref == 0) {
                    if (inside) return std::nullopt;
                    continue;
                }
                if (!inside) return std::nullopt;
                Graph::Object* entry = take(ref, Graph::Kind::Resource);
                if (!entry) return std::nullopt;
                data.Resources.push_back(ResourceData{entry->name, entry->value});
                ++index;
            }
            if (index != static_cast<std::size_t>(list->size)) return std::nullopt;
        }
    }
    // Every object must hang off the root: a stray one means a stream of something else.
    for (const auto& [id, object] : _graph.objects) {
        if (object.referenced == 0) return std::nullopt;
    }
    return data;
}

}  // namespace

bool FromBinaryStream(std::string_view bytes, UserData& data) {
    GraphReader reader(bytes);
    auto read = reader.Read();
    if (!read) return false;
    // The new record is given the configuration of data before the assignment below replaces data,
    // and only after the whole stream has been accepted.
    read->Init(data.Config());
    data = std::move(*read);
    return true;
}

}  // namespace corvane
