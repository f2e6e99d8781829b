#include "js_line.h"

#include <utility>

#include "exchange/web_serial_opening.h"

namespace ro400::page {

exchange::OpenResult JsLine::open(const std::string& port)
{
    arrived_.clear();
    // What the page's opening ahead of this try came to, told in the
    // core's terms: no adapter on the number, or one the browser refused.
    const exchange::OpenResult result =
        exchange::webSerialOpening(line_.call<std::string>("open", port), port);
    open_ = result.open();
    return result;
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
