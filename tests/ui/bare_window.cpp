// A measurement's yardstick, not a test: a bare Qt window of the main
// window's size, shown, grabbed and saved as Kolvana03 --screenshot does.
//   bare_window FILE
#include <QApplication>
#include <QPixmap>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(792, 581); // 11880 x 8715 twips
    window.show();
    QApplication::processEvents();
    return argc > 1 && window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG", 80)
        ? 0
        : 1; // as the game writes its screenshots
}
