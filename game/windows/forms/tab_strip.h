#pragma once

#include <QStringList>
#include <QWidget>

class QTabBar;
class QStackedWidget;

namespace forms {

// The tab strip across the bottom of the main window. Its pages cover the
// whole strip, so controls on them are placed from the strip's top-left
// corner; they lie in front of the row of tabs and let clicks through to it.
// Switching can be locked while the pages stay readable.
class TabStrip : public QWidget {
public:
    TabStrip(QWidget* parent, const char* name, int tabHeightTwips);

    // A new page with the given tab caption.
    QWidget* addPage(const QString& caption);
    void setCurrent(int index);
    QString currentCaption() const;
    QStringList captions() const;

    void setSwitchingEnabled(bool on);
    bool switchingEnabled() const;
    // Clicks the tab with that caption, as the player would; false when the
    // tab strip takes no clicks or has no such tab.
    bool clickTab(const QString& caption);

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    QTabBar* bar_;
    QStackedWidget* pages_;
    int tabHeight_;
};

} // namespace forms
