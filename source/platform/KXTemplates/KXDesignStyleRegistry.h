#pragma once

#include "KXDesignElementID.h"
#include "KXDesignStyle.h"
#include "KXSingleton.h"

#include <QList>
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
// the layouts they take. A file that cannot be read is left out with a warning.
// The folder is read on first use.
class KXDesignStyleRegistry : public KXSingleton<KXDesignStyleRegistry>
{
    friend class KXSingleton<KXDesignStyleRegistry>;

public:
    QSet<KXDesignElementID> collectAllDesignElementIds() const;
    // The style with the id; an invalid style when there is none.
    KXDesignStyle findStyleByDesignElementId(const KXDesignElementID& id) const;
    // The styles ordered by id; the first an invalid style when there is none.
    QList<KXDesignStyle> styles() const;
    KXDesignStyle firstStyle() const;
    // Reads the styles anew, from the folder (the bundled one when empty).
    void reload(const QString& folder = QString());

private:
    KXDesignStyleRegistry() = default;
    void ensureLoaded() const;

    mutable bool myLoaded = false;
    mutable QList<KXDesignStyle> myStyles;
};
