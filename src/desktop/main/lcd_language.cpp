// After a language switch: the names screen readers announce, read from
// the new captions, and Qt's own texts (dialogs, context menus).
#include "main/lcd.h"
#include "widgets/accessible_names.h"
#include "widgets/qt_dialog_language.h"

namespace ro400 {

void Tlcd::nameControlsForScreenReaders()
{
    applyAccessibleTexts(this, controls::Window::lcd, model_->english());
    useQtDialogLanguage(model_->english());
}

}  // namespace ro400
