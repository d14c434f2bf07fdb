/*
 * Holds the fixed palette of border colors with their translated names and finds the name for a
 * color. The constructor fills the list in the order written, and borderColorName searches it from
 * the front, falling back to the hex code.
 */
#include "KXBorderColorConfig.h"

// The names are translated while the object is built, so it keeps the language in force at that
// moment. "COLOR" is the disambiguation that tr() uses to tell these words from the same words
// elsewhere; changing it or the German text loses the existing translation.
KXBorderColorConfig::KXBorderColorConfig()
{
    // "hellrosa" stands twice, for two shades the print shop offers.
    addColor(QColor(0xff, 0xff, 0xff), tr("weiß", "COLOR"));
    addColor(QColor(0x00, 0x00, 0x00), tr("schwarz", "COLOR"));
    addColor(QColor(0x51, 0x02, 0x15), tr("marone", "COLOR"));
    addColor(QColor(0x00, 0x40, 0x6c), tr("nachtblau", "COLOR"));
    addColor(QColor(0x04, 0x93, 0xbf), tr("himmelblau", "COLOR"));
    addColor(QColor(0xfe, 0xde, 0x31), tr("gelb", "COLOR"));
    addColor(QColor(0xff, 0xf5, 0x96), tr("hellgelb", "COLOR"));
    addColor(QColor(0xff, 0xff, 0xe5), tr("elfenbein", "COLOR"));
    addColor(QColor(0xd9, 0xbe, 0x63), tr("ocker", "COLOR"));
    addColor(QColor(0xdf, 0xd2, 0xa6), tr("sand", "COLOR"));
    addColor(QColor(0xf2, 0xe6, 0xcc), tr("beige", "COLOR"));
    addColor(QColor(0xcf, 0x8a, 0x4f), tr("orangebraun", "COLOR"));
    addColor(QColor(0xfc, 0xa4, 0x04), tr("orange", "COLOR"));
    addColor(QColor(0xfc, 0xbc, 0x7c), tr("apricot", "COLOR"));
    addColor(QColor(0x8f, 0xa7, 0x4f), tr("olivegrün", "COLOR"));
    addColor(QColor(0xaa, 0xbb, 0x91), tr("khaki", "COLOR"));
    addColor(QColor(0xe4, 0xed, 0xc2), tr("hellgrün", "COLOR"));
    addColor(QColor(0x72, 0xb5, 0x4e), tr("grasgrün", "COLOR"));
    addColor(QColor(0xb2, 0xcb, 0x4b), tr("maigrün", "COLOR"));
    addColor(QColor(0xd1, 0xf7, 0x90), tr("pistazie", "COLOR"));
    addColor(QColor(0x75, 0xc3, 0xb6), tr("türkis", "COLOR"));
    addColor(QColor(0xa3, 0xd3, 0xc5), tr("mint", "COLOR"));
    addColor(QColor(0xd6, 0xe5, 0xe2), tr("opal", "COLOR"));
    addColor(QColor(0x38, 0x5f, 0xae), tr("enzianblau", "COLOR"));
    addColor(QColor(0x98, 0xaf, 0xd8), tr("taubenblau", "COLOR"));
    addColor(QColor(0xc6, 0xd5, 0xea), tr("hellblau", "COLOR"));
    addColor(QColor(0xd8, 0xd0, 0xff), tr("lavendel", "COLOR"));
    addColor(QColor(0xd1, 0xbf, 0xe7), tr("flieder", "COLOR"));
    addColor(QColor(0xef, 0xe3, 0xef), tr("hellviolett", "COLOR"));
    addColor(QColor(0xf9, 0xe5, 0xf0), tr("hellrosa", "COLOR"));
    addColor(QColor(0xb6, 0x89, 0xa8), tr("pflaume", "COLOR"));
    addColor(QColor(0xfc, 0xab, 0xe5), tr("pink", "COLOR"));
    addColor(QColor(0xff, 0xd8, 0xe0), tr("hellrosa", "COLOR"));
    addColor(QColor(0xf7, 0xc3, 0xd9), tr("rosa", "COLOR"));
    addColor(QColor(0xe6, 0x3a, 0x3a), tr("rot", "COLOR"));
    addColor(QColor(0xd5, 0x7c, 0x74), tr("koralle", "COLOR"));
    addColor(QColor(0xe0, 0xa3, 0xa0), tr("altrosa", "COLOR"));
    addColor(QColor(0xef, 0x91, 0x92), tr("lachs", "COLOR"));
}

// The pair holds the name first and the color second, the reverse of the parameters here.
// Duplicates are not checked; of two entries with the same color the earlier would win in
// borderColorName.
void KXBorderColorConfig::addColor(const QColor& color, const QString& name)
{
    borderColors.append(KXNamedColor(name, color));
}

QString KXBorderColorConfig::borderColorName(const QColor& color) const
{
    for (const KXNamedColor& entry : borderColors) {
        // QColor compares the color model and alpha too, so a half-transparent white does not
        // match "weiß". A name need not be unique: both shades of "hellrosa" give the same text,
        // so it cannot be used to find the color again.
        if (entry.second == color)
            return entry.first;
    }
    // A color outside the palette gets its code: 0x04, 0x93, 0xbf is found as "himmelblau", but
    // 0x04, 0x93, 0xc0 gives "#0493c0". The code leaves out alpha.
    return color.name();
}
