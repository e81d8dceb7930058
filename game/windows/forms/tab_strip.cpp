#include "windows/forms/tab_strip.h"

#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "windows/forms/form_widgets.h"

namespace forms {

namespace {
// Tabs of one fixed height that share the strip's width equally.
class EvenTabBar : public QTabBar {
public:
    EvenTabBar(QWidget* parent, int height) : QTabBar(parent), height_(height) { }

protected:
    QSize tabSizeHint(int) const override { return {count() ? width() / count() : width(), height_}; }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    int height_;
};
} // namespace

TabStrip::TabStrip(QWidget* parent, const char* name, int tabHeightTwips)
    : QWidget(parent),
      bar_(new EvenTabBar(this, px(tabHeightTwips))),
      pages_(new QStackedWidget(this)),
      tabHeight_(px(tabHeightTwips))
{
    setObjectName(QString::fromUtf8(name));
    bar_->setExpanding(true);
    bar_->setDrawBase(false);
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setFont(arial(FontSize::Caption));
    // Locked tabs stay readable: the timetable shown is what the player
    // reads while choosing a line.
    QPalette pal = bar_->palette();
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(64, 64, 64));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(64, 64, 64));
    bar_->setPalette(pal);
    connect(bar_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    // The pages lie in front of the row of tabs, so a first row placed where
    // it overlaps the tabs stays whole; they hold only things to read, so
    // clicks pass through them to the tabs.
    pages_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pages_->raise();
}

QWidget* TabStrip::addPage(const QString& caption)
{
    auto* page = new QWidget(pages_);
    pages_->addWidget(page);
    bar_->addTab(caption);
    return page;
}

void TabStrip::setCurrent(int index) { bar_->setCurrentIndex(index); }
QString TabStrip::currentCaption() const { return bar_->tabText(bar_->currentIndex()); }

QStringList TabStrip::captions() const
{
    QStringList out;
    for (int i = 0; i < bar_->count(); ++i)
        out << bar_->tabText(i);
    return out;
}

void TabStrip::setSwitchingEnabled(bool on) { bar_->setEnabled(on); }
bool TabStrip::switchingEnabled() const { return bar_->isEnabled(); }

bool TabStrip::clickTab(const QString& caption)
{
    const int index = captions().indexOf(caption);
    if (index < 0 || !bar_->isEnabled() || !bar_->isVisibleTo(window()))
        return false;
    bar_->setCurrentIndex(index);
    return true;
}

void TabStrip::resizeEvent(QResizeEvent*)
{
    pages_->setGeometry(rect());
    bar_->setGeometry(0, 0, width(), tabHeight_);
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, tabHeight_ - 1, 0, 0);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
}

} // namespace forms
