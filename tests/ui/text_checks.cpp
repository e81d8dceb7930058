// How the UI tests measure the texts a window shows: where a label's or
// button's letters lie, whether they have room, whether two texts lie over
// each other, and whether a text is still Czech where English says it
// otherwise.

#include "text_checks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QXmlStreamReader>
#include <QtMath>
#include <cmath>

namespace textcheck {

namespace {

// A caption as drawn: "&&" is an ampersand, a single "&" marks the key.
QString withoutMnemonic(QString text)
{
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// A rectangle as the failures name it: 12,30 40x9.
QString where(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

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

// Where a label or button puts its text: the rectangle it lays the text out
// in, the flags and the text as drawn.
struct TextPlace {
    QRect inside;
    int flags = 0;
    QString text;
};

TextPlace textPlace(const QWidget* w)
{
    TextPlace t;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (Qt::mightBeRichText(label->text()))
            return {};
        const int m = label->margin();
        t.inside = label->contentsRect().adjusted(m, m, -m, -m);
        t.flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        t.text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.rect = button->rect();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        t.flags = Qt::AlignCenter;
        if (qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button)) {
            contents = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                 : QStyle::SE_CheckBoxContents;
            t.flags = Qt::AlignLeft | Qt::AlignVCenter;
        }
        t.inside = button->style()->subElementRect(contents, &opt, button);
        t.text = withoutMnemonic(button->text());
    }
    return t;
}

// The ink of each word a label or button draws, in its own coordinates:
// what the player sees of its text. A text of several lines counts as one
// block from the top of its first line's letters to the foot of its last.
QList<QRect> inkOfWords(const QWidget* w)
{
    const TextPlace t = textPlace(w);
    if (t.text.trimmed().isEmpty())
        return {};
    const QFontMetrics fm(w->font());
    const QRect lines = fm.boundingRect(t.inside, t.flags, t.text);
    const QStringList rows = t.text.split(QLatin1Char('\n'));
    const bool oneLine = rows.size() == 1 && lines.height() < 2 * fm.height();
    if (!oneLine) {
        const QRect first = fm.tightBoundingRect(rows.first());
        const QRect last = fm.tightBoundingRect(rows.last());
        return {lines.adjusted(0, fm.ascent() + first.top(), 0, last.bottom() + 1 - fm.descent())};
    }
    QList<QRect> words;
    const int baseline = lines.top() + fm.ascent();
    for (qsizetype start = 0; start < t.text.size();) {
        qsizetype end = t.text.indexOf(QLatin1Char(' '), start);
        if (end < 0)
            end = t.text.size();
        if (end > start) {
            const int x = lines.left() + fm.horizontalAdvance(t.text.left(start));
            words << fm.tightBoundingRect(t.text.mid(start, end - start)).translated(x, baseline);
        }
        start = end + 1;
    }
    return words;
}

// Where a text box shows its text: inside its frame and margins, as
// QLineEdit lays it out.
QRect textBoxRoom(const QLineEdit* edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    const QMargins margins = edit->textMargins();
    // QLineEdit keeps two pixels clear at each side of its text.
    return edit->style()
        ->subElementRect(QStyle::SE_LineEditContents, &opt, edit)
        .marginsRemoved(margins)
        .adjusted(2, 0, -2, 0);
}

// The ink of a text box's text, as if it had all the room it needs: what
// lies outside its room the player never sees at once.
QRect textBoxInk(const QLineEdit* edit)
{
    const QString text = edit->displayText();
    if (text.isEmpty())
        return {};
    const QFontMetrics fm(edit->font());
    const QRect room = textBoxRoom(edit);
    const QRect line = fm.boundingRect(
        room,
        static_cast<int>(QStyle::visualAlignment(edit->layoutDirection(), edit->alignment())) | Qt::TextSingleLine,
        text);
    return fm.tightBoundingRect(text).translated(line.left(), line.top() + fm.ascent());
}

// The ink of each tab's caption, centred in its tab as the style draws it.
QList<QRect> tabInk(const QTabBar* bar)
{
    QList<QRect> captions;
    const QFontMetrics fm(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = withoutMnemonic(bar->tabText(i));
        const QRect line = fm.boundingRect(bar->tabRect(i), Qt::AlignCenter | Qt::TextSingleLine, text);
        captions << fm.tightBoundingRect(text).translated(line.left(), line.top() + fm.ascent());
    }
    return captions;
}

QRect unitedInk(const QWidget* w)
{
    QRect all;
    for (const QRect& r : inkOfWords(w))
        all |= r;
    return all;
}

// The room the style gives a frame's title, in the frame's coordinates.
QRect titleRoom(const QGroupBox* box)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.rect = box->rect();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.textAlignment = box->alignment();
    opt.lineWidth = 1;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
}

// Where a frame draws its title, in its own coordinates (where what lies in
// the frame is placed).
QRect drawnTitle(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return {};
    const QRect label = titleRoom(box);
    return QRect(label.topLeft(),
                 QSize(QFontMetrics(box->font()).horizontalAdvance(withoutMnemonic(box->title())), label.height()));
}

// The ink of every text a widget draws, in its own coordinates: a label's
// or button's words, a frame's title, each tab's caption, a text box's text
// as far as the box shows it.
QList<QRect> everyInk(const QWidget* w)
{
    QRect one;
    if (const auto* box = qobject_cast<const QGroupBox*>(w))
        one = drawnTitle(box);
    else if (const auto* bar = qobject_cast<const QTabBar*>(w))
        return tabInk(bar);
    else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        one = textBoxInk(edit) & textBoxRoom(edit).adjusted(-2, 0, 2, 0);
    else
        return inkOfWords(w);
    return one.isEmpty() ? QList<QRect> {} : QList<QRect> {one};
}

QString shownText(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->displayText();
    if (const auto* t = qobject_cast<const QTabBar*>(w))
        return t->tabText(t->currentIndex());
    return {};
}

} // namespace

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
        // Every letter's ink within what the label and its parents show.
        const QRect ink = unitedInk(label);
        if (ink.isEmpty() || room.contains(ink))
            return {};
        return QStringLiteral("label's letters lie at %1, outside %2").arg(where(ink), where(room));
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return {};
        const QRect have = textPlace(button).inside & room;
        const QSize needed = fm.size(Qt::TextShowMnemonic, button->text());
        return tooSmall(needed, have) ? QStringLiteral("button") + say(needed, have) : QString();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        if (box->title().isEmpty())
            return {};
        const QSize needed(fm.horizontalAdvance(withoutMnemonic(box->title())), fm.height());
        const QRect have = titleRoom(box) & room;
        return tooSmall(needed, have) ? QStringLiteral("frame title") + say(needed, have) : QString();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        // A text longer than its box scrolls: its beginning or end unseen.
        const QRect box = textBoxRoom(edit);
        const QSize needed(fm.horizontalAdvance(edit->displayText()), fm.height());
        if (needed.width() > box.width())
            return QStringLiteral("text box") + say(needed, box);
        const QRect ink = textBoxInk(edit);
        const QRect have = QRect(box.left() - 2, 0, box.width() + 4, edit->height()) & room;
        if (ink.isEmpty() || have.contains(ink))
            return {};
        return QStringLiteral("text box's letters lie at %1, outside %2").arg(where(ink), where(have));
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
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w);
        view && view->model() && !qobject_cast<const QHeaderView*>(w)) {
        // A table's cells, each text within its cell as the item delegate
        // lays it out (elided where it has no room).
        QString wrong;
        const QAbstractItemModel* model = view->model();
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex cell = model->index(row, column, view->rootIndex());
                const QString text = cell.data().toString();
                const QRect have = view->visualRect(cell);
                if (text.isEmpty() || have.isEmpty())
                    continue;
                const QVariant font = cell.data(Qt::FontRole);
                const QFontMetrics cellMetrics(font.isValid() ? font.value<QFont>() : view->font());
                const QSize needed = cellMetrics.size(0, text) + QSize(margins, 0);
                if (tooSmall(needed, have))
                    wrong += QStringLiteral("%1cell %2")
                                 .arg(wrong.isEmpty() ? QString() : QStringLiteral("; "),
                                      QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                        + say(needed, have);
            }
        return wrong;
    }
    if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
        // A table's column headings, each within its column.
        QString wrong;
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            const QString text = header->model()->headerData(i, header->orientation()).toString();
            const QSize needed(fm.horizontalAdvance(text) + margins, fm.height());
            const QRect have(header->sectionViewportPosition(i), 0, header->sectionSize(i), header->height());
            if (!header->isSectionHidden(i) && tooSmall(needed, have))
                wrong += QStringLiteral("heading %1").arg(text) + say(needed, have);
        }
        return wrong;
    }
    return {};
}

QString named(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(w->objectName(), shownText(w).left(40).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

namespace {

// Two words' ink meets when it shares more than a pixel's edge: letters
// that merely touch still read apart.
bool inkMeets(const QRect& a, const QRect& b)
{
    const QRect both = a & b;
    return both.width() > 1 && both.height() > 1;
}

// Texts of one parent that lie over each other, and over the parent's own
// title when it is a frame.
QStringList overlaps(const QWidget* parent)
{
    QList<std::pair<const QWidget*, QRect>> texts;
    for (const QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible() && !w->isWindow())
            for (const QRect& word : inkOfWords(w))
                texts.push_back({w, word.translated(w->pos()) & w->geometry()});
    }
    QStringList found;
    if (const auto* box = qobject_cast<const QGroupBox*>(parent)) {
        const QRect title = drawnTitle(box);
        for (const auto& [w, r] : texts)
            if (title.intersects(r))
                found << QStringLiteral("%1 lies over the frame's title %2").arg(named(w), named(box));
    }
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (texts[i].first != texts[j].first && inkMeets(texts[i].second, texts[j].second))
                found << QStringLiteral("%1 at %2 and %3 at %4 lie over each other")
                             .arg(named(texts[i].first), where(texts[i].second), named(texts[j].first),
                                  where(texts[j].second));
    found.removeDuplicates();
    return found;
}

// A widget as its window draws it: where, in the window's coordinates, as
// far as its parents show it, and when: the indexes of it and of each of
// its parents among their parents' children (later children are drawn over
// earlier ones, children over their parent).
struct Drawn {
    const QWidget* w;
    QList<qsizetype> order;
    QRect shown;
};

Drawn drawnIn(const QWidget* window, const QWidget* w)
{
    Drawn d {w, {}, visibleRoom(w).translated(w->mapTo(window, QPoint()))};
    for (const QWidget* c = w; c != window && c->parentWidget(); c = c->parentWidget())
        d.order.prepend(c->parentWidget()->children().indexOf(c));
    return d;
}

// Whether b is drawn over a, and not as a part of it.
bool drawnOver(const Drawn& a, const Drawn& b)
{
    const bool within = b.order.size() > a.order.size() && b.order.mid(0, a.order.size()) == a.order;
    return !within && b.order > a.order;
}

// Whether a widget hides what lies under it: it fills its background, or
// it is a button, a text box, a table, a picture.
bool opaque(const QWidget* w)
{
    const auto* picture = qobject_cast<const QLabel*>(w);
    return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent) || qobject_cast<const QPushButton*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
        || (picture && !picture->pixmap().isNull());
}

// Texts whose letters another widget drawn over them covers in part, or
// another text of another parent lies over. A text covered whole (the
// pause's cover over the coach, a form opened over it) is hidden, not cut.
QStringList covered(const QList<Drawn>& drawn)
{
    QStringList found;
    for (const Drawn& text : drawn) {
        QList<QRect> ink;
        QRect all;
        for (const QRect& r : everyInk(text.w)) {
            ink << r.translated(text.shown.topLeft() - visibleRoom(text.w).topLeft());
            all |= ink.back();
        }
        if (ink.isEmpty())
            continue;
        QStringList under;
        bool hidden = false;
        for (const Drawn& over : drawn) {
            if (!drawnOver(text, over) || !over.shown.intersects(all))
                continue;
            QList<QRect> covers;
            if (opaque(over.w))
                covers << over.shown;
            else if (over.w->parentWidget() != text.w->parentWidget())
                for (const QRect& r : everyInk(over.w))
                    covers << (r.translated(over.shown.topLeft() - visibleRoom(over.w).topLeft()) & over.shown);
            for (const QRect& c : covers) {
                if (c.contains(all))
                    hidden = true;
                for (const QRect& r : ink)
                    if (inkMeets(r, c)) {
                        under << QStringLiteral("%1's letters at %2 lie under %3 at %4")
                                     .arg(named(text.w), where(r), named(over.w), where(c));
                        break;
                    }
            }
        }
        if (!hidden)
            found << under;
    }
    found.removeDuplicates();
    return found;
}

// The Czech texts that English says otherwise, read from the translations.
const QSet<QString>& czechOnly()
{
    static const QSet<QString> texts = [] {
        QSet<QString> found;
        for (const char* file : {"kolvana_en.ts", "prototype_en.ts"}) {
            QFile ts(QString::fromUtf8(KOLVANA_TRANSLATIONS) + QLatin1Char('/') + QLatin1String(file));
            if (!ts.open(QIODevice::ReadOnly))
                continue;
            QXmlStreamReader xml(&ts);
            QString source;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                const auto all = QXmlStreamReader::IncludeChildElements;
                if (xml.name() == QLatin1String("source"))
                    source = xml.readElementText(all);
                else if (xml.name() == QLatin1String("translation") && xml.readElementText(all) != source)
                    found.insert(source);
            }
        }
        return found;
    }();
    return texts;
}

// The window and every widget of it that is shown (not those of another
// window that it owns).
QList<const QWidget*> shownIn(const QWidget* window)
{
    QList<const QWidget*> shown {window};
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && w->window() == window)
            shown.push_back(w);
    return shown;
}

} // namespace

// Every shown text of a window that has no room for itself or lies over
// another.
QStringList misfits(const QWidget* window, const QString& where)
{
    QStringList found;
    QList<Drawn> drawn;
    for (const QWidget* w : shownIn(window)) {
        const QString wrong = misfit(w);
        if (!wrong.isEmpty())
            found << QStringLiteral("%1: %2 %3").arg(where, named(w), wrong);
        for (const QString& o : overlaps(w))
            found << QStringLiteral("%1: %2").arg(where, o);
        drawn << drawnIn(window, w);
    }
    for (const QString& c : covered(drawn))
        found << QStringLiteral("%1: %2").arg(where, c);
    return found;
}

// Every text of a window the player reads (captions, titles, tooltips,
// tabs, table headings) that is still a Czech text English translates.
QStringList untranslated(const QWidget* window, const QString& where)
{
    QStringList found;
    for (const QWidget* w : shownIn(window)) {
        // A key's name ("Z") is no word of either language.
        QStringList texts {w->property("showsKey").toBool() ? QString() : shownText(w), w->toolTip()};
        if (w->isWindow())
            texts << w->windowTitle();
        if (const auto* bar = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < bar->count(); ++i)
                texts << bar->tabText(i);
        if (const auto* header = qobject_cast<const QHeaderView*>(w))
            for (int i = 0; i < header->count(); ++i)
                texts << header->model()->headerData(i, header->orientation()).toString();
        for (const QString& text : texts)
            if (czechOnly().contains(text))
                found << QStringLiteral("%1: %2 shows the Czech \"%3\"").arg(where, named(w), text);
    }
    return found;
}

double contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// Where a widget's text lies, in its own coordinates: its words' ink, a
// frame's title, a text box's inside.
QRect textArea(const QWidget* w)
{
    if (const auto* box = qobject_cast<const QGroupBox*>(w))
        return drawnTitle(box);
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text().isEmpty() ? QRect() : edit->rect().adjusted(3, 3, -3, -3);
    return unitedInk(w);
}

// The colour a text lies on, as drawn: of the pixels round and between its
// letters the commonest that is not the letters' own colour (the edges of
// letters are blends, each shade rarer than the background).
QColor drawnBackground(const QImage& shot, const QRect& area, const QColor& ink)
{
    QHash<QRgb, int> count;
    const QRect inside = area & shot.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb c = shot.pixel(x, y) | 0xff000000u;
            if (c != (ink.rgb() | 0xff000000u))
                ++count[c];
        }
    QRgb most = ink.rgb();
    int mostCount = 0;
    for (auto i = count.cbegin(); i != count.cend(); ++i)
        if (i.value() > mostCount) {
            most = i.key();
            mostCount = i.value();
        }
    return QColor(most);
}

} // namespace

QStringList lowContrast(QWidget* window, const QString& where)
{
    QStringList found;
    const QPixmap picture = window->grab();
    const QImage shot = picture.toImage();
    const qreal ratio = picture.devicePixelRatio();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        const QRect area = textArea(w);
        if (area.isEmpty())
            continue;
        // Only what the player sees: no screen covers the text's middle.
        const QRect inWindow(w->mapTo(window, area.topLeft()), area.size());
        QWidget* front = window->childAt(inWindow.center());
        if (front != w && !w->isAncestorOf(front))
            continue;
        const QColor ink =
            w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, w->foregroundRole());
        const QRect pixels(qFloor(inWindow.left() * ratio) - 2, qFloor(inWindow.top() * ratio) - 2,
                           qCeil(inWindow.width() * ratio) + 4, qCeil(inWindow.height() * ratio) + 4);
        const QColor background = drawnBackground(shot, pixels, ink);
        const double c = contrast(ink, background);
        if (c < 4.5)
            found << QStringLiteral("%1: %2 in %3 on %4, %5 : 1")
                         .arg(where, named(w), ink.name(), background.name())
                         .arg(c, 0, 'f', 2);
    }
    return found;
}

} // namespace textcheck
