/*
 * Builds each window's control list once, from the layout data, and gives every control its
 * captions and hints in both languages, then its accessible name and description. fromLayout turns
 * one layout entry into a Control. buildWindow collects a window's entries in layout order and
 * lets addAccessibleTexts join the accessible-text tables onto them by control name. The three
 * built lists live in one function-local static inside table, made on first use, and every public
 * lookup reads from there. If the accessible texts name a control the window lacks, that first
 * build throws std::logic_error.
 */
#include "controls/control_table.h"

#include <algorithm>
#include <stdexcept>

#include "controls/accessible_texts.h"
#include "controls/window_captions.h"

namespace ro400::controls {

namespace {

// Indexed by the enum's value, so the order must stay lcd, anleitung, Info, as Window declares
// them.
constexpr std::array<std::string_view, kWindows.size()> kWindowNames{"lcd", "anleitung", "Info"};

// A field's text is its content, not a caption.
bool showsDesignTextAsCaption(std::string_view kind) { return kind != "QLineEdit"; }

Control fromLayout(const LayoutControl& layout)
{
    Control c;
    c.window = layout.window;
    c.name = layout.name;
    c.kind = layout.kind;
    c.place = layout.place;
    c.placed = layout.placed;
    c.tabPosition = layout.tabPosition;
    c.designText = layout.designText;
    // A caption the language switch writes wins. Otherwise every kind except QLineEdit shows its
    // design text in both languages, and a QLineEdit keeps an empty caption.
    if (const auto switched = switchedCaption(layout.window, layout.name))
        c.caption = *switched;
    else if (showsDesignTextAsCaption(layout.kind))
        c.caption = {layout.designText, layout.designText};
    // Without a switched hint, both languages get the design hint, which may be empty.
    if (const auto switched = switchedHint(layout.window, layout.name))
        c.hint = *switched;
    else
        c.hint = {layout.designHint, layout.designHint};
    return c;
}

Control* findIn(std::vector<Control>& controls, std::string_view name)
{
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [name](const Control& c) { return c.name == name; });
    // The pointer points into the vector. It stays valid here because addAccessibleTexts only
    // changes members and never resizes the vector.
    return found == controls.end() ? nullptr : &*found;
}

// The accessible texts joined to the window's controls by name. A name in
// the texts that the window lacks stops here, the first time the table is
// used.
Control& entry(std::vector<Control>& controls, Window window, std::string_view name)
{
    if (Control* c = findIn(controls, name))
        return *c;
    throw std::logic_error("accessible texts name " + std::string(name) + ", which "
                           + std::string(windowName(window)) + " does not have");
}

void addAccessibleTexts(std::vector<Control>& controls, Window window)
{
    const AccessibleTexts& texts = accessibleTexts(window);
    // The label's caption is copied out before the named control is looked up, so a field and its
    // label are found independently.
    auto captionOf = [&](std::string_view label) { return entry(controls, window, label).caption; };

    for (const CaptionedControl& field : texts.fields) {
        const BilingualText caption = captionOf(field.caption);
        entry(controls, window, field.control).accessibleName = {std::string(caption.german),
                                                                 std::string(caption.english)};
    }
    for (const MatrixRow& row : texts.matrix) {
        const BilingualText rowCaption = captionOf(row.caption);
        for (std::size_t port = 0; port < row.boxes.size(); ++port) {
            // Each box name is the column heading's caption, ": ", then the row caption, per
            // language. For example, a heading "A" and a row "B" give "A: B".
            const BilingualText heading = captionOf(texts.portHeadings[port]);
            entry(controls, window, row.boxes[port]).accessibleName = {
                std::string(heading.german) + ": " + std::string(rowCaption.german),
                std::string(heading.english) + ": " + std::string(rowCaption.english)};
        }
    }
    // Names and warning marks are written the same way. A control listed in both keeps the
    // warning-mark text, because that table is applied last.
    for (const auto& table : {texts.names, texts.warningMarks}) {
        for (const ControlText& name : table)
            entry(controls, window, name.control).accessibleName = {std::string(name.text.german),
                                                                    std::string(name.text.english)};
    }
    // Every description starts as the control's hint, and the descriptions table then overrides
    // only the controls it lists. This loop must therefore run before the one below.
    for (Control& c : controls)
        c.accessibleDescription = c.hint;
    for (const ControlText& description : texts.descriptions)
        entry(controls, window, description.control).accessibleDescription = description.text;
}

std::vector<Control> buildWindow(Window window)
{
    std::vector<Control> controls;
    for (const LayoutControl& layout : layoutControls()) {
        if (layout.window == window)
            controls.push_back(fromLayout(layout));
    }
    addAccessibleTexts(controls, window);
    return controls;
}

const std::array<std::vector<Control>, kWindows.size()>& table()
{
    // Built once, on the first call. If a build throws, the static stays uninitialised and the
    // next call tries again.
    static const std::array<std::vector<Control>, kWindows.size()> windows{
        buildWindow(Window::lcd), buildWindow(Window::anleitung), buildWindow(Window::Info)};
    return windows;
}

}  // namespace

std::string_view windowName(Window window) { return kWindowNames[std::size_t(window)]; }

std::span<const Control> controlsOf(Window window) { return table()[std::size_t(window)]; }

const Control* find(Window window, std::string_view name)
{
    for (const Control& c : controlsOf(window)) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

const Control& controlOf(Window window, std::string_view name)
{
    if (const Control* c = find(window, name))
        return *c;
    throw std::logic_error("no control " + std::string(name) + " in window "
                           + std::string(windowName(window)));
}

std::vector<const Control*> inTabOrder(Window window)
{
    std::vector<const Control*> stops;
    for (const Control& c : controlsOf(window)) {
        if (c.tabPosition >= 0)
            stops.push_back(&c);
    }
    // Controls with tabPosition -1 were left out above. The rest are sorted ascending by position.
    std::sort(stops.begin(), stops.end(),
              [](const Control* a, const Control* b) { return a->tabPosition < b->tabPosition; });
    return stops;
}

}  // namespace ro400::controls
