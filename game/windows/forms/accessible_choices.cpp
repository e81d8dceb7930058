/*
 * Makes radio buttons and check boxes answer a screen reader's toggle with a real click. Qt asks
 * choiceInterface for a control's interface by class name and gets a ChoiceAccessible, which
 * reports the checked state and passes the toggle to click().
 */
#include "windows/forms/accessible_choices.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

namespace forms {

namespace {

class ChoiceAccessible : public QAccessibleWidget {
public:
    ChoiceAccessible(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) { }

    QString text(QAccessible::Text t) const override
    {
        // A name set on the widget wins; otherwise the caption serves without its shortcut mark,
        // so "&Ano" is read as "Ano".
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (button()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == toggleAction()) {
            // A toggle on a disabled button ends here and isn't handed to the base class.
            if (button()->isEnabled())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* choiceInterface(const QString& className, QObject* object)
{
    // Qt also asks with the names of base classes, so a class derived from QRadioButton arrives
    // here too.
    if (className == QLatin1String("QRadioButton"))
        return new ChoiceAccessible(static_cast<QAbstractButton*>(object), QAccessible::RadioButton);
    if (className == QLatin1String("QCheckBox"))
        return new ChoiceAccessible(static_cast<QAbstractButton*>(object), QAccessible::CheckBox);
    return nullptr;
}

} // namespace

void chooseByScreenReaderAsByClick()
{
    static const bool installed = (QAccessible::installFactory(choiceInterface), true);
    (void)installed;
}

} // namespace forms
