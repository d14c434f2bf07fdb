/*
 * Checks how a project's id behaves, alone and as a key to what is stored about the project. Ids
 * are compared by their text, not by their finality. A model can hold the id of a partner project,
 * which has to survive the way through the saver's document and the loader. The registry keeps
 * path, last page and opened counter per id, and cloning an entry carries them to a new id with a
 * path of its own.
 */
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXProjectIdentifier.h"
#include "KXProjectRegistry.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The registry is one instance for the process, so fixed ids could meet entries from elsewhere.
// Id128 gives 32 hex digits without braces or hyphens.
QString freshId(const char* tag)
{
    return QLatin1String(tag) + QUuid::createUuid().toString(QUuid::Id128);
}
}

TEST(ProjectIdentifier, CreatedIdsAreValidDistinctAndNotFinal)
{
    const KXProjectIdentifier a = KXProjectIdentifier::create();
    const KXProjectIdentifier b = KXProjectIdentifier::create();
    EXPECT_TRUE(a.isValid());
    EXPECT_FALSE(a.isFinal());
    EXPECT_NE(a, b);
    // A default-constructed id stands for none; the partner link below uses an invalid id in the
    // same way once it is removed.
    EXPECT_FALSE(KXProjectIdentifier().isValid());
    // Finality does not make two ids of one project differ.
    EXPECT_EQ(KXProjectIdentifier(QStringLiteral("p"), true), KXProjectIdentifier(QStringLiteral("p"), false));
}

TEST(ProjectIdentifier, PartnerLinkIsKeptClearedAndReadBackFromTheProjectFile)
{
    KXModel book;
    book.setProjectIdentifier(KXProjectIdentifier(QStringLiteral("book-1")));
    KXModel slipcase;
    slipcase.setProjectIdentifier(KXProjectIdentifier(QStringLiteral("case-1")));
    QSignalSpy dirty(&book, &KXModel::modelIsDirty);

    book.setBundledProjectIdentifier(slipcase.projectIdentifier(), &slipcase);
    // Setting the same partner again is no change, so the count below stays at 1 and the project
    // isn't marked for saving twice.
    book.setBundledProjectIdentifier(slipcase.projectIdentifier(), &slipcase);
    EXPECT_EQ(book.bundledProjectIdentifier(), KXProjectIdentifier(QStringLiteral("case-1")));
    EXPECT_EQ(dirty.count(), 1);

    const QDomDocument document = KXModelSaver::toDocument(book, QString());
    std::unique_ptr<KXModel> restored(
        KXModelLoadController::createModel(document.documentElement(), nullptr, QString()));
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->projectIdentifier(), book.projectIdentifier());
    EXPECT_EQ(restored->bundledProjectIdentifier(), book.bundledProjectIdentifier());
    // Loading restores the link without marking the product as changed.
    EXPECT_FALSE(restored->isModified());

    book.removeBundledProjectIdentifier();
    EXPECT_FALSE(book.bundledProjectIdentifier().isValid());
    // Without a partner the attribute is left out altogether, not written empty.
    EXPECT_FALSE(KXModelSaver::toDocument(book, QString()).documentElement().hasAttribute(QStringLiteral("bundledprojectid")));
}

TEST(ProjectRegistry, ClonedEntryKeepsWhatIsKnownUnderTheNewIdWithItsOwnFile)
{
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    const KXProjectIdentifier original(freshId("orig-"));
    const KXProjectIdentifier copy(freshId("copy-"));
    registry->setPath(original.projectID(), QUrl::fromLocalFile(QStringLiteral("/projekte/alt.vbk")));
    registry->setProductName(original.projectID(), QStringLiteral("Urlaub"));
    registry->setLastPage(original.projectID(), 7);
    // Counts the original up from 0 to 1, the number the copy is expected to take over.
    registry->increaseOpenedCounter(original.projectID());

    // Takes a plain path, while path() returns it as a local file URL.
    registry->cloneEntry(original, copy, QStringLiteral("/warenkorb/part_1.vbk"));

    EXPECT_EQ(registry->path(copy.projectID()), QUrl::fromLocalFile(QStringLiteral("/warenkorb/part_1.vbk")));
    EXPECT_EQ(registry->lastKnownPageIndexWorkedOn(copy.projectID()), 7);
    EXPECT_EQ(registry->openedCounter(copy.projectID()), 1);
    // The original keeps its own path: cloning adds an entry and does not move one.
    EXPECT_EQ(registry->path(original.projectID()), QUrl::fromLocalFile(QStringLiteral("/projekte/alt.vbk")));
}
