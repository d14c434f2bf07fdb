#include "KXDesignStyleRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void write(const QString& folder, const QString& name, const QByteArray& content)
{
    QFile file(QDir(folder).filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(content);
}
}

class DesignStyleRegistry : public ::testing::Test
{
protected:
    void TearDown() override { registry->reload(); }

    KXDesignStyleRegistry* registry = KXDesignStyleRegistry::instance();
};

TEST_F(DesignStyleRegistry, BundlesTheFallbackStyle)
{
    registry->reload();
    const KXDesignStyle style = registry->findStyleByDesignElementId(KXDesignElementID(QStringLiteral("125115")));

    ASSERT_TRUE(style.isValid());
    EXPECT_FALSE(style.isBookTemplate());
    EXPECT_GT(style.maxFotosPerPage(), 3);
    EXPECT_TRUE(registry->collectAllDesignElementIds().contains(style.designElementID()));
}

TEST_F(DesignStyleRegistry, ReadsEveryReadableStyleOfItsFolderOrderedById)
{
    QTemporaryDir folder;
    write(folder.path(), QStringLiteral("300.xml"),
          "<designstyle id=\"300\" name=\"Sommer\" booktemplate=\"1\" maxfotosperpage=\"4\" margin=\"0.1\" spacing=\"0.03\""
          " required=\"11, 12\" layouts=\"21\"/>");
    write(folder.path(), QStringLiteral("200.xml"), "<designstyle id=\"200\" name=\"Winter\"/>");
    write(folder.path(), QStringLiteral("broken.xml"), "<designstyle id=\"400\"");
    write(folder.path(), QStringLiteral("other.xml"), "<layout id=\"500\"/>");

    registry->reload(folder.path());

    ASSERT_EQ(registry->styles().size(), 2);
    EXPECT_EQ(registry->firstStyle().visibleName(), QStringLiteral("Winter"));
    EXPECT_EQ(registry->firstStyle().maxFotosPerPage(), 0);
    EXPECT_DOUBLE_EQ(registry->firstStyle().margin(), KXDesignStyle().margin());
    const KXDesignStyle summer = registry->findStyleByDesignElementId(KXDesignElementID(QStringLiteral("300")));
    EXPECT_TRUE(summer.isBookTemplate());
    EXPECT_EQ(summer.maxFotosPerPage(), 4);
    EXPECT_DOUBLE_EQ(summer.margin(), 0.1);
    EXPECT_DOUBLE_EQ(summer.spacing(), 0.03);
    EXPECT_EQ(summer.requiredDesignElementIDs(),
              KXDesignElementIDSet({KXDesignElementID(QStringLiteral("11")), KXDesignElementID(QStringLiteral("12"))}));
    EXPECT_EQ(summer.layoutCollectionIDs(), KXDesignElementIDSet({KXDesignElementID(QStringLiteral("21"))}));
    EXPECT_TRUE(registry->firstStyle().requiredDesignElementIDs().isEmpty());
    EXPECT_FALSE(registry->findStyleByDesignElementId(KXDesignElementID(QStringLiteral("400"))).isValid());
}

TEST_F(DesignStyleRegistry, WithoutStylesTheFirstIsInvalid)
{
    QTemporaryDir folder;
    registry->reload(folder.path());

    EXPECT_FALSE(registry->firstStyle().isValid());
    EXPECT_TRUE(registry->collectAllDesignElementIds().isEmpty());
}
