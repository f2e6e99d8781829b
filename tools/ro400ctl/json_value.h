#pragma once
// JSON values and their text for --json and the station's log, in plain
// C++ so that the program builds where no Qt is (Windows). The text is the
// one QJsonDocument writes, byte for byte: members sorted by key, strings
// in UTF-8 with only the quote, the backslash and control characters
// escaped, the indented form four blanks a level with a line end after it.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ro400::ctl::json {

class Value;

class Array {
public:
    Array() = default;
    Array(std::initializer_list<Value> items);
    void append(Value value);
    const std::vector<Value>& items() const { return items_; }

private:
    std::vector<Value> items_;
};

// Members kept in the order of their keys, as QJsonObject keeps them.
class Object {
public:
    Object() = default;
    Object(std::initializer_list<std::pair<std::string, Value>> members);
    // The member of that key, made (null) when there is none.
    Value& operator[](std::string_view key);
    const std::vector<std::pair<std::string, Value>>& members() const { return members_; }

private:
    std::vector<std::pair<std::string, Value>> members_;
};

class Value {
public:
    Value() = default;  // null
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    Value(int n) : data_(std::int64_t{n}) {}
    Value(std::int64_t n) : data_(n) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(Array array) : data_(std::move(array)) {}
    Value(Object object) : data_(std::move(object)) {}

    using Data = std::variant<std::nullptr_t, bool, std::int64_t, std::string, Array, Object>;
    const Data& data() const { return data_; }

private:
    Data data_ = nullptr;
};

// {"a":1,"b":[true,null]}
std::string compactText(const Value& value);
// The same, one value a line, indented by four blanks a level, and a line
// end at the end.
std::string indentedText(const Value& value);

}  // namespace ro400::ctl::json
