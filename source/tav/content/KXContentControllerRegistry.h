#pragma once

#include "KXConfiguredTemplate.h"
#include "KXSingleton.h"
#include "KXSpotColor.h"

#include <QHash>
#include <QList>
#include <QObject>

class KXContentController;
class KXFotoSelectionController;

// The left dock's content controllers, created once in a fixed order.
class KXContentControllerRegistry : public QObject, public KXSingleton<KXContentControllerRegistry>
{
    Q_OBJECT
    friend class KXSingleton<KXContentControllerRegistry>;

public:
    static KXFotoSelectionController* fotoSelectionController();
    QList<KXContentController*> selectionControllerList() const { return myControllers; }
    // The one controller of a jig type, where one kind has one pane; none
    // for kinds shared by several panes (layouts).
    KXContentController* controller(int jigType) const { return myByJigType.value(jigType); }
    KXContentController* selectionController(const char* name) const;
    // Shows the spot-colour categories of the panes for a spot colour.
    void selectSpotColorCategories(const KXSpotColor& spotColor);
    KXSpotColor selectedSpotColor() const { return mySpotColor; }
    // Scrolls the panes to a template.
    void scrollTo(const KXConfiguredTemplate& configured, const QString& category);
    // The templates selected in the background, layout and theme-content panes.
    KXConfiguredTemplate currentBackground() const;
    KXConfiguredTemplate currentLayout() const;
    KXConfiguredTemplate currentThemeContent() const;

signals:
    void scrolledTo(const KXConfiguredTemplate& configured);

private:
    KXContentControllerRegistry();
    KXFotoSelectionController* myFotoSelectionController;
    QList<KXContentController*> myControllers;
    QHash<int, KXContentController*> myByJigType;
    KXSpotColor mySpotColor;
};
