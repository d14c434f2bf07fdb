/*
 * The default style is whatever the field initialisers in the header give.
 */
#include "KXOsmMapStyle.h"

KXOsmMapStyle KXOsmMapStyle::defaultStyle()
{
    return KXOsmMapStyle();
}
