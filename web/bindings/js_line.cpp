#include "js_line.h"

#include <utility>

namespace ro400::page {

exchange::OpenResult JsLine::open(const std::string& port)
{
    arrived_.clear();
    open_ = line_.call<bool>("open", port);
    if (open_)
        return {};
    return {exchange::OpenTrouble::Missing, port + " is not open"};
}

void JsLine::arrived(const Bytes& bytes)
{
    if (open_)
        arrived_.insert(arrived_.end(), bytes.begin(), bytes.end());
}

void JsLine::write(const Bytes& bytes)
{
    // What came before the request answers no request.
    arrived_.clear();
    // A view into the module's memory: the page copies it before it returns.
    line_.call<void>("write",
                     emscripten::val(emscripten::typed_memory_view(bytes.size(), bytes.data())));
}

void JsLine::close()
{
    line_.call<void>("close");
    open_ = false;
    arrived_.clear();
}

Bytes JsLine::takeArrived() { return std::exchange(arrived_, {}); }

}  // namespace ro400::page
