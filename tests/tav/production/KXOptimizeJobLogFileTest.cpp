/*
 * Drives a log file job through prepare() and buildXTCI() for two order sources. Source 0 leaves a
 * copy of the log in the preparation folder and declares it as a metafile part; source 1 reports
 * success without leaving a file or a part. Both cases share a fixture that redirects the disk
 * handling singleton to a temporary folder and gives the log some content before a job exists.
 */
#include "KXImageDiskHandling.h"
#include "KXLogger.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobLogFile.h"
#include "KXOrderSource.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
KXAPMStatus orderOf(int inputSource)
{
    KXAPMStatus status;
    status.setOrderSource(KXOrderSource(inputSource, 1));
    return status;
}

class LogFileJob : public ::testing::Test
{
protected:
    LogFileJob()
    {
        KXImageDiskHandling::instance()->useTempDir(folder.path());
        KXLogger::instance()->log(QStringLiteral("a line of the log"));
        root = document.createElement(QStringLiteral("orderposition"));
        document.appendChild(root);
    }
    // This body runs before the members are destroyed, so the singleton is reset while the folder
    // still exists.
    ~LogFileJob() override { KXImageDiskHandling::instance()->resetTempDir(); }
    QTemporaryDir folder;
    QDomDocument document;
    QDomElement root;
    KXErrorHistory history;
};
}

TEST_F(LogFileJob, AnOnlineOrderSendsACopyOfTheLogAsAMetafile)
{
    KXOptimizeJobLogFile job(orderOf(0));
    // The spy records only signals emitted after its construction, so it has to stand before
    // prepare().
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    EXPECT_TRUE(job.prepare(&history));
    EXPECT_TRUE(job.fileInPreparationDir().fileName().startsWith(QStringLiteral("vbk")));
    EXPECT_GT(job.fileInPreparationDir().size(), 0);
    QStringList lines;
    for (const auto& call : logged)
        lines << call.at(0).toString();
    EXPECT_TRUE(lines.contains(QStringLiteral("SEND LOG")) && lines.contains(QStringLiteral("SENT LOG")));

    int counter = 3;
    job.buildXTCI(root, &counter, KXOCRBillPosition());
    const QDomElement part = root.firstChildElement(QStringLiteral("part"));
    EXPECT_EQ(part.attribute(QStringLiteral("type")), QStringLiteral("metafile"));
    EXPECT_EQ(part.attribute(QStringLiteral("order_part_id")), QStringLiteral("3"));
    EXPECT_EQ(part.attribute(QStringLiteral("filename")), job.fileInPreparationDir().absoluteFilePath());
    EXPECT_EQ(counter, 4);

    // An empty copy is not declared and takes no number.
    QFile copy(job.fileInPreparationDir().absoluteFilePath());
    // Truncating keeps the file but brings it to 0 bytes, so the second buildXTCI() call meets an
    // empty copy, not a missing one.
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.close();
    job.buildXTCI(root, &counter, KXOCRBillPosition());
    EXPECT_EQ(root.elementsByTagName(QStringLiteral("part")).size(), 1);
    EXPECT_EQ(counter, 4);
}

TEST_F(LogFileJob, ADiscOrderCarriesNoLog)
{
    KXOptimizeJobLogFile job(orderOf(1));
    EXPECT_TRUE(job.prepare(&history));
    EXPECT_FALSE(job.fileInPreparationDir().exists());
    int counter = 0;
    job.buildXTCI(root, &counter, KXOCRBillPosition());
    EXPECT_TRUE(root.firstChildElement(QStringLiteral("part")).isNull());
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(job.preparationCosts(false), 20);
}
