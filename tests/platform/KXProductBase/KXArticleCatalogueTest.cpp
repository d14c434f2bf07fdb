#include "KXArticleCatalogue.h"
#include "KXDirectoryConfig.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {
// A catalogue whose number lists are written with spaces and an empty part,
// as a hand-edited file may have them.
const char* const SPACED_LISTS = R"(<catalogue>
  <shippinggroup id="2" name="Fotoabzüge" express=" 2, ,4 " papertypes="1, 2"/>
  <article id="7" name="Karte" class="0x4" shippinggroup="2" price="199" requires=" 3,5" addonfor="1001 , 1002"/>
</catalogue>
)";
}

TEST(ArticleCatalogue, ReadsNumberListsWithSpacesAndEmptyParts)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("catalogue.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SPACED_LISTS);
    file.close();

    KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
    catalogue->clear();
    ASSERT_TRUE(catalogue->load(file.fileName()));
    EXPECT_EQ(catalogue->expressTypes(2), (QList<int>{2, 4}));
    EXPECT_EQ(catalogue->paperTypes(2), (QList<int>{1, 2}));
    EXPECT_EQ(catalogue->article(7).requiredAddOnIds(), (QList<int>{3, 5}));
    EXPECT_EQ(catalogue->article(7).addOnFor(), (QList<int>{1001, 1002}));

    // The next test finds the bundled catalogue again.
    catalogue->clear();
    catalogue->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
}
