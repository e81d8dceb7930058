// A measurement's yardstick, not a test: a bare Qt window of the main
// window's size, shown, grabbed and saved as Kolvana03 --screenshot does.
// With --text it shows one line of Czech, so fonts are found, loaded and
// shaped as in any window that says something.
//   bare_window [--text] FILE
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "first_frame.h" // game/app: how the game reports its first frame

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool text = argc > 2 && QByteArray(argv[1]) == "--text";
    QWidget window;
    window.setFixedSize(792, 581); // 11880 x 8715 twips
    if (text)
        (new QLabel(QStringLiteral("Kolvana – jízdní řád"), &window))->move(20, 20);
    app::reportFirstFrame(window);
    window.show();
    if (qEnvironmentVariableIsSet("KOLVANA_FIRST_FRAME"))
        return QApplication::exec();
    QApplication::processEvents();
    // Saved as the game writes its screenshots.
    return argc > 1 && window.grab().save(QString::fromLocal8Bit(argv[argc - 1]), "PNG", 80) ? 0 : 1;
}
