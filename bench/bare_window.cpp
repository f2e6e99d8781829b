// The yardstick for bench/startup: a bare window of the main window's size
// (client area 1007 × 671) with a menu bar of the same two menus, and
// nothing else. Whatever the program needs beyond this is its own cost.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("Datei"));
    file->addAction(QStringLiteral("Öffnen"));
    file->addAction(QStringLiteral("Speichern"));
    file->addAction(QStringLiteral("Beenden"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Hilfe"));
    help->addAction(QStringLiteral("Anleitung"));
    help->addAction(QStringLiteral("Info..."));
    auto* client = new QWidget;
    client->setFixedSize(1007, 671);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
