#pragma once
// Qt's own dialogs (file dialogs, the overwrite question, message boxes) in
// the window's language: Qt's German translations while German is active,
// Qt's built-in English otherwise.

namespace ro400 {

void useQtDialogLanguage(bool english);

}  // namespace ro400
