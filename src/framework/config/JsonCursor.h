// A strict, allocation-free JSON pull reader for design data that is read on every level start
// (the level list), where building a whole document tree costs too much. Readers walk the text
// with it; the first error stops the walk and keeps a message with its line and column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class JsonCursor {
public:
    explicit JsonCursor(std::string_view text) : _text(text) {}

    // '{'. Then loop: while (c.NextMember(first, key)) { read or skip the value }.
    bool BeginObject();
    // The next member's key (raw, escapes left as written) and its ':'; false at the closing
    // '}' (consumed) or on an error (see Ok()). `first` is the caller's per-object state.
    bool NextMember(bool& first, std::string_view& key);
    // '['. Then loop: while (c.NextElement(first)) { read the element }.
    bool BeginArray();
    bool NextElement(bool& first);

    // A JSON number that is a whole 32-bit integer; 1.5, 1e3 and out-of-range values fail.
    bool ReadInt32(std::int32_t& value);
    // A whole array of such integers, appended to `values`: the hot path of level records.
    bool ReadInt32Array(std::vector<std::int32_t>& values);
    bool ReadString(std::string& value);
    // Any one value, checked but not kept.
    bool SkipValue();
    // Nothing but white space left.
    bool ExpectEnd();

    // Records an error at the current place (also for readers that find a wrong value).
    void Fail(std::string_view message);
    bool Ok() const { return _error.empty(); }
    // "line L, column C: message".
    const std::string& Error() const { return _error; }
    std::size_t Offset() const { return _pos; }

private:
    void SkipSpace();
    bool Expect(char c, std::string_view what);
    bool ReadStringRaw(std::string_view& raw, bool& escaped);
    bool SkipNumber();
    bool SkipLiteral(std::string_view word);
    bool SkipValueAt(int depth);

    std::string_view _text;
    std::size_t _pos = 0;
    std::string _error;
};

}  // namespace corvane
