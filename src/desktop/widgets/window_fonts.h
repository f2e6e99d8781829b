#pragma once
// The face every window uses: a narrow sans serif, so the captions of the
// fixed window layouts fit their places.

#include <QFont>

namespace ro400 {

inline QFont windowFont(int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace ro400
