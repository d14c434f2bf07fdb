#pragma once

#include "KXDesignElementID.h"
#include "KXDesignStyle.h"
#include "KXDesignStyleList.h"
#include "KXJigType.h"
#include "KXSingleton.h"
#include "KXThematicCategorySet.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

// The design styles of the bundled templates: the folder "designstyles"
// holds one XML file per style, named after its design element id:
//
//   <designstyle id="125115" name="Klassisch" booktemplate="0"
//                maxfotosperpage="8" margin="0.05" spacing="0.02"
//                required="100301,300101" layouts="200101,200102"/>
//
// id and name are required; booktemplate (0 or 1) marks a book template;
// maxfotosperpage (0 for no limit), margin and spacing are the layout rules
// of KXDesignStyle; decorations (KXAreaDecorationPart flags, 0 when missing)
// the decoration parts its pages give their areas; required and layouts
// (design element ids, comma separated) the elements its pages need and
// the layouts they take. keywords (comma separated) are the categories the
// style is found under, spotcolors the spot colours its designs are made
// for, basic="1" marks a basic design, and missing (ids) the elements the
// portal has not delivered yet. A book template lists its double pages in
// page order, each with its alternatives:
//
//   <doublepage index="1" name="Kennenlernen" left="200111" right="200112">
//     <alternative name="Kennenlernen hell" left="200113" right="200114"/>
//   </doublepage>
//
// A file that cannot be read is left out with a warning. The folder is read
// on first use.
class KXDesignStyleRegistry : public QObject, public KXSingleton<KXDesignStyleRegistry>
{
    Q_OBJECT
    friend class KXSingleton<KXDesignStyleRegistry>;

public:
    QSet<KXDesignElementID> collectAllDesignElementIds() const;
    // The style with the id; an invalid style when there is none.
    KXDesignStyle findStyleByDesignElementId(const KXDesignElementID& id) const;
    // The styles ordered by id; the first an invalid style when there is none.
    QList<KXDesignStyle> styles() const;
    KXDesignStyle firstStyle() const;
    // The book templates, ordered by id.
    KXDesignStyleList bookTemplates() const;
    // The keywords of the design styles and of the book templates, each in
    // the order the styles list them first.
    KXThematicCategorySet keywords() const;
    KXThematicCategorySet keywordsBookTemplates() const;
    // Reads the styles anew, from the folder (the bundled one when empty).
    void reload(const QString& folder = QString());
    // A style the portal installed: it replaces one of the same id and is
    // the last added style of its kind (2048 design styles, 4096 book
    // templates) until that is asked for.
    void addDesignStyle(const KXDesignStyle& style);
    // Asking consumes it: a second call answers a null style.
    KXDesignStyle consumeLastAddedDesignStyle(const KXJigType& jigType);
    // Elements the portal delivered are no longer missing from any style.
    void designElementsInstalled(const KXDesignElementIDSet& ids);

signals:
    void reloaded();

private:
    KXDesignStyleRegistry() = default;
    // Reading on first use announces nothing: nobody can have seen other styles.
    void ensureLoaded() const;
    void load(const QString& folder);
    KXThematicCategorySet keywordsOf(bool bookTemplates) const;

    mutable bool myLoaded = false;
    mutable QList<KXDesignStyle> myStyles;
    QHash<KXJigType, KXDesignStyle> myLastAdded;
};
