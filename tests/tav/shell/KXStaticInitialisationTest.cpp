/*
 * Checks what must be in place by the time a test body runs: the ISO writer in the burner list,
 * the program's initializer, the meta type names and some constants. The tests call no set-up of
 * their own, so a registration that went missing shows as a failure.
 */
#include "KXAutoBookController.h"
#include "KXCDBurnerLinuxIsoOnly.h"
#include "KXConcurrent.h"
#include "KXInitializer.h"
#include "KXTavInitializer.h"
#include "KXThematicCategoryComboBox.h"

#include <QMetaType>
#include <gtest/gtest.h>

TEST(StaticInitialisation, IsoWriterIsListedExactlyWhenItsToolIsInstalled)
{
    const bool toolInstalled =
        !KXCDBurnerLinuxIsoOnly::findTool({QStringLiteral("genisoimage"), QStringLiteral("mkisofs")}).isEmpty();
    int isoWriters = 0;
    // Counting rather than searching also catches a writer listed twice.
    for (KXCDBurner* burner : KXCDBurner::burners())
        isoWriters += dynamic_cast<KXCDBurnerLinuxIsoOnly*>(burner) ? 1 : 0;
    EXPECT_EQ(isoWriters, toolInstalled ? 1 : 0);

    // Lives on the stack: if it were listed, the list would keep a dangling pointer after this
    // test.
    KXCDBurnerLinuxIsoOnly unregistered(false);
    EXPECT_FALSE(KXCDBurner::burners().contains(&unregistered));
    EXPECT_TRUE(KXCDBurnerLinuxIsoOnly::findTool({QStringLiteral("no-such-iso-tool")}).isEmpty());
}

TEST(StaticInitialisation, ProgramInitializerAndMetaTypesAreRegisteredBeforeMain)
{
    EXPECT_TRUE(KXInitializer::exists());
    // The lookup goes by name at run time, so each spelling must match the registered one.
    for (const char* name : {"QVector<int>", "KXImageFXs", "KXDesignElementID", "QSet<KXDesignElementID>",
                             "KXImageCacheSizeDescription", "KXTemplateThumbnailContext", "KXColorList",
                             "KXAreaAbstractList"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
}

TEST(StaticInitialisation, ConstantsHaveTheirValues)
{
    EXPECT_GE(KXConcurrent::maxRunningThreads, 3);
    EXPECT_EQ(KXAutoBookController::myFotosPerPageRange, KXRealRange(1.0, 8.0));
    EXPECT_EQ(KXThematicCategoryComboBox::StyleSheet,
              QStringLiteral("KXThematicCategoryComboBox QAbstractItemView::item {min-height: 20px; max-height: 20px;}"));
}
