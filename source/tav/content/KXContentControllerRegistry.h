/*
 * Gives the rest of the program one place to reach the left dock's panes. Typed accessors return
 * the pointers set in the constructor, lookups by jig type or name return a base pointer that may
 * be null, and a few calls act on several panes at once. The only other state is the spot colour
 * last passed in. The constructor is private and the singleton base a friend, so the instance is
 * made through KXSingleton.
 */
#pragma once

#include "KXConfiguredTemplate.h"
#include "KXJigType.h"
#include "KXSingleton.h"
#include "KXSpotColor.h"

#include <QList>
#include <QObject>

// Forward declarations are enough for the pointers here, but a caller that uses a pane as a
// KXContentController must include the pane's own header, since the conversion needs the full
// type.
class KXBookTemplatePagesSelectionController;
class KXContentController;
class KXDecorationSelectionController;
class KXDesignStyleSelectionController;
class KXDesignStyleSelectionControllerAbstract;
class KXDesignStyleSelectionControllerBookTemplates;
class KXFotoSelectionController;
class KXTemplateSelectionControllerBackgrounds;
class KXTemplateSelectionControllerFrameGlasses;
class KXTemplateSelectionControllerFramePassepartouts;
class KXTemplateSelectionControllerFrames;
class KXTemplateSelectionControllerLayouts;
class KXTemplateSelectionControllerThemeContents;
class KXTemplateSelectionControllerVariantTemplates;
class KXTemplateSelectionControllerWallholder;

// Owner of the left dock's content panes, created once in a fixed order
// and cross-connected so that a category the user picks in one pane is
// offered to all of them.
class KXContentControllerRegistry : public QObject, public KXSingleton<KXContentControllerRegistry>
{
    Q_OBJECT
    friend class KXSingleton<KXContentControllerRegistry>;

public:
    // The accessors lend the pane: callers must not delete it, and the registry never points the
    // member at another one after construction.
    KXDecorationSelectionController* clipartSelectionController() const { return myClipart; }
    KXDecorationSelectionController* passepartoutSelectionController() const { return myPassepartout; }
    KXTemplateSelectionControllerBackgrounds* backgroundSelectionController() const { return myBackground; }
    KXTemplateSelectionControllerLayouts* layoutSelectionController() const { return myLayout; }
    KXTemplateSelectionControllerFrames* frameSelectionController() const { return myFrame; }
    KXTemplateSelectionControllerFrameGlasses* frameGlassesSelectionController() const { return myFrameGlasses; }
    KXTemplateSelectionControllerFramePassepartouts* framePassepartoutSelectionController() const
    {
        return myFramePassepartout;
    }
    KXTemplateSelectionControllerThemeContents* themeContentSelectionController() const { return myThemeContent; }
    // Static, unlike its neighbours: it fetches the instance itself.
    static KXFotoSelectionController* fotoSelectionController();
    KXTemplateSelectionControllerWallholder* wallholderSelectionController() const { return myWallholder; }
    KXDesignStyleSelectionController* designStyleSelectionController() const { return myDesignStyle; }
    KXDesignStyleSelectionControllerBookTemplates* bookTemplatesSelectionController() const { return myBookTemplates; }
    KXBookTemplatePagesSelectionController* bookTemplatePagesSelectionController() const { return myBookTemplatePages; }
    KXTemplateSelectionControllerVariantTemplates* variantTemplateSelectionController() const
    {
        return myVariantTemplate;
    }

    // The decoration and style panes by their jig type (64 for theme
    // contents); null, with a warning, for any other.
    KXContentController* controller(const KXJigType& theJigType) const;
    // Null also for a known jig type whose pane is no style pane, so check the result even when
    // controller() finds one.
    KXDesignStyleSelectionControllerAbstract* stylesSelectionController(const KXJigType& theJigType) const;
    // Built anew on each call, without the photo selection pane.
    QList<KXContentController*> selectionControllerList() const;
    // A pane by its object name (the accessor's name), for the action
    // factory's targets.
    KXContentController* selectionController(const char* name) const;
    // These three ask the pane at the time of the call; the registry keeps no copy that could go
    // stale.
    KXConfiguredTemplate currentBackground() const;
    KXConfiguredTemplate currentLayout() const;
    KXConfiguredTemplate currentThemeContent() const;
    // An invalid template is ignored: no pane scrolls and scrolledTo is not sent.
    void scrollTo(const KXConfiguredTemplate& theTemplate, const QString& theCssTitle);
    void selectSpotColorCategories(const KXSpotColor& theSpotColor);
    // The colour last passed to selectSpotColorCategories, valid or not; a default one before the
    // first call.
    KXSpotColor selectedSpotColor() const { return mySpotColor; }

signals:
    // A valid template the panes were scrolled to.
    void scrolledTo(const KXConfiguredTemplate& theTemplate);

private:
    KXContentControllerRegistry();
    // To be called once only: Qt doesn't merge equal connections by default, so a second call
    // would deliver each picked category twice.
    void connectController();

    // C++ initialises members in the order declared here, whatever the initialiser list says, so
    // keep the two orders alike when adding a pane.
    KXDecorationSelectionController* myClipart;
    KXDecorationSelectionController* myPassepartout;
    KXTemplateSelectionControllerBackgrounds* myBackground;
    KXTemplateSelectionControllerLayouts* myLayout;
    KXTemplateSelectionControllerFrames* myFrame;
    KXTemplateSelectionControllerFrameGlasses* myFrameGlasses;
    KXTemplateSelectionControllerFramePassepartouts* myFramePassepartout;
    KXTemplateSelectionControllerThemeContents* myThemeContent;
    // Not part of selectionControllerList().
    KXFotoSelectionController* myFotoSelection;
    KXTemplateSelectionControllerWallholder* myWallholder;
    KXDesignStyleSelectionController* myDesignStyle;
    KXDesignStyleSelectionControllerBookTemplates* myBookTemplates;
    KXBookTemplatePagesSelectionController* myBookTemplatePages;
    KXTemplateSelectionControllerVariantTemplates* myVariantTemplate;
    KXSpotColor mySpotColor;
};
