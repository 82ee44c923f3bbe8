// The second reference for the start-up benchmark: an empty Qt window of the
// calculator window's size and place, which is the toolkit's own floor.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quendris Talvento V4"));
    window.resize(350, 605);
    window.move(170, 166);
    window.show();
    return application.exec();
}
