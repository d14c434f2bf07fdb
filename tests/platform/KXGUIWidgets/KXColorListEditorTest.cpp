/*
 * Changes the colour of a combo box once through its setter and once by a key press, with a spy on
 * colorChanged to tell the two apart: the setter has to move the selection silently, the key press
 * has to announce it.
 */
#include "KXColorListEditor.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QColor WHITE(0xff, 0xff, 0xff);
const QColor BLACK(0x00, 0x00, 0x00);
const QColor NIGHT_BLUE(0x00, 0x40, 0x6c);

KXNamedColorList offered()
{
    // The order matters: a step down from "schwarz" has to land on "nachtblau".
    return {{QStringLiteral("weiß"), WHITE}, {QStringLiteral("schwarz"), BLACK},
            {QStringLiteral("nachtblau"), NIGHT_BLUE}};
}
}

TEST(ColorListEditor, OnlyAUserChoiceAnnouncesTheColour)
{
    KXColorListEditor editor(offered());
    QSignalSpy announced(&editor, &KXColorListEditor::colorChanged);

    editor.setColor(BLACK);
    EXPECT_EQ(editor.color(), BLACK);
    EXPECT_EQ(editor.currentText(), QStringLiteral("schwarz"));
    EXPECT_TRUE(announced.isEmpty());

    // The arrow key on the closed box picks the next entry, as a user would.
    QTest::keyClick(&editor, Qt::Key_Down);
    EXPECT_EQ(editor.color(), NIGHT_BLUE);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().first().value<QColor>(), NIGHT_BLUE);
}

TEST(ColorListEditor, AColourNotOfferedIsAddedUnderItsHexNameSilently)
{
    KXColorListEditor editor(offered());
    QSignalSpy announced(&editor, &KXColorListEditor::colorChanged);

    editor.setColor(QColor(0x12, 0xab, 0xcd));
    // The repeated call must find the entry the first one added: three offered colours plus one
    // give a count of 4, not 5.
    editor.setColor(QColor(0x12, 0xab, 0xcd));

    EXPECT_EQ(editor.count(), 4);
    EXPECT_EQ(editor.currentText(), QStringLiteral("#12abcd"));
    EXPECT_EQ(editor.color(), QColor(0x12, 0xab, 0xcd));
    EXPECT_TRUE(announced.isEmpty());
}
