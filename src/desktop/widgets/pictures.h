#pragma once
// The program's pictures, drawn at run time so the project ships no image
// files: banners, the two language flags and the about-window logos.

#include <QIcon>
#include <QPixmap>

namespace ro400 {

QPixmap drawBanner(int width, int height);
QPixmap drawGermanFlag(int size);
QPixmap drawEnglishFlag(int size);
QPixmap drawMakerLogo(int width, int height);
// Program icon for the window title bar and the desktop menu.
QIcon programIcon();
// The program icon at one size; `maskable` fills the whole square for
// installed pages whose platform cuts icons into its own shape.
QPixmap drawProgramIcon(int size, bool maskable);

}  // namespace ro400
