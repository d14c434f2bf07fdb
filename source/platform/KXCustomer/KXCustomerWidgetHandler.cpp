/*
 * Builds the line edit for a typed customer field from what its KXCustomerFieldType says and moves
 * values in and out of editors. createEditWidget sets up the widget and passes it to adopt, which
 * tags it and connects its changes to the wizard. editor() later finds it on the page by that tag,
 * so no pointer to the editor is kept here. readValue and writeValue are static and go by the
 * widget's class, so they work without a handler.
 */
#include "KXCustomerWidgetHandler.h"

#include "KXCustomerAbstract.h"
#include "KXLineEdit.h"
#include "KXSquish.h"
#include "KXWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>

namespace {
// The repeated e-mail address must be typed, not copied.
constexpr int EMAIL_REPEAT_KIND = 61;
}

KXCustomerWidgetHandler::KXCustomerWidgetHandler(KXCustomerAbstract* customer, QWidget* page,
                                                 const KXCustomerFieldType& type)
    : myCustomer(customer), myPage(page), myType(type)
{
}

KXCustomerWidgetHandler::~KXCustomerWidgetHandler() = default;

QWidget* KXCustomerWidgetHandler::createEditWidget(KXWizard* wizard)
{
    auto* edit = new KXLineEdit(myPage);
    edit->setProperty("cssstyle", QStringLiteral("order_lineEdit"));
    edit->setEchoMode(myType.echoMode());
    // A length of 0 means no limit is known. Passing it on would leave an editor that accepts no
    // characters.
    if (myType.inputLength() > 0)
        edit->setMaxLength(myType.inputLength());
    // The edit is the validator's parent, so the two are deleted together.
    if (QValidator* validator = myType.validator(edit))
        edit->setValidator(validator);
    edit->preventPastingOfEMailAddresses(myType.value() == EMAIL_REPEAT_KIND);
    return adopt(edit, wizard);
}

QWidget* KXCustomerWidgetHandler::editor() const
{
    return KXCustomerAbstract::findWidget(myPage, myType, KXCustomerFieldType::Editor);
}

// A combo box gives the data of its current item, not the shown text. With no item selected, a
// null editor or another widget class, the result is an empty string.
QString KXCustomerWidgetHandler::readValue(const QWidget* editor)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(editor))
        return edit->text();
    if (auto* box = qobject_cast<const QCheckBox*>(editor))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* combo = qobject_cast<const QComboBox*>(editor))
        return combo->currentData().toString();
    return QString();
}

// Changing the value fires the signals connected in adopt, so a write can also trigger the
// wizard's check.
void KXCustomerWidgetHandler::writeValue(QWidget* editor, const QString& value)
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(value);
    } else if (auto* box = qobject_cast<QCheckBox*>(editor)) {
        // Only "1" checks the box; any other value, such as "true", clears it.
        box->setChecked(value == QLatin1String("1"));
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int index = combo->findData(value);
        // A value that is not among the entries leaves the current selection as it was.
        if (index >= 0)
            combo->setCurrentIndex(index);
    }
}

// The tag and name are set even without a wizard; only the change signals then stay unconnected.
QWidget* KXCustomerWidgetHandler::adopt(QWidget* editor, KXWizard* wizard) const
{
    myType.setFieldIdProperty(editor, KXCustomerFieldType::Editor);
    KXSquish::setObjectName(editor, myType.name());
    if (!wizard)
        return editor;
    QPointer<KXWizard> guarded(wizard);
    const auto check = [guarded] {
        if (guarded)
            guarded->checkIntegrity();
    };
    // Each editor class has its own change signal. An editor of another class is tagged, but its
    // changes do not reach the wizard.
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        QObject::connect(edit, &QLineEdit::textChanged, wizard, check);
    else if (auto* box = qobject_cast<QCheckBox*>(editor))
        QObject::connect(box, &QCheckBox::toggled, wizard, check);
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), wizard, check);
    return editor;
}
