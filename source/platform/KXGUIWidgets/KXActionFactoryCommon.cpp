/*
 * Turns catalogue entries into QActions and connects them to their targets by slot signature at
 * run time. buildAction creates and dresses the action without connecting it; actionTarget and
 * slot supply the two ends, and connectAction joins them through connectToSlot, which picks the
 * signal that fits the slot's parameters. Every lookup reads the catalogue afresh, and an
 * undeclared type gets the default entry instead of an error. The providers of named targets sit
 * in one table shared by all factories.
 */
#include "KXActionFactoryCommon.h"

#include "KXActionCatalogue.h"
#include "KXColorSelectionAction.h"
#include "KXDistanceAction.h"
#include "KXFontSizeAction.h"
#include "KXQualityLight.h"
#include "KXScalarAction.h"
#include "KXFontFamilyAction.h"
#include "KXSpotColorAction.h"
#include "KXGUIWidgetsConfig.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QHash>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QStyle>

QList<int> KXActionFactoryCommon::actionsForGroup(int group)
{
    // An unknown group gives an empty list, which the registry's group() takes as a cue to ask the
    // next factory.
    return KXActionCatalogue::instance()->group(group);
}

// Receiver and slot are ignored here, since connecting is left to connectAction. An undeclared
// type still gets a usable object: type 1234 without an entry becomes a plain action with the text
// "Aktion 1234". The result has no parent.
QAction* KXActionFactoryCommon::buildAction(int type, QObject*, const char*)
{
    const KXActionCatalogue::Entry entry = KXActionCatalogue::instance()->entry(type);
    // The font family choice is an action of its own class.
    QAction* action = entry.icon == QLatin1String("fontfamily") ? new KXFontFamilyAction() : nullptr;
    if (!action)
        action = createActionOfClass(entry.actionClass);
    action->setData(type);
    action->setObjectName(QStringLiteral("action_%1").arg(type));
    action->setText(entry.text.isEmpty() ? QStringLiteral("Aktion %1").arg(type) : entry.text);
    if (!entry.toolTip.isEmpty())
        action->setToolTip(entry.toolTip);
    if (!entry.shortcut.isEmpty())
        action->setShortcuts(QKeySequence::listFromString(entry.shortcut));
    // Has to be settled here, because the registry sets the initial check mark only on an action
    // that is already checkable.
    action->setCheckable(entry.checkable);
    // The icon id chooses among three cases: "SP_..." is looked up in the style, "fontfamily" has
    // only selected the action's class above and loads no icon, and other ids go to the icon
    // registry.
    if (entry.icon.startsWith(QLatin1String("SP_")))
        action->setIcon(standardIcon(entry.icon));
    else if (!entry.icon.isEmpty() && entry.icon != QLatin1String("fontfamily"))
        action->setIcon(KXGUIWidgetsConfig::loadIconById(entry.icon));
    return action;
}

QIcon KXActionFactoryCommon::standardIcon(const QString& name)
{
    const QMetaEnum pixmaps = QMetaEnum::fromType<QStyle::StandardPixmap>();
    bool known = false;
    const int pixmap = pixmaps.keyToValue(name.toLatin1().constData(), &known);
    // The style belongs to a running application, so without one the name is not looked up there
    // and the icon stays null.
    if (!known || !qApp) {
        qWarning() << "no standard icon" << name;
        return QIcon();
    }
    return QApplication::style()->standardIcon(QStyle::StandardPixmap(pixmap));
}

QAction* KXActionFactoryCommon::createActionOfClass(const QString& actionClass)
{
    if (actionClass == QLatin1String("spotcolor"))
        return new KXSpotColorAction();
    if (actionClass == QLatin1String("color") || actionClass == QLatin1String("colortransparent"))
        return new KXColorSelectionAction(nullptr, actionClass == QLatin1String("colortransparent"));
    if (actionClass == QLatin1String("fontsize"))
        return new KXFontSizeAction();
    if (actionClass == QLatin1String("scalar"))
        return new KXScalarAction();
    if (actionClass == QLatin1String("distance"))
        return new KXDistanceAction();
    if (actionClass == QLatin1String("qualitylight"))
        return new KXQualityLight();
    // An empty or unknown class name ends here, so a caller gets an action in every case.
    return new QAction();
}

bool KXActionFactoryCommon::canHandle(int type)
{
    return type >= 1000;
}

// Looks the slot up in the receiver's meta-object, inherited methods included, and chooses the
// connection by its parameters. Returns false, without a message of its own, when an end is
// absent, the slot is empty or unknown, or no signal fits.
bool KXActionFactoryCommon::connectToSlot(QAction* action, const char* signal, QObject* receiver, const QByteArray& slot)
{
    if (!action || !receiver || slot.isEmpty())
        return false;
    // The lookup compares signatures as text, so spaces have to go first: "setBold( bool )" is
    // found as "setBold(bool)".
    const QByteArray normalized = QMetaObject::normalizedSignature(slot.constData());
    const int index = receiver->metaObject()->indexOfMethod(normalized.constData());
    if (index < 0)
        return false;
    const QMetaMethod target = receiver->metaObject()->method(index);
    // A slot that wants a parent widget gets the window the user works in.
    if (target.parameterCount() == 1 && target.parameterTypes().first() == QByteArray("QWidget*")) {
        // This branch uses triggered and does not consult the signal argument. The active window
        // is fetched at each trigger, not now, and can be null when no window of the application
        // is active. With the receiver as context, the connection ends when the receiver is
        // destroyed.
        QObject::connect(action, &QAction::triggered, receiver, [receiver, target] {
            target.invoke(receiver, Q_ARG(QWidget*, QApplication::activeWindow()));
        });
        return true;
    }
    const QMetaObject* actionMeta = action->metaObject();
    // An action that carries a value (a colour, a size) hands it over with
    // its own signal of the slot's parameters.
    if (target.parameterCount() == 1 && target.parameterTypes().first() != QByteArray("bool")) {
        // Method indexes count inherited methods first, so starting at QAction's own count leaves
        // just those added by subclasses. The first signal with exactly the slot's parameter types
        // is taken; a plain QAction adds none and ends in false.
        for (int index = QAction::staticMetaObject.methodCount(); index < actionMeta->methodCount(); ++index) {
            const QMetaMethod valueSignal = actionMeta->method(index);
            if (valueSignal.methodType() == QMetaMethod::Signal && valueSignal.parameterTypes() == target.parameterTypes())
                return QObject::connect(action, valueSignal, receiver, target);
        }
        return false;
    }
    // A slot with a bool takes the signal's bool; one without takes nothing.
    const QByteArray signalSignature =
        target.parameterCount() == 0 ? QByteArray(signal) + "()" : QByteArray(signal) + "(bool)";
    // With "triggered", slot "undo()" looks for triggered(), which exists because the bool of that
    // signal has a default value. With "toggled", "setBold(bool)" finds toggled(bool), but a slot
    // without parameters finds nothing, since toggled() does not exist.
    const int signalIndex = actionMeta->indexOfSignal(signalSignature.constData());
    if (signalIndex < 0)
        return false;
    return QObject::connect(action, actionMeta->method(signalIndex), receiver, target);
}

bool KXActionFactoryCommon::connectToSlotOrWarn(int type, QAction* action, const char* signal, QObject* receiver,
                                                const QByteArray& slot)
{
    if (connectToSlot(action, signal, receiver, slot))
        return true;
    const QString text = action ? action->text() : QString();
    const QString target = receiver ? QString::fromLatin1(receiver->metaObject()->className()) : QStringLiteral("none");
    // The number is filled in first and the four strings in one call, so a "%3" inside an action's
    // text is not mistaken for a placeholder.
    qWarning().noquote() << QStringLiteral("action %1 \"%2\": %3 does not reach slot %4 of target %5")
                                .arg(type)
                                .arg(text, QString::fromLatin1(signal), QString::fromLatin1(slot), target);
    return false;
}

void KXActionFactoryCommon::connectAction(int type, QAction* action, QObject* receiver, const char* slot)
{
    // An empty slot is no error: such an action is connected elsewhere, so no warning is written.
    if (slot && *slot)
        connectToSlotOrWarn(type, action, "triggered", receiver, QByteArray(slot));
}

namespace {
QHash<QString, KXActionFactoryCommon::TargetProvider>& namedTargets()
{
    // A local static is constructed at the first call, so a provider can be registered at any
    // point of the program's start.
    static QHash<QString, KXActionFactoryCommon::TargetProvider> targets;
    return targets;
}
}

void KXActionFactoryCommon::setNamedTarget(const QString& name, const TargetProvider& provider)
{
    // A second provider under the same name replaces the first. The registry asks for the target
    // while it builds an action, so a provider has to be registered before the first request for
    // the actions that name it.
    namedTargets().insert(name, provider);
}

QObject* KXActionFactoryCommon::actionTarget(int type)
{
    const QString name = KXActionCatalogue::instance()->entry(type).target;
    const TargetProvider provider = name.isEmpty() ? TargetProvider() : namedTargets().value(name);
    // An unknown name yields an empty std::function, and calling that would throw, hence the test.
    return provider ? provider() : nullptr;
}

QByteArray KXActionFactoryCommon::slot(int type)
{
    return KXActionCatalogue::instance()->entry(type).slot.toLatin1();
}

bool KXActionFactoryCommon::startupCheckCondition(int type)
{
    return KXActionCatalogue::instance()->entry(type).checked;
}

bool KXActionFactoryCommon::isBuilt(int type)
{
    // An undeclared type counts as built, since notBuilt is false in the default entry.
    return !KXActionCatalogue::instance()->entry(type).notBuilt;
}

bool KXActionFactoryCommon::isCheckable(int type) const
{
    return KXActionCatalogue::instance()->entry(type).checkable;
}

QByteArray KXActionFactoryCommon::toggleSlot(int type) const
{
    return KXActionCatalogue::instance()->entry(type).toggleSlot.toLatin1();
}

QString KXActionFactoryCommon::text(int type, bool plural)
{
    const KXActionCatalogue::Entry entry = KXActionCatalogue::instance()->entry(type);
    if (plural && !entry.pluralText.isEmpty())
        return entry.pluralText;
    return entry.text.isEmpty() ? QStringLiteral("Aktion %1").arg(type) : entry.text;
}

QIcon KXActionFactoryCommon::icon(int type)
{
    const QString id = KXActionCatalogue::instance()->entry(type).icon;
    return id.isEmpty() ? QIcon() : KXGUIWidgetsConfig::loadIconById(id);
}
