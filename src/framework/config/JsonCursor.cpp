// A strict JSON pull reader; see the header.
#include "framework/config/JsonCursor.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace corvane {
namespace {

// Deep enough for any design data; bounds the recursion of SkipValue on hostile input.
constexpr int kMaxDepth = 64;

// Exactly the four white space characters that JSON allows; a form feed or vertical tab between
// tokens is therefore an error, not a gap.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

// May leave _pos at the end of the text, so a caller has to test the bound again before it looks
// at _text[_pos].
void JsonCursor::SkipSpace() {
    while (_pos < _text.size() && IsSpace(_text[_pos])) ++_pos;
}

void JsonCursor::Fail(std::string_view message) {
    if (!_error.empty()) return;
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < _pos && i < _text.size(); ++i) {
        if (_text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    // This prefix makes _error non-empty even for an empty message, which is what turns Ok()
    // false.
    _error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
    _error += message;
}

// White space is skipped before the test, so an error points at the offending character and not at
// the gap before it. On a mismatch nothing but that space is consumed.
bool JsonCursor::Expect(char c, std::string_view what) {
    if (!Ok()) return false;
    SkipSpace();
    if (_pos < _text.size() && _text[_pos] == c) {
        ++_pos;
        return true;
    }
    Fail(_pos < _text.size()
             ? std::string("expected ") + std::string(what)
             : std::string("text ends where ") + std::string(what) + " was expected");
    return false;
}

bool JsonCursor::BeginObject() {
    return Expect('{', "an object");
}

bool JsonCursor::BeginArray() {
    return Expect('[', "an array");
}

// Both the closing bracket and an error give false, so a caller has to ask Ok() after its loop.
// True only means that an element should start here: for "[1," followed by the end of the text it
// is still true, and the read of the element reports the problem.
bool JsonCursor::NextElement(bool& first) {
    if (!Ok()) return false;
    SkipSpace();
    if (_pos >= _text.size()) {
        Fail("text ends inside an array");
        return false;
    }
    if (_text[_pos] == ']') {
        ++_pos;
        return false;
    }
    // The comma is demanded before every element but the first, which is why `first` must start as
    // true for each array and be left alone by the caller.
    if (!first) {
        if (_text[_pos] != ',') {
            Fail("expected ',' or ']' in an array");
            return false;
        }
        ++_pos;
        SkipSpace();
        // The bracket test above runs before the comma is taken, so "[1,]" would otherwise pass as
        // an element that starts with ']'.
        if (_pos < _text.size() && _text[_pos] == ']') {
            Fail("trailing ',' in an array");
            return false;
        }
    }
    first = false;
    return true;
}

bool JsonCursor::NextMember(bool& first, std::string_view& key) {
    if (!Ok()) return false;
    SkipSpace();
    if (_pos >= _text.size()) {
        Fail("text ends inside an object");
        return false;
    }
    if (_text[_pos] == '}') {
        ++_pos;
        return false;
    }
    if (!first) {
        if (_text[_pos] != ',') {
            Fail("expected ',' or '}' in an object");
            return false;
        }
        ++_pos;
        SkipSpace();
    }
    first = false;
    // Also catches a trailing comma: in {"a":1,} the '}' after the comma is not a quote, so it
    // fails here and does not close the object.
    if (_pos >= _text.size() || _text[_pos] != '"') {
        Fail("expected a key");
        return false;
    }
    bool escaped = false;
    if (!ReadStringRaw(key, escaped)) return false;
    return Expect(':', "':' after a key");
}

// Finds the end of a string and checks its escapes without decoding them. `raw` is a view into the
// text, without the quotes, so it lives only as long as the text does. `escaped` tells the caller
// whether the view can be used as it stands.
bool JsonCursor::ReadStringRaw(std::string_view& raw, bool& escaped) {
    // _pos is at the opening quote.
    std::size_t start = ++_pos;
    escaped = false;
    while (_pos < _text.size()) {
        char c = _text[_pos];
        if (c == '"') {
            raw = _text.substr(start, _pos - start);
            ++_pos;
            return true;
        }
        // The cast matters where char is signed: bytes of UTF-8 sequences would be negative there
        // and would count as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
            Fail("control character inside a string");
            return false;
        }
        if (c == '\\') {
            escaped = true;
            // A backslash as the last character has nothing to escape; leaving the loop reports it
            // as an unfinished string.
            if (_pos + 1 >= _text.size()) break;
            char e = _text[_pos + 1];
            if (e == 'u') {
                // Offsets 2 to 5 are the four hex digits after the backslash and the 'u'. Each is
                // bounds-checked, since the text may end inside the escape.
                for (std::size_t i = 2; i < 6; ++i) {
                    if (_pos + i >= _text.size() || !IsHex(_text[_pos + i])) {
                        _pos += 1;
                        Fail("bad \\u escape in a string");
                        return false;
                    }
                }
                _pos += 6;
                continue;
            }
            if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                ++_pos;
                Fail("bad escape in a string");
                return false;
            }
            // Steps over the escaped character as well, so that an escaped quote does not end the
            // string.
            _pos += 2;
            continue;
        }
        ++_pos;
    }
    Fail("text ends inside a string");
    return false;
}

bool JsonCursor::ReadString(std::string& value) {
    if (!Ok()) return false;
    SkipSpace();
    if (_pos >= _text.size() || _text[_pos] != '"') {
        Fail("expected a string");
        return false;
    }
    std::string_view raw;
    bool escaped = false;
    if (!ReadStringRaw(raw, escaped)) return false;
    // Without escapes the raw bytes are already the value, so one copy does.
    if (!escaped) {
        value.assign(raw);
        return true;
    }
    value.clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c != '\\') {
            value += c;
            continue;
        }
        // Needs no bounds check: ReadStringRaw has made sure that every backslash is followed by a
        // complete escape. The same check keeps std::stoul below from throwing.
        char e = raw[++i];
        switch (e) {
            case 'b':
                value += '\b';
                break;
            case 'f':
                value += '\f';
                break;
            case 'n':
                value += '\n';
                break;
            case 'r':
                value += '\r';
                break;
            case 't':
                value += '\t';
                break;
            case 'u': {
                unsigned code = static_cast<unsigned>(
                    std::stoul(std::string(raw.substr(i + 1, 4)), nullptr, 16));
                i += 4;
                // Surrogate pairs are not joined: design data keeps to the basic plane.
                if (code < 0x80) {
                    value += static_cast<char>(code);
                } else if (code < 0x800) {
                    // UTF-8 in two bytes: 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
                    value += static_cast<char>(0xC0 | (code >> 6));
                    value += static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    // UTF-8 in three bytes: 0x20AC gives 0xE2, 0x82, 0xAC.
                    value += static_cast<char>(0xE0 | (code >> 12));
                    value += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    value += static_cast<char>(0x80 | (code & 0x3F));
                }
                break;
            }
            default:
                value += e;
                break;  // '"', '\\', '/'
        }
    }
    return true;
}

// `value` is written only on success. Most failures put _pos back to the start of the number, so
// that the message points at the number and not into it.
bool JsonCursor::ReadInt32(std::int32_t& value) {
    if (!Ok()) return false;
    SkipSpace();
    std::size_t start = _pos;
    bool negative = false;
    if (_pos < _text.size() && _text[_pos] == '-') {
        negative = true;
        ++_pos;
    }
    if (_pos >= _text.size() || !IsDigit(_text[_pos])) {
        _pos = start;
        Fail("expected an integer");
        return false;
    }
    // Looks one digit ahead, so a lone 0 or -0 passes while 007 fails.
    if (_text[_pos] == '0' && _pos + 1 < _text.size() && IsDigit(_text[_pos + 1])) {
        Fail("leading zero in a number");
        return false;
    }
    // Accumulate negatively so that the lowest 32-bit value fits.
    std::int64_t acc = 0;
    while (_pos < _text.size() && IsDigit(_text[_pos])) {
        acc = acc * 10 + (_text[_pos] - '0');
        // The sum is kept positive and may reach 2147483648, the magnitude of the lowest value.
        // Stopping at the first excess also keeps a very long run of digits from overflowing the
        // 64-bit sum.
        if (acc > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
            _pos = start;
            Fail("integer out of the 32-bit range");
            return false;
        }
        ++_pos;
    }
    if (_pos < _text.size() && (_text[_pos] == '.' || _text[_pos] == 'e' || _text[_pos] == 'E')) {
        _pos = start;
        Fail("expected a whole number");
        return false;
    }
    if (negative) acc = -acc;
    // Only a positive 2147483648 is still too large here; with a minus sign it has become the
    // lowest value and fits.
    if (acc > std::numeric_limits<std::int32_t>::max()) {
        _pos = start;
        Fail("integer out of the 32-bit range");
        return false;
    }
    value = static_cast<std::int32_t>(acc);
    return true;
}

// Walks with the local pointer p, so _pos is out of date inside the loop and has to be set from p
// before each return, Fail or ReadInt32. On an error the numbers read so far stay in `values`.
bool JsonCursor::ReadInt32Array(std::vector<std::int32_t>& values) {
    if (!BeginArray()) return false;
    const char* const begin = _text.data();
    const char* const end = begin + _text.size();
    const char* p = begin + _pos;
    auto space = [&] {
        while (p < end && IsSpace(*p)) ++p;
    };
    space();
    if (p < end && *p == ']') {
        _pos = static_cast<std::size_t>(p + 1 - begin);
        return true;
    }
    // One allocation per array: every element takes at least a digit and a comma.
    if (const void* close = std::memchr(p, ']', static_cast<std::size_t>(end - p))) {
        // For "1,2,3]" the bracket is 5 characters on, and (5 + 1) / 2 gives 3 elements. White
        // space only makes the estimate too large.
        values.reserve(values.size() + (static_cast<const char*>(close) - p + 1) / 2);
    }
    while (true) {
        space();
        // Plain small numbers take the fast path; anything else goes through ReadInt32 for
        // its checks and messages.
        const char* start = p;
        bool negative = p < end && *p == '-';
        if (negative) ++p;
        std::int32_t value = 0;
        int digits = 0;
        // Nine digits reach 999999999 at most, so the 32-bit sum cannot overflow. A tenth digit is
        // left unread, which makes the number not plain and sends it to ReadInt32.
        while (p < end && IsDigit(*p) && digits < 9) {
            value = value * 10 + (*p - '0');
            ++p;
            ++digits;
        }
        const bool plain = digits > 0 && !(digits > 1 && *start == '0') &&
                           !(negative && digits > 1 && start[1] == '0') &&
                           (p >= end || !(IsDigit(*p) || *p == '.' || *p == 'e' || *p == 'E'));
        if (plain) {
            values.push_back(negative ? -value : value);
        } else {
            // Goes back to the sign or first digit, so ReadInt32 sees the whole number. An empty
            // slot, as after the comma in "[1,]", also lands here and fails as "expected an
            // integer".
            _pos = static_cast<std::size_t>(start - begin);
            std::int32_t slow = 0;
            if (!ReadInt32(slow)) return false;
            values.push_back(slow);
            p = begin + _pos;
        }
        space();
        if (p < end && *p == ',') {
            ++p;
            continue;
        }
        if (p < end && *p == ']') {
            _pos = static_cast<std::size_t>(p + 1 - begin);
            return true;
        }
        _pos = static_cast<std::size_t>(p - begin);
        Fail(p < end ? "expected ',' or ']' in an array" : "text ends inside an array");
        return false;
    }
}

// Relies on the caller for _pos being inside the text. After a leading 0 it takes no more digits,
// so for 01 it stops at the 1, and the next structural read rejects that.
bool JsonCursor::SkipNumber() {
    std::size_t start = _pos;
    if (_text[_pos] == '-') ++_pos;
    if (_pos >= _text.size() || !IsDigit(_text[_pos])) {
        _pos = start;
        Fail("bad number");
        return false;
    }
    if (_text[_pos] == '0') {
        ++_pos;
    } else {
        while (_pos < _text.size() && IsDigit(_text[_pos])) ++_pos;
    }
    if (_pos < _text.size() && _text[_pos] == '.') {
        ++_pos;
        if (_pos >= _text.size() || !IsDigit(_text[_pos])) {
            Fail("bad number");
            return false;
        }
        while (_pos < _text.size() && IsDigit(_text[_pos])) ++_pos;
    }
    if (_pos < _text.size() && (_text[_pos] == 'e' || _text[_pos] == 'E')) {
        ++_pos;
        if (_pos < _text.size() && (_text[_pos] == '+' || _text[_pos] == '-')) ++_pos;
        if (_pos >= _text.size() || !IsDigit(_text[_pos])) {
            Fail("bad number");
            return false;
        }
        while (_pos < _text.size() && IsDigit(_text[_pos])) ++_pos;
    }
    return true;
}

// A tail shorter than the word simply compares unequal, so a cut-off "tru" fails without a
// separate length test.
bool JsonCursor::SkipLiteral(std::string_view word) {
    if (_text.substr(_pos, word.size()) != word) {
        Fail("unexpected character");
        return false;
    }
    _pos += word.size();
    return true;
}

bool JsonCursor::SkipValue() {
    return SkipValueAt(0);
}

bool JsonCursor::SkipValueAt(int depth) {
    if (!Ok()) return false;
    // The outermost value has depth 0, so depth 64 is still accepted and 65 fails.
    if (depth > kMaxDepth) {
        Fail("values nested too deeply");
        return false;
    }
    SkipSpace();
    if (_pos >= _text.size()) {
        Fail("text ends where a value was expected");
        return false;
    }
    char c = _text[_pos];
    if (c == '{') {
        ++_pos;
        bool first = true;
        std::string_view key;
        while (NextMember(first, key)) {
            if (!SkipValueAt(depth + 1)) return false;
        }
        // The loop ends on '}' and on an error alike; Ok() tells them apart.
        return Ok();
    }
    if (c == '[') {
        ++_pos;
        bool first = true;
        while (NextElement(first)) {
            if (!SkipValueAt(depth + 1)) return false;
        }
        return Ok();
    }
    if (c == '"') {
        std::string_view raw;
        bool escaped = false;
        return ReadStringRaw(raw, escaped);
    }
    if (c == '-' || IsDigit(c)) return SkipNumber();
    if (c == 't') return SkipLiteral("true");
    if (c == 'f') return SkipLiteral("false");
    if (c == 'n') return SkipLiteral("null");
    Fail("unexpected character");
    return false;
}

// Call it last: the other reads stop after their own value and do not look at what follows.
bool JsonCursor::ExpectEnd() {
    if (!Ok()) return false;
    SkipSpace();
    if (_pos != _text.size()) {
        Fail("unexpected text after the end");
        return false;
    }
    return true;
}

}  // namespace corvane
