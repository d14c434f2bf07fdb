// A project file read in parts (the root, then each double page from its
// own bytes) gives the product that reading the whole document gives.
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXProjectFileContent.h"
#include "KXScene.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// Writes the bytes as they are, so a test can choose the encoding. The check is an EXPECT because
// ASSERT can't be used in a function that returns a value. The file is closed on return, so the
// reader finds it complete.
QString write(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("projekt.vbk"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The product as the saver writes it again: the same bytes, the same product.
QByteArray savedAgain(const KXModel& model)
{
    return KXModelSaver::toDocument(model).toByteArray();
}

}

TEST(ProjectFileContent, InPartsGivesTheProductOfTheWholeDocument)
{
    QTemporaryDir dir;
    KXModel model;
    model.setArticleId(1001);
    // Umlauts and ß take two bytes each in UTF-8, so places counted in bytes and in characters
    // differ, and & has to be escaped in the file.
    model.setTitle(QStringLiteral("Größe & Maß"));
    // Widths from 1000 to 1004 make each double page distinct: one swapped, lost or read twice
    // would change the saved bytes.
    for (int i = 0; i < 5; ++i)
        model.addScene()->addPage(8)->setSize(QSizeF(1000 + i, 500));
    const QString path = dir.filePath(QStringLiteral("buch.vbk"));
    ASSERT_TRUE(KXModelSaver::save(model, path));

    const KXProjectFileContent content = KXProjectFileContent::read(path);
    ASSERT_EQ(content.verdict(), KXProjectFileCheck::Acceptable);
    EXPECT_EQ(content.doublePageCount(), 5);
    EXPECT_TRUE(content.root().firstChildElement(QStringLiteral("scene")).isNull()) << "double pages stay out of the root";
    const std::unique_ptr<KXModel> parts(KXModelLoadController::createModel(content, nullptr, dir.path(), nullptr));
    const std::unique_ptr<KXModel> whole(
        KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path)), nullptr, dir.path()));
    ASSERT_TRUE(parts);
    ASSERT_TRUE(whole);
    // Compares everything the saver writes without naming it here; what the saver leaves out is
    // not compared.
    EXPECT_EQ(savedAgain(*parts), savedAgain(*whole));
}

// Another encoding than UTF-8: read whole, with its characters right.
TEST(ProjectFileContent, AFileOfAnotherEncodingKeepsItsDoublePagesInTheRoot)
{
    QTemporaryDir dir;
    // F6 and DF are ö and ß in ISO-8859-1. The literal is split before the e because a hex escape
    // takes in every hex digit that follows it, and e is one.
    const QString path = write(dir, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><product articleid=\"1001\" title=\"Gr\xF6\xDF"
                                    "e\"><scene><page type=\"8\"/></scene></product>");
    const KXProjectFileContent content = KXProjectFileContent::read(path);
    ASSERT_EQ(content.verdict(), KXProjectFileCheck::Acceptable);
    // Zero means that no double page is kept apart, not that the product has none: the scene stays
    // in the root, and the product below has it.
    EXPECT_EQ(content.doublePageCount(), 0);
    const std::unique_ptr<KXModel> product(KXModelLoadController::createModel(content, nullptr, dir.path(), nullptr));
    ASSERT_TRUE(product);
    EXPECT_EQ(product->title(), QStringLiteral("Größe"));
    EXPECT_EQ(product->scenes().size(), 1);
}

TEST(ProjectFileContent, AReadingToldToStopEndsCancelled)
{
    QTemporaryDir dir;
    const QString path = write(dir, "<product articleid=\"1001\"><scene/></product>");
    // Set before the reading starts, so the result does not depend on timing.
    const std::atomic<bool> stop{true};
    const KXProjectFileContent content = KXProjectFileContent::read(path, &stop);
    EXPECT_TRUE(content.isCancelled());
    // A cancelled reading has a null root, so isCancelled() must be asked before the content is
    // used.
    EXPECT_TRUE(content.root().isNull());
}
