/*
 * Drives the shared design style registry through its public calls and checks what its lookups
 * then return. Some tests write small XML files into a temporary folder and pass that folder to
 * reload(), while others add styles in code and count the reloaded signals. Both kinds change one
 * singleton, so the fixture reloads without a folder after each test to drop what the test left
 * behind. Within a test the order matters: files must be written before reload() reads them, and a
 * signal spy sees only what is emitted after it was created.
 */
#include "KXDesignStyleRegistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The QFile closes when it goes out of scope, which flushes the content to disk before the caller
// goes on to reload the folder.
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
    // Without this, the next test would still see the styles of a temporary folder that is already
    // deleted.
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
    // Of the four files only two count: broken.xml ends inside its tag and other.xml has another
    // root element. Neither stops the reading of the rest.
    write(folder.path(), QStringLiteral("300.xml"),
          "<designstyle id=\"300\" name=\"Sommer\" booktemplate=\"1\" maxfotosperpage=\"4\" margin=\"0.1\" spacing=\"0.03\""
          " required=\"11, 12\" layouts=\"21\"/>");
    write(folder.path(), QStringLiteral("200.xml"), "<designstyle id=\"200\" name=\"Winter\"/>");
    write(folder.path(), QStringLiteral("broken.xml"), "<designstyle id=\"400\"");
    write(folder.path(), QStringLiteral("other.xml"), "<layout id=\"500\"/>");

    registry->reload(folder.path());

    ASSERT_EQ(registry->styles().size(), 2);
    // 200 comes before 300 although its file was written second.
    EXPECT_EQ(registry->firstStyle().visibleName(), QStringLiteral("Winter"));
    EXPECT_EQ(registry->firstStyle().maxFotosPerPage(), 0);
    // The Winter file names no margin, so the value of a default-constructed style stands, while a
    // missing maxfotosperpage reads as 0.
    EXPECT_DOUBLE_EQ(registry->firstStyle().margin(), KXDesignStyle().margin());
    const KXDesignStyle summer = registry->findStyleByDesignElementId(KXDesignElementID(QStringLiteral("300")));
    EXPECT_TRUE(summer.isBookTemplate());
    EXPECT_EQ(summer.maxFotosPerPage(), 4);
    EXPECT_DOUBLE_EQ(summer.margin(), 0.1);
    EXPECT_DOUBLE_EQ(summer.spacing(), 0.03);
    // The blank after the comma in "11, 12" must not become part of the second id, or the sets
    // would differ.
    EXPECT_EQ(summer.requiredDesignElementIDs(),
              KXDesignElementIDSet({KXDesignElementID(QStringLiteral("11")), KXDesignElementID(QStringLiteral("12"))}));
    EXPECT_EQ(summer.layoutCollectionIDs(), KXDesignElementIDSet({KXDesignElementID(QStringLiteral("21"))}));
    EXPECT_TRUE(registry->firstStyle().requiredDesignElementIDs().isEmpty());
    // An unknown id gives an invalid style, so callers have to check isValid().
    EXPECT_FALSE(registry->findStyleByDesignElementId(KXDesignElementID(QStringLiteral("400"))).isValid());
}

TEST_F(DesignStyleRegistry, WithoutStylesTheFirstIsInvalid)
{
    QTemporaryDir folder;
    registry->reload(folder.path());

    EXPECT_FALSE(registry->firstStyle().isValid());
    EXPECT_TRUE(registry->collectAllDesignElementIds().isEmpty());
}

TEST_F(DesignStyleRegistry, ReadsKeywordsSpotColoursAndMissingElements)
{
    QTemporaryDir folder;
    // Keywords land in category group 1, trimmed and without duplicates, so "Reise, Natur,Reise"
    // gives two. Of the spot colours "gold,kein" only gold remains.
    write(folder.path(), QStringLiteral("1.xml"),
          "<designstyle id=\"1\" name=\"Eins\" keywords=\"Reise, Natur,Reise\" spotcolors=\"gold,kein\" basic=\"1\""
          " missing=\"7,8\"/>");
    write(folder.path(), QStringLiteral("2.xml"), "<designstyle id=\"2\" name=\"Zwei\" keywords=\"Natur,Stadt\"/>");
    write(folder.path(), QStringLiteral("3.xml"), "<designstyle id=\"3\" name=\"Drei\" booktemplate=\"1\" keywords=\"Hochzeit\"/>");
    registry->reload(folder.path());

    const KXDesignStyle one = registry->findStyleByDesignElementId(KXDesignElementID(QStringLiteral("1")));
    EXPECT_EQ(one.thematicCategories(1).size(), 2) << "each keyword once";
    EXPECT_TRUE(one.thematicCategories(2).isEmpty());
    EXPECT_EQ(one.spotColors(), QList<KXSpotColor>{KXSpotColor(QStringLiteral("gold"))});
    EXPECT_TRUE(one.isBasicDesign());
    EXPECT_EQ(one.missingDesignElementIDs().size(), 2);
    const auto names = [](const KXThematicCategorySet& set) {
        QStringList list;
        for (const KXThematicCategory& category : set)
            list << category.internalName();
        return list;
    };
    // The registry merges the keywords in the order they first appear: Reise and Natur from style
    // 1, then Stadt from style 2. Hochzeit belongs to a book template and is kept in a list of its
    // own.
    EXPECT_EQ(names(registry->keywords()), (QStringList{"Reise", "Natur", "Stadt"}));
    EXPECT_EQ(names(registry->keywordsBookTemplates()), QStringList{"Hochzeit"});
    EXPECT_EQ(registry->bookTemplates().size(), 1);
}

TEST_F(DesignStyleRegistry, ReadsABookTemplatesDoublePagesWithTheirAlternatives)
{
    QTemporaryDir folder;
    // The page without an index becomes 0, and the unreadable index "x" becomes 2, the place after
    // page 1. The two alternatives of page 1 follow it directly with the same index and count 1
    // and 2, while the main page has 0.
    write(folder.path(), QStringLiteral("9.xml"),
          "<designstyle id=\"9\" name=\"Buch\" booktemplate=\"1\">"
          "<doublepage name=\"Einband\" left=\"11\"/>"
          "<doublepage index=\"1\" left=\"12\" right=\"13\"><alternative left=\"14\" right=\"15\"/>"
          "<alternative left=\"16\"/></doublepage>"
          "<doublepage index=\"x\" left=\"17\" right=\"18\"/></designstyle>");
    registry->reload(folder.path());

    const QList<KXBookTemplateDoublePage> pages =
        registry->findStyleByDesignElementId(KXDesignElementID(QStringLiteral("9"))).doublePages();
    QList<QPair<int, int>> indexes;
    for (const KXBookTemplateDoublePage& page : pages)
        indexes << qMakePair(page.index(), page.alternativeIndex());
    EXPECT_EQ(indexes, (QList<QPair<int, int>>{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}));
    EXPECT_EQ(pages.at(0).name(), QStringLiteral("Einband"));
    EXPECT_FALSE(pages.at(0).rightLayout().isValid());
    EXPECT_EQ(pages.at(2).leftLayout(), KXDesignElementID(QStringLiteral("14")));
    // Five entries less the two alternatives of page 1 leave three.
    EXPECT_EQ(registry->findStyleByDesignElementId(KXDesignElementID(QStringLiteral("9"))).exampleDoublePages().size(), 3)
        << "the example leaves the alternatives out";
}

TEST_F(DesignStyleRegistry, HandsOutTheLastAddedStyleOfEachKindOnce)
{
    QSignalSpy reloaded(registry, &KXDesignStyleRegistry::reloaded);
    const KXDesignStyle style(KXDesignElementID(QStringLiteral("125190")), QStringLiteral("Neu"));
    const KXDesignStyle book(KXDesignElementID(QStringLiteral("130190")), QStringLiteral("Neues Buch"), true);
    registry->addDesignStyle(style);
    registry->addDesignStyle(book);
    EXPECT_EQ(reloaded.count(), 2);

    // Taking a style clears its slot, so the same call again gives an invalid one. The slots are
    // separate: taking the style with 2048 leaves the book for 4096.
    EXPECT_EQ(registry->consumeLastAddedDesignStyle(2048), style);
    EXPECT_FALSE(registry->consumeLastAddedDesignStyle(2048).isValid());
    EXPECT_EQ(registry->consumeLastAddedDesignStyle(4096), book);
    EXPECT_FALSE(registry->consumeLastAddedDesignStyle(8).isValid());
    // Consuming only forgets that the style was the last added; the registry still finds it.
    EXPECT_TRUE(registry->findStyleByDesignElementId(style.designElementID()).isValid());
}

TEST_F(DesignStyleRegistry, DeliveredElementsAreNoLongerMissing)
{
    KXDesignStyle style(KXDesignElementID(QStringLiteral("125191")), QStringLiteral("Unvollständig"));
    style.setMissingDesignElementIDs({KXDesignElementID(QStringLiteral("7")), KXDesignElementID(QStringLiteral("8"))});
    registry->addDesignStyle(style);
    // Created after addDesignStyle(), whose own signal would otherwise be counted.
    QSignalSpy reloaded(registry, &KXDesignStyleRegistry::reloaded);

    registry->designElementsInstalled({KXDesignElementID(QStringLiteral("99"))});
    EXPECT_EQ(reloaded.count(), 0) << "nothing changed";
    // Both ids arrive in one call and cause one signal, not one for each id.
    registry->designElementsInstalled({KXDesignElementID(QStringLiteral("7")), KXDesignElementID(QStringLiteral("8"))});
    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_TRUE(registry->findStyleByDesignElementId(style.designElementID()).missingDesignElementIDs().isEmpty());
}
