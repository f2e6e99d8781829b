#include "widgets/qt_dialog_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <algorithm>
#include <iterator>
#include <mutex>
#include <string_view>

namespace ro400 {

namespace {

// The forms' own contexts: the windows write every caption themselves, and
// Qt's translations hold none of these, so their look-ups need not read it.
bool isOwnWindow(const char* context)
{
    static constexpr std::string_view kOwnWindows[] = {"Tlcd", "TInfo", "Tanleitung"};
    return context
           && std::find(std::begin(kOwnWindows), std::end(kOwnWindows), context)
                  != std::end(kOwnWindows);
}

// Qt's German translations, read from their file at the first text Qt asks
// for: the file maps a fifth of a megabyte, and nothing asks for Qt's texts
// before a menu, a dialog or a field's context menu opens.
class GermanQtTranslator : public QTranslator {
public:
    GermanQtTranslator(QString directory, QObject* parent)
        : QTranslator(parent), directory_(std::move(directory))
    {
    }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        if (isOwnWindow(context))
            return {};
        // Qt may ask from more than one thread at once.
        // A file that does not load leaves Qt's texts English.
        std::call_once(loaded_, [this] {
            static_cast<void>(german_.load(QStringLiteral("qtbase_de"), directory_));
        });
        return german_.translate(context, sourceText, disambiguation, n);
    }

    bool isEmpty() const override { return false; }

private:
    QString directory_;
    mutable std::once_flag loaded_;
    mutable QTranslator german_;
};

// Owned by the application; null when Qt's German translations are not
// installed (the dialogs stay English).
QTranslator* germanQtTranslator()
{
    static QPointer<QTranslator> translator;
    static bool tried = false;
    if (!tried && QCoreApplication::instance()) {
        tried = true;
        const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (QFileInfo::exists(directory + QStringLiteral("/qtbase_de.qm"))) {
            translator = new GermanQtTranslator(directory, QCoreApplication::instance());
            // Installing a translator makes Qt ask it for the layout
            // direction, which would read the file at once. Both languages
            // read left to right, so the direction found at start-up stays.
            if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
                QGuiApplication::setLayoutDirection(QGuiApplication::layoutDirection());
        }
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
