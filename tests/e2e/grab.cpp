// Writes the whole X screen, or the given rectangle of it, as a PNG file:
//   x11_grab out.png [x y width height]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 6) {
        std::fputs("usage: x11_grab out.png [x y width height]\n", stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPixmap shot = argc == 6 ? screen->grabWindow(0, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                                                        std::atoi(argv[5]))
                                   : screen->grabWindow(0);
    return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
