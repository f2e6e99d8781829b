#include "widgets/qt_dialog_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace ro400 {

namespace {

// Loaded once from the system's Qt translations and owned by the
// application; null when they are not installed (the dialogs stay English).
QTranslator* germanQtTranslator()
{
    static QPointer<QTranslator> translator;
    static bool tried = false;
    if (!tried && QCoreApplication::instance()) {
        tried = true;
        auto* german = new QTranslator(QCoreApplication::instance());
        if (german->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            translator = german;
        else
            delete german;
    }
    return translator;
}

}  // namespace

void useQtDialogLanguage(bool english)
{
    QTranslator* german = germanQtTranslator();
    if (!german)
        return;
    // Installing sends every window a language-change event; only a real
    // change of language is worth that.
    static bool installed = false;
    if (!english && !installed)
        installed = QCoreApplication::installTranslator(german);
    else if (english && installed)
        installed = !QCoreApplication::removeTranslator(german);
}

}  // namespace ro400
