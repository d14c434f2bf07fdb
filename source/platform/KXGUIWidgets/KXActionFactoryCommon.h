#pragma once

#include "KXActionFactoryAbstract.h"

#include <QIcon>

// The framework's common answers, from the action catalogue. Its connection
// reaches the target's slot only when the target has that slot, so an
// action without a (built) controller simply does nothing when triggered.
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
    virtual bool isCheckable(int type) const;
    virtual QByteArray toggleSlot(int type) const;

    // Connects signal of the action to the receiver's slot (a signature
    // like "undo()" or "setBold(bool)") when the receiver has it.
    static bool connectToSlot(QAction* action, const char* signal, QObject* receiver, const QByteArray& slot);
    // The action's text for one element, or for several (the singular text where there is no other).
    static QString text(int type, bool plural);
    // The action's default icon, from the catalogue's icon id.
    static QIcon icon(int type);
};
