#pragma once
// The about window: the maker's identity, a mail and a web link, the
// program version and an OK button. The same in both languages.

#include <QWidget>

namespace Ui {
class TInfo;
}

namespace ro400 {

class TInfo : public QWidget {
    Q_OBJECT
public:
    // english: the language the screen-reader names start in.
    explicit TInfo(bool english, QWidget* parent = nullptr);
    ~TInfo() override;

    void setVersionLine(const QString& text);
    // What screen readers announce for the pictures and links, in the
    // selected language (the visible texts have no language).
    void nameForScreenReaders(bool english);

    void FormCreate();
    void StaticText7Click();
    void StaticText8Click();
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::TInfo* ui = nullptr;
};

}  // namespace ro400
