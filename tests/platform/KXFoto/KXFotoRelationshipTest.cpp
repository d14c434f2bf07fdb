/*
 * Follows photos back to what they were made from, and checks the edit pool and the sizes read
 * from photo files. Relationships live in one registry shared by the process: tests add parent and
 * child pairs to it, and KXFotoAccess::source walks from child to parent. The paths in those tests
 * are made up, while the pool and size tests write real files to a temporary folder.
 */
#include "KXFotoAccess.h"
#include "KXFotoEditPool.h"
#include "KXFotoParentChildRelationshipRegistry.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class FotoRelationships : public ::testing::Test
{
protected:
    // The registry outlives the test, so pairs left in it would give later tests parents they
    // never added.
    void TearDown() override { KXFotoParentChildRelationshipRegistry::instance()->removeAll(); }
    KXFotoParentChildRelationshipRegistry* registry() const { return KXFotoParentChildRelationshipRegistry::instance(); }
};
}

TEST_F(FotoRelationships, AVideoFrameReachesItsKitItsVideoAndItsRoot)
{
    const KXFoto video("/fotos/film.mp4"), kit("/safe/film.kit"), frame("/safe/film-frame.jpg");
    // The parent comes first, then the child, then what the parent is to the child. The chain is
    // film.mp4 to film.kit to film-frame.jpg.
    registry()->add(video, kit, KXFotoRelationshipVideo);
    registry()->add(kit, frame, KXFotoRelationshipKit);

    EXPECT_EQ(KXFotoAccess::source(frame, KXFotoRelationshipKit), kit);
    EXPECT_EQ(KXFotoAccess::source(kit, KXFotoRelationshipVideo), video);
    EXPECT_EQ(KXFotoAccess::source(frame, KXFotoRelationshipRoot), video);
    // The frame's direct parent is its kit, not a video.
    EXPECT_FALSE(KXFotoAccess::source(frame, KXFotoRelationshipVideo).isValid());
}

// With a and b each the other's parent, there is no true root. The test asks that the walk ends
// and accepts either photo as the result.
TEST_F(FotoRelationships, APhotoWithoutOriginIsItsOwnRootAndALoopEndsWhereItRepeats)
{
    const KXFoto a("/fotos/a.jpg"), b("/fotos/b.jpg");
    EXPECT_EQ(KXFotoAccess::source(a, KXFotoRelationshipRoot), a);
    registry()->add(a, b);
    registry()->add(b, a);
    const KXFoto root = KXFotoAccess::source(a, KXFotoRelationshipRoot);
    EXPECT_TRUE(root == a || root == b);
}

// The pool starts on index 2, c.jpg. Removing the missing b.jpg before it moves it to index 1, so
// the current index has to move along, and its source location area:3 must stay attached to it.
// The video d.mp4 goes although its file exists.
TEST(FotoEditPool, UneditableItemsGoAndTheCurrentPhotoStaysCurrent)
{
    QTemporaryDir dir;
    auto write = [&](const QString& name) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("x");
        return KXFoto(file.fileName());
    };
    const KXFoto a = write("a.jpg"), c = write("c.jpg");
    const KXFoto missing(dir.filePath("b.jpg")), video = write("d.mp4");
    KXFotoEditPool pool = KXFotoEditPool::createForEditor(
        {{a, QUrl("area:1")}, {missing, QUrl("area:2")}, {c, QUrl("area:3")}, {video, QUrl("area:4")}}, 2);

    pool.removeUneditableFotos();

    ASSERT_EQ(pool.count(), 2);
    EXPECT_EQ(pool.currentFoto(), c);
    EXPECT_EQ(pool.items().at(1).sourceLocation(), QUrl("area:3"));
}

// A photo's size is read from its file once, and again when the file was
// written anew since (an edited photo keeps its name).
TEST(FotoAccess, APhotoWrittenAnewHasItsNewSize)
{
    QTemporaryDir folder;
    const KXFoto foto(folder.filePath(QStringLiteral("strand.jpg")));
    QImage wide(40, 30, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(foto.path(), "JPG"));
    EXPECT_EQ(KXFotoAccess::preferredSize(foto, 0, true), QSizeF(40, 30));
    EXPECT_EQ(KXFotoAccess::preferredSize(foto, 0, true), QSizeF(40, 30));
    // QImage::scaled ignores proportions by default, so the new file really is 20 x 50 and differs
    // from the old one in both directions.
    ASSERT_TRUE(wide.scaled(20, 50).save(foto.path(), "JPG"));
    EXPECT_EQ(KXFotoAccess::preferredSize(foto, 0, true), QSizeF(20, 50));
}

// The photo cache fits a photo into the size asked for, keeping its
// proportions: a square icon of a landscape or portrait photo is not
// stretched.
TEST(FotoAccess, ADrawableFitsThePhotoIntoTheSizeKeepingItsProportions)
{
    QTemporaryDir folder;
    const KXFoto wide(folder.filePath(QStringLiteral("wide.png")));
    const KXFoto tall(folder.filePath(QStringLiteral("tall.png")));
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(wide.path(), "PNG"));
    ASSERT_TRUE(image.scaled(40, 60).save(tall.path(), "PNG"));
    const struct
    {
        KXFoto foto;
        QSize box;
        // The smaller of the two ratios decides. For the 40 x 60 photo in a 500 x 90 box these are
        // 12.5 and 1.5, so it is drawn at 60 x 90. Small photos are enlarged too: 60 x 40 becomes
        // 120 x 80 in a 120 x 120 box.
        QSize drawn;
    } cases[] = {{wide, {120, 120}, {120, 80}}, {tall, {120, 120}, {80, 120}}, {wide, {30, 20}, {30, 20}},
                 {tall, {500, 90}, {60, 90}}};
    for (const auto& c : cases)
        EXPECT_EQ(KXFotoAccess::drawable(c.foto, c.box, 2, 13, nullptr).image().size(), c.drawn) << c.box.width();
}
