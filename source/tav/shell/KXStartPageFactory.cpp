#include "KXStartPageFactory.h"

void KXStartPageFactory::registerProductChecker()
{
}
