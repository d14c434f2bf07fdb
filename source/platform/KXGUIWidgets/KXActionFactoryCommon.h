#pragma once

#include "KXActionFactoryAbstract.h"

#include <QIcon>

#include <functional>

// The framework's common answers, from the action catalogue. An action whose
// target lacks the catalogue's slot is not connected, and a warning naming
// the action and the slot says so; actions marked as not built stay disabled.
class KXActionFactoryCommon : public KXActionFactoryAbstract
{
    Q_OBJECT

public:
    explicit KXActionFactoryCommon(QObject* parent = nullptr) : KXActionFactoryAbstract(parent) {}

    QList<int> actionsForGroup(int group) override;
    QAction* buildAction(int type, QObject* receiver, const char* slot) override;
    bool canHandle(int type) override;
    void connectAction(int type, QAction* action, QObject* receiver, const char* slot) override;
    QObject* actionTarget(int type) override;
    QByteArray slot(int type) override;
    bool startupCheckCondition(int type) override;
    bool isBuilt(int type) override;
    virtual bool isCheckable(int type) const;
    virtual QByteArray toggleSlot(int type) const;

    // The framework's target of a type is the object the program registered
    // under the catalogue's target name of the type; none without one. The
    // provider is asked each time, so that it may create the object.
    using TargetProvider = std::function<QObject*()>;
    static void setNamedTarget(const QString& name, const TargetProvider& provider);

    // Connects signal of the action to the receiver's slot (a signature
    // like "undo()" or "setBold(bool)") when the receiver has it.
    static bool connectToSlot(QAction* action, const char* signal, QObject* receiver, const QByteArray& slot);
    // connectToSlot, with a warning line naming the action and the slot when
    // the connection cannot be made.
    static bool connectToSlotOrWarn(int type, QAction* action, const char* signal, QObject* receiver,
                                    const QByteArray& slot);
    // The action's text for one element, or for several (the singular text where there is no other).
    static QString text(int type, bool plural);
    // The action's default icon, from the catalogue's icon id.
    static QIcon icon(int type);
    // A new action of the catalogue's class name ("spotcolor", "color",
    // "colortransparent", "fontsize", "scalar", "distance"); a plain one otherwise.
    static QAction* createActionOfClass(const QString& actionClass);
    // A style icon named "SP_<name>", or no icon when the style has none of that name.
    static QIcon standardIcon(const QString& name);
};
