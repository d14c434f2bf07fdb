#include "KXPromptScript.h"
#include "KXRequestFoto.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class RequestFoto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXPromptScript::reset();
        KXRequest::setNonInteractive(true);
    }
    void TearDown() override { KXPromptScript::reset(); }

    QTemporaryDir folder;
};
}

// The warning is recorded with the photo's file name in the text and its
// path in the details, and answered without a box waiting for a click.
TEST_F(RequestFoto, ABrokenPhotoTakenOutOfTheOrderIsWarnedAboutByName)
{
    const KXFoto photo(folder.filePath(QStringLiteral("strand.jpg")));

    KXRequestFoto::warnBrokenFotoRemoved(photo);

    const QList<KXPrompt> prompts = KXPromptScript::promptsNamed(QStringLiteral("warnBrokenFotoRemoved"));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.first().kind, KXPrompt::Warning);
    EXPECT_EQ(prompts.first().text, QStringLiteral("Das Foto „strand.jpg“ ist beschädigt oder nicht mehr lesbar und "
                                                   "wurde aus der Bestellung entfernt."));
    EXPECT_EQ(prompts.first().details, QDir::toNativeSeparators(photo.path()));
}
