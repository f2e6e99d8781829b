#pragma once
// The language of the user interface: one value for the whole program,
// German at start-up. Whoever shows texts observes it; every switch is
// announced, also a switch to the language already shown, because a switch
// always rewrites the texts.

#include <functional>
#include <map>

namespace ro400 {

class SelectedLanguage {
public:
    bool english() const { return english_; }
    void switchTo(bool english);

    // Called after every switch, in the order observed, until forgotten.
    int observe(std::function<void()> switched);
    void forget(int observer) { observers_.erase(observer); }

private:
    bool english_ = false;
    int next_ = 0;
    std::map<int, std::function<void()>> observers_;
};

}  // namespace ro400
