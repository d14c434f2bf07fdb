/*
 * Registers the advice type with Qt once, through a static local.
 */
#include "KXProactiveHelpTransferContent.h"

int KXProactiveHelpTransferContent::registerMetaType()
{
    static const int id = qRegisterMetaType<KXProactiveHelpTransferContent>("KXProactiveHelpTransferContent");
    return id;
}
