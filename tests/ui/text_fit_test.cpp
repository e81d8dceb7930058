// Every text whole: on each screen and window of the game, in Czech and in
// English, on the screens at 100 %, 150 % and 200 % (see main.cpp), every
// label, button, option button, check box, tab caption and frame title has
// room for its whole text, measured with the widget's own font against the
// room the widget has (and that its parent leaves it). Texts that wrap are
// measured at their width for their height.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextStream>
#include <QWindow>

#include "app/language.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "forms/tab_strip.h"
#include "play/game.h"
#include "main_window_only.h"
#include "script/script_host.h"
#include "script/script_runner.h"
#include "shell/form1.h"

namespace {


QScreen* screenAt(qreal ratio)
{
    for (QScreen* s : QGuiApplication::screens())
        if (qFuzzyCompare(s->devicePixelRatio(), ratio))
            return s;
    return nullptr;
}

QString withoutMnemonic(QString text) { return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&')); }

// The part of a widget its parents leave visible, in its own coordinates:
// a frame's border line is no room for text.
QRect visibleRoom(const QWidget* w)
{
    QRect room = w->rect();
    for (const QWidget* p = w->parentWidget(); p && !w->isWindow(); p = p->parentWidget()) {
        QRect inside = p->rect();
        if (qobject_cast<const QGroupBox*>(p))
            inside.adjust(1, 1, -1, -1);
        room &= QRect(w->mapFrom(p, inside.topLeft()), inside.size());
        if (p->isWindow())
            break;
    }
    return room;
}

// What is wrong with one widget's text, or nothing.
QString misfit(const QWidget* w)
{
    const QFontMetrics fm(w->font());
    const QRect room = visibleRoom(w);
    auto tooSmall = [&](QSize needed, QRect have) {
        return needed.width() > have.width() || needed.height() > have.height();
    };
    auto say = [](QSize needed, QRect have) {
        return QStringLiteral(" needs %1x%2, has %3x%4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(have.width())
            .arg(have.height());
    };
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return {};
        QRect have = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin()) & room;
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QSize needed = fm.boundingRect(QRect(0, 0, have.width(), 100000), flags, label->text()).size();
        return tooSmall(needed, have) ? QStringLiteral("label") + say(needed, have) : QString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return {};
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.rect = button->rect();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        const QRect have = button->style()->subElementRect(contents, &opt, button) & room;
        const QSize needed = fm.size(Qt::TextShowMnemonic, button->text());
        return tooSmall(needed, have) ? QStringLiteral("button") + say(needed, have) : QString();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        if (box->title().isEmpty())
            return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.rect = box->rect();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opt.textAlignment = box->alignment();
        opt.lineWidth = 1;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        const QSize needed(fm.horizontalAdvance(withoutMnemonic(box->title())), fm.height());
        const QRect have = label & room;
        return tooSmall(needed, have) ? QStringLiteral("frame title") + say(needed, have) : QString();
    }
    if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
        QString wrong;
        for (int i = 0; i < bar->count(); ++i) {
            const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            const QSize needed(fm.horizontalAdvance(withoutMnemonic(bar->tabText(i))) + space, fm.height());
            const QRect have = bar->tabRect(i) & room;
            if (tooSmall(needed, have))
                wrong += QStringLiteral("tab %1").arg(bar->tabText(i)) + say(needed, have);
        }
        return wrong;
    }
    return {};
}

// Every shown text of a window that has no room for itself.
QStringList misfits(const QWidget* window, const QString& where)
{
    QStringList found;
    QList<const QWidget*> all{window};
    for (const QWidget* w : window->findChildren<QWidget*>())
        all.push_back(w);
    for (const QWidget* w : all) {
        if (!w->isVisible() || (w != window && w->window() != window))
            continue;
        QString text;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            text = l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            text = b->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            text = g->title();
        const QString wrong = misfit(w);
        if (!wrong.isEmpty())
            found << QStringLiteral("%1: %2 \"%3\" %4").arg(where, w->objectName(), text.left(60), wrong);
    }
    return found;
}

class TextFit : public ::testing::TestWithParam<app::Language> {};

// Each window as it is now, on each screen.
void checkOnEveryScreen(QWidget* window, const QString& where, QStringList& found)
{
    if (!window)
        return;
    const bool wasShown = window->isVisible();
    window->show();
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        window->windowHandle()->setScreen(screenAt(ratio));
        QApplication::processEvents();
        found << misfits(window, QStringLiteral("%1 at %2 %").arg(where).arg(qRound(ratio * 100)));
    }
    window->windowHandle()->setScreen(screenAt(1.0));
    if (!wasShown)
        window->hide();
}

TEST_P(TextFit, EveryTextWholeOnEveryScreen)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 3) << "main.cpp sets up three screens";
    const app::Translations words(GetParam());
    words.install();
    ScriptedMainWindow w;
    shell::Form1& form = w.form;
    auto run = [&](const QStringList& lines) { ASSERT_TRUE(w.run(lines)) << w.said.toStdString(); };
    QStringList found;

    run({QStringLiteral("clock 14:58:00"), QStringLiteral("click Option4")});
    checkOnEveryScreen(&form, QStringLiteral("new ride"), found);
    run({QStringLiteral("click Nastavení")});
    checkOnEveryScreen(&form, QStringLiteral("settings"), found);
    run({QStringLiteral("click Command5")});
    run({QStringLiteral("type Hodina 15"), QStringLiteral("type Minuta 00"), QStringLiteral("click Start1"),
         QStringLiteral("click Command4"), QStringLiteral("click Command4")});
    checkOnEveryScreen(form.chyba(), QStringLiteral("message dialog"), found);
    if (form.chyba())
        form.chyba()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    run({QStringLiteral("waituntil 15:00:00"), QStringLiteral("click Cestující5")});
    auto* tabs = form.findChild<forms::TabStrip*>();
    ASSERT_TRUE(tabs);
    for (int i = 0; i < tabs->captions().size(); ++i) {
        tabs->setCurrent(i);
        form.refresh();
        checkOnEveryScreen(&form, QStringLiteral("game, ticket open, tab %1").arg(tabs->captions()[i]), found);
    }
    checkOnEveryScreen(form.timersWindow(), QStringLiteral("Timers"), found);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TextFit, ::testing::Values(app::Language::Czech, app::Language::English),
                         [](const ::testing::TestParamInfo<app::Language>& info) {
                             return info.param == app::Language::Czech ? "Czech" : "English";
                         });

} // namespace
