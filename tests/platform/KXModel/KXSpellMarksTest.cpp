#include "KXSpellMarks.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {
bool knowsOnlyHaus(const QString& word)
{
    return word == QStringLiteral("Haus");
}
}

// Only words of letters the dictionary does not know are marked, each
// under its own stretch of its own line.
TEST(SpellMarks, UnderlinesOnlyUnknownWordsWhereTheyStand)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("Haus Hauss 2024, Haus.\nHaus Hauss"));
    document.setTextWidth(1000);
    const QList<QLineF> lines = KXSpellMarks::underlines(document, knowsOnlyHaus);
    ASSERT_EQ(lines.size(), 2);
    const QLineF& first = lines.at(0);
    const QLineF& second = lines.at(1);
    EXPECT_GT(first.x1(), 0);
    EXPECT_GT(first.x2(), first.x1());
    EXPECT_GT(second.y1(), first.y1());
    // The second "Hauss" stands as the first does: the same place in its line.
    EXPECT_NEAR(second.x1(), first.x1(), 0.5);
    EXPECT_NEAR(second.x2(), first.x2(), 0.5);
}

TEST(SpellMarks, AKnownTextHasNoMarks)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("Haus, Haus! 12 Haus"));
    EXPECT_TRUE(KXSpellMarks::underlines(document, knowsOnlyHaus).isEmpty());
}
