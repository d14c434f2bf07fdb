#pragma once

#include "KXSingleton.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QSize>

// Picks the skin (style sheet size class) for the window size: "small"
// below 1280 x 800, "normal" otherwise, while automation is on. Automation
// is switched on once the main window is ready (KXGUISettings), so that the
// window first fits itself to its screen and then tells its size.
class KXCSSSkinManager : public QObject, public KXSingleton<KXCSSSkinManager>
{
    Q_OBJECT
    friend class KXSingleton<KXCSSSkinManager>;

public:
    QString skin() const { return mySkin; }
    // The rules of the skin that widgets take through their own style
    // sheet (colours that are properties of the widgets, such as the corner
    // icons' "cornerIconColor"); the same for both size classes.
    QString skinStyleSheet() const;
    bool automation() const { return myAutomation; }
    void setAutomation(bool on);
    // Whether a group of skins may be chosen by the user (group 1: the
    // program's look). None by default: the size class follows the window.
    bool hasSkins(int group) const { return mySkinGroups.contains(group); }
    void setHasSkins(int group, bool has)
    {
        if (has)
            mySkinGroups.insert(group);
        else
            mySkinGroups.remove(group);
    }

    // A program that has one look only pins the skin of a group.
    void forceSkin(int group, int skin) { myForcedSkins.insert(group, skin); }
    int forcedSkin(int group) const { return myForcedSkins.value(group, -1); }

public slots:
    void autoSelectSkins(QSize size);

signals:
    void skinChanged();
    void automationChanged(bool on);

private:
    KXCSSSkinManager() = default;
    QString mySkin = QStringLiteral("normal");
    bool myAutomation = false;
    QSet<int> mySkinGroups;
    QHash<int, int> myForcedSkins;
};
