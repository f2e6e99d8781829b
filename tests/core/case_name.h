#pragma once
// The name a table's case carries in GoogleTest's output: its description
// with every character but letters and digits made an underscore.
#include <cctype>
#include <string>

namespace ro400::testing {

struct CaseName {
    template <typename Info> std::string operator()(const Info& info) const
    {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    }
};

}  // namespace ro400::testing
