/*
 * Turns lines of text into one notice for screen readers. announce() joins and stores the text,
 * then sends two events; a reader that follows them gets the words through AnnouncerAccessible,
 * which reads line() at that moment.
 */
#include "windows/forms/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace forms {

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return static_cast<const Announcer*>(object())->line();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* announcerInterface(const QString&, QObject* object)
{
    // Announcer declares no Q_OBJECT, so its class name reads as QWidget; the cast tells it apart.
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(announcerInterface), true);
    (void)installed;
    setObjectName(QStringLiteral("Oznamovatel"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
}

void Announcer::announce(const QStringList& lines)
{
    QString notice;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        // Lines are parted by a full stop unless the text so far ends in one, or in ! or ?:
        // "Stop", "", "Go!", "Now" become "Stop. Go! Now".
        if (!notice.isEmpty()) {
            const QChar last = notice.back();
            notice += last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?')
                ? QStringLiteral(" ")
                : QStringLiteral(". ");
        }
        notice += line;
    }
    if (notice.isEmpty())
        return;
    // Stored before the events, since a reader may ask for the text as soon as they arrive.
    line_ = notice;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    // Shown afresh: the screen reader reads the notice.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace forms
