#include "KXCSSSkinManager.h"

#include "KXIconSetListener.h"

void KXCSSSkinManager::setAutomation(bool on)
{
    if (on == myAutomation)
        return;
    myAutomation = on;
    emit automationChanged(on);
}

void KXCSSSkinManager::autoSelectSkins(QSize size)
{
    if (!myAutomation)
        return;
    const QString wanted = size.width() < 1280 || size.height() < 800 ? QStringLiteral("small") : QStringLiteral("normal");
    if (wanted == mySkin)
        return;
    mySkin = wanted;
    emit skinChanged();
    // Each skin brings its own icon set: whoever keeps a loaded icon loads
    // it again.
    KXIconSetListener::iconSetChanged();
}

QString KXCSSSkinManager::skinStyleSheet() const
{
    return QStringLiteral("KXCornerConfigurationEditorWidget { qproperty-cornerIconColor: #4a5a6a; }");
}
