#pragma once

#include "KXUnconfiguredTemplateList.h"

#include <QString>

class QDomElement;

// Reads the bundled template files (folder "templates", one or more
// templates per file):
//
//   <templates>
//     <template id="200101" kind="layout" name="1 Foto hoch" pagetypes="0xE"
//               orientation="portrait" keywords="einfach, groß">
//       <category name="Klassisch"/>                       (type 1 unless given)
//       <category type="2" name="kalender-klassik" label="Klassik"/>
//       <area type="2" x="0.1" y="0.1" width="0.8" height="0.8" angle="0"/>
//       <area type="32" x=".." y=".." width=".." height=".." class="title">Unser Jahr</area>
//       <csssheet title="Rot" default="true">title { color: #8a1c1c }</csssheet>
//       <calendarium x="0.06" y="0.7" width="0.88" height="0.25"/>
//     </template>
//   </templates>
//
// id and kind are required. kind is one of background, theme, layout,
// frame, glass, passepartout, wallholder, variant (jig types 1, 4, 8, 128,
// 512, 256, 1024, 8192); layer overrides the template layer type the kind
// gives (1 backgrounds, 4 theme contents, 512 the others). Areas lie in
// fractions of the page. Optional: pagetypes, articleclasses (numbers, also
// "0x.."), articles (ids, comma separated), orientation (portrait or
// landscape), pagenumber (variant templates), keywords (comma separated),
// color ("#rrggbb") or image (a file beside the template file) of a
// background, multicolor ("hue,fading": a background the user may recolour),
// pages (pages needed), next (id of the next template of a bundle), visible
// ("false" keeps it out of lists), portal ("true": offered by the download
// portal, out of the lists until installed), user ("true" for the user's layouts),
// priceclass, variants ("key=value;..") and upright ("true") of add-ons,
// mirror (the mirrorings a user layout allows), example (the template is
// an example page of its template group, type-2 category: "#category0" the
// title page, else the name of the thematic category it shows; examples
// stay out of lists). The calendarium element places the month that a
// design calendar's design draws (KXDesignCalendarium); it is no area, so
// the template stays a design calendar's. A root with width and
// height (files the program wrote) gives the areas in those units.
// Backgrounds are sorted under the flat-colour or multi-colour category
// besides their own. A template without id or with an unknown kind is left
// out with a warning.
class KXTemplateReader
{
public:
    static KXUnconfiguredTemplateList readFile(const QString& path);
    static KXUnconfiguredTemplate readTemplate(const QDomElement& element, const QString& folder);
};
