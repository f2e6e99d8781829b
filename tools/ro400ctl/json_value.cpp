/*
 * Holds JSON values as a variant of null, bool, 64-bit integer, string, array and key-sorted
 * object, and writes them as text in one recursive pass: write dispatches on the variant, arrays
 * and objects recurse one indentation level deeper, and strings are checked as UTF-8 and escaped.
 * Object keeps its members sorted on every insertion, so output order follows the keys and not the
 * order in which they were set.
 */
#include "tools/ro400ctl/json_value.h"

#include <algorithm>
#include <cstdio>

namespace ro400::ctl::json {

Array::Array(std::initializer_list<Value> items) : items_(items) {}

void Array::append(Value value) { items_.push_back(std::move(value)); }

Object::Object(std::initializer_list<std::pair<std::string, Value>> members)
{
    // Goes through operator[], so a repeated key keeps the last value given and the members end up
    // sorted.
    for (const auto& [key, value] : members)
        (*this)[key] = value;
}

Value& Object::operator[](std::string_view key)
{
    // Binary search for the first member not below key; inserting there keeps the vector sorted,
    // e.g. with keys a and c, inserting b lands between them as a, b, c.
    auto at = std::lower_bound(members_.begin(), members_.end(), key,
                               [](const auto& member, std::string_view k) { return member.first < k; });
    if (at == members_.end() || at->first != key)
        at = members_.insert(at, {std::string(key), Value()});
    return at->second;
}

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at text[i], 0 when there is
// none there.
std::size_t sequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    // Bounds for the second byte; E0, ED, F0 and F4 narrow them to refuse overlong forms,
    // surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    // A sequence cut off by the end of the text counts as malformed.
    if (i + length > text.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    // Bytes after the second must be continuation bytes, 80 to BF.
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

// A string as QString::fromStdString reads it (a byte that begins no
// well-formed sequence becomes U+FFFD) and QJsonDocument writes it.
void writeString(std::string& out, std::string_view text)
{
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = sequenceLength(text, i);
        // Only the lead byte is replaced and scanning resumes at the next byte, so each bad byte
        // gives its own U+FFFD; e.g. C3 followed by 41 yields U+FFFD then A.
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // Multibyte sequences pass through unescaped; only single bytes may need escaping.
        if (length > 1) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

void write(std::string& out, const Value& value, bool indented, int level);

void newLine(std::string& out, bool indented, int level)
{
    if (indented) {
        out += '\n';
        out.append(static_cast<std::size_t>(level) * 4, ' ');
    }
}

void writeArray(std::string& out, const Array& array, bool indented, int level)
{
    out += '[';
    bool first = true;
    for (const Value& item : array.items()) {
        if (!first)
            out += ',';
        first = false;
        newLine(out, indented, level + 1);
        write(out, item, indented, level + 1);
    }
    // Runs even with no items, so an empty array at level 0 written indented comes out as "[", a
    // line end and "]".
    newLine(out, indented, level);
    out += ']';
}

void writeObject(std::string& out, const Object& object, bool indented, int level)
{
    out += '{';
    bool first = true;
    for (const auto& [key, value] : object.members()) {
        if (!first)
            out += ',';
        first = false;
        newLine(out, indented, level + 1);
        writeString(out, key);
        out += indented ? ": " : ":";
        write(out, value, indented, level + 1);
    }
    newLine(out, indented, level);
    out += '}';
}

void write(std::string& out, const Value& value, bool indented, int level)
{
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                out += "null";
            else if constexpr (std::is_same_v<T, bool>)
                out += v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::int64_t>)
                out += std::to_string(v);
            else if constexpr (std::is_same_v<T, std::string>)
                writeString(out, v);
            else if constexpr (std::is_same_v<T, Array>)
                writeArray(out, v, indented, level);
            else
                writeObject(out, v, indented, level);
        },
        value.data());
}

}  // namespace

std::string compactText(const Value& value)
{
    std::string out;
    write(out, value, false, 0);
    return out;
}

std::string indentedText(const Value& value)
{
    std::string out;
    write(out, value, true, 0);
    // Only the indented form ends with a line end; compactText adds none.
    out += '\n';
    return out;
}

}  // namespace ro400::ctl::json
