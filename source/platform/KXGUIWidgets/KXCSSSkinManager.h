#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QSize>

// Picks the skin (style sheet size class) for the window size: "small"
// below 1280 x 800, "normal" otherwise, while automation is on.
class KXCSSSkinManager : public QObject, public KXSingleton<KXCSSSkinManager>
{
    Q_OBJECT
    friend class KXSingleton<KXCSSSkinManager>;

public:
    QString skin() const { return mySkin; }
    bool automation() const { return myAutomation; }
    void setAutomation(bool on);

public slots:
    void autoSelectSkins(QSize size);

signals:
    void skinChanged();
    void automationChanged(bool on);

private:
    KXCSSSkinManager() = default;
    QString mySkin = QStringLiteral("normal");
    bool myAutomation = true;
};
