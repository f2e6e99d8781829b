#pragma once
// The instructions window: a clickable copy of the main window's panel.
// Clicking a copied element shows what it does in the text area at the top
// right; the window's own timer keeps every text in the selected language.
// What is explained and when the language is taken over is the window's
// model's (model/instructions_model.h); this class shows it. Nothing here
// reads or changes the configuration, a file or the port.

#include <QWidget>

#include "model/instructions_model.h"

class QTimer;

namespace Ui {
class Tanleitung;
}

namespace ro400 {

struct Explanation;

class Tanleitung : public QWidget {
    Q_OBJECT

public:
    // Follows the program's language.
    explicit Tanleitung(SelectedLanguage& language, QWidget* parent = nullptr);
    ~Tanleitung() override;

    InstructionsModel& instructions() { return model_; }

    void FormCreate();
    void Timer1Timer();

    // ---- Fields ----
    void bstClick();
    void pgoodClick();
    void uab_aClick();
    void uminClick();
    void umaxClick();
    void prog_aClick();
    void TrackBar1Change();

    // ---- Over-current combo ----
    void fus_aClick();
    void fus_aChange();
    void fus_aEnter();
    void fus_aSelect();

    // ---- Port choice ----
    void comportClick();
    void comportChange();
    void comportSelect();
    void comportEnter();

    // ---- Buttons (text only: nothing is loaded, sent or reset) ----
    void Button1_aClick();
    void BTNexit_aClick();
    void ZELKO_aClick();

    // ---- Signal-port matrix ----
    void Port1_aClick();
    void Port4_aClick();
    void portx_01Click();
    void portx_80Click();
    void port1_byte2_40Click();
    void port2_byte2_40Click();
    void port1_byte2_20Click();
    void port2_byte2_20Click();
    void port1_byte2_08Click();
    void port2_byte2_08Click();
    void port1_byte1_01Click();
    void port2_byte1_01Click();
    void port1_byte1_08Click();
    void port2_byte1_08Click();
    void port1_byte1_40Click();
    void port2_byte1_40Click();
    void port1_byte1_80Click();
    void port2_byte1_80Click();
    void portx_02Click();
    void portx_04Click();
    void port1_byte2_01Click();
    void port2_byte2_01Click();
    void port1_byte2_80Click();
    void port2_byte2_80Click();
    void port1_byte2_10Click();
    void port2_byte2_10Click();
    void spg1Click();
    void spg4Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wireControls();
    // Shows the explanation of the named control in the selected language.
    void explain(const char* control);
    void showExplanation();
    // Shows or hides the switch-off time by the selected over-current item.
    void overcurrentVisibility();
    void applyLanguage(bool english);
    void rebuildOvercurrentItems(bool english);

    InstructionsModel model_;
    Ui::Tanleitung* ui = nullptr;
    // Named after itself, so it can be found like the controls.
    QTimer* Timer1 = nullptr;  // 100 ms language follow-up, runs from creation on
};

}  // namespace ro400
