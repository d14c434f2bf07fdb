/*
 * Runs the helper's save loop as a child process for eight rounds, kills it each time and parses
 * the cart file it leaves behind. The version the child last reported is then compared with the
 * amount found in the file.
 */
#include "KXCartFixture.h"
#include "KXDirectoryConfig.h"
#include "KXKillWhileSaving.h"
#include "KXOrderSaver.h"
#include "KXTestPaths.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

// A process that saves its cart in a loop is killed at random moments: the
// cart file is always a complete one, the version it last reported or the
// one it was writing.
TEST(CartKill, TheCartFileIsAlwaysTheOldOrTheNewCompleteOne)
{
    const QString photo =
        KXCartFixture::writePhoto(QDir(KXDirectoryConfig::fotoOrderPath()).filePath(QStringLiteral("1_kill.jpg")), Qt::red);
    QRandomGenerator random(20261214);
    for (int round = 0; round < 8; ++round) {
        QProcess child;
        child.start(KXTestPaths::built(QStringLiteral("tav_cart_kill_helper")), {photo});
        ASSERT_TRUE(child.waitForStarted(5000));
        const KXKillWhileSaving kill(child, random, 3000);
        // The helper leaves its loop only by returning after a failure. A child that was no longer
        // running would prove nothing about the kill, so its output goes into the message.
        ASSERT_TRUE(kill.wasRunning) << "round " << round << ": " << kill.printed.constData();
        ASSERT_TRUE(kill.ended);
        const int lastPrinted = kill.lastSaved;

        QFile file(KXOrderSaver::cartFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "round " << round;
        QDomDocument document;
        ASSERT_TRUE(document.setContent(&file)) << "round " << round << ": partial file";
        const QDomElement root = document.documentElement();
        EXPECT_EQ(root.tagName(), QStringLiteral("shopcart"));
        EXPECT_EQ(root.attribute(QStringLiteral("count")).toInt(), 400);
        EXPECT_EQ(root.elementsByTagName(QStringLiteral("foto")).size(), 400);
        const int version = root.firstChildElement().attribute(QStringLiteral("count")).toInt();
        // With 7 last reported, the file holds 7 if the write of 8 had not taken effect, and 8 if
        // it had.
        EXPECT_TRUE(version == lastPrinted || version == lastPrinted + 1)
            << "round " << round << ": " << version << " after " << lastPrinted;
    }
}
