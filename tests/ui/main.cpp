// The UI tests run offscreen on four screens side by side, at 100 %, 150 %,
// 200 % and 125 % (each size the game's setting "Velikost" offers), so one
// test can carry a window from screen to screen. The first is the primary
// screen, where every window opens.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KOLVANA_UI_SCREENS);
    qputenv("QT_SCREEN_SCALE_FACTORS", "1;1.5;2;1.25");
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
