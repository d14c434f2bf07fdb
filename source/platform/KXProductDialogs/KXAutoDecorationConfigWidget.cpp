/*
 * Shows the settings' value as radio buttons whose ids in the button group are the Choice values,
 * so no table is needed to translate between button and setting. The constructor reads the stored
 * value once; afterwards each click writes the new value and then emits choiceChanged().
 * setChoice() changes only what is shown.
 */
#include "KXAutoDecorationConfigWidget.h"

#include "KXModelBaseSettings.h"
#include "KXWrappingRadioButton.h"

#include <QButtonGroup>
#include <QVBoxLayout>

KXAutoDecorationConfigWidget::KXAutoDecorationConfigWidget(QWidget* parent)
    : QWidget(parent), myChoices(new QButtonGroup(this))
{
    auto* column = new QVBoxLayout(this);
    // The section that holds it indents it.
    column->setContentsMargins(0, 0, 0, 0);
    const struct
    {
        Choice choice;
        const char* text;
        const char* name;
    } choices[] = {
        {None, QT_TR_NOOP("Neue Objekte nicht dekorieren"), "autoDecorationNoneButton"},
        {DefaultDecoration, QT_TR_NOOP("Neue Objekte mit der Standard-Dekoration"), "autoDecorationDefaultButton"},
        {LikeTheDesignStyle, QT_TR_NOOP("Neue Objekte wie die übrigen der Seite (Designstil)"),
         "autoDecorationDesignStyleButton"},
    };
    for (const auto& entry : choices) {
        // A narrow panel breaks the long choices into lines.
        auto* button = new KXWrappingRadioButton(tr(entry.text), this);
        button->setObjectName(QString::fromLatin1(entry.name));
        myChoices->addButton(button, entry.choice);
        column->addWidget(button);
    }
    const int stored = KXModelBaseSettings::instance()->currentAutoDecorationConfig();
    // A stored value without a button, such as 0 or 3, is shown as None; the settings keep it
    // until the user clicks.
    setChoice(stored == DefaultDecoration || stored == LikeTheDesignStyle ? Choice(stored) : None);
    // idClicked() does not fire on setChecked(), so setChoice() never writes back. The value is
    // stored before the signal, so a receiver that reads the settings finds the new one.
    connect(myChoices, &QButtonGroup::idClicked, this, [this](int choice) {
        KXModelBaseSettings::instance()->setCurrentAutoDecorationConfig(choice);
        emit choiceChanged(choice);
    });
}

KXAutoDecorationConfigWidget::Choice KXAutoDecorationConfigWidget::choice() const
{
    return Choice(myChoices->checkedId());
}

void KXAutoDecorationConfigWidget::setChoice(Choice choice)
{
    if (QAbstractButton* button = myChoices->button(choice))
        button->setChecked(true);
}
