/*
 * Gives initializers without command-line options an empty default, so they need not override it.
 */
#include "KXInitializerAbstract.h"

void KXInitializerAbstract::addCommandLineOptionHandlers(KXCommandLineParserAbstract*)
{
}
