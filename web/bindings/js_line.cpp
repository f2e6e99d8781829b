#include "js_line.h"

#include <utility>

namespace ro400::page {

exchange::OpenResult JsLine::open(const std::string& port)
{
    if (line_.call<bool>("open", port))
        return {};
    return {exchange::OpenTrouble::Missing, port + " is not open"};
}

void JsLine::write(const Bytes& bytes)
{
    // A view into the module's memory: the page copies it before it returns.
    line_.call<void>("write",
                     emscripten::val(emscripten::typed_memory_view(bytes.size(), bytes.data())));
}

void JsLine::close()
{
    line_.call<void>("close");
    arrived_.clear();
}

Bytes JsLine::takeArrived() { return std::exchange(arrived_, {}); }

}  // namespace ro400::page
