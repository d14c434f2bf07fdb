/*
 * Checks the controller behind the text tools. A tool works on the selected texts, keeps the
 * shared current format in KXTextFormatConfig in step with them, puts its change on the undo stack
 * and may write usage lines to the logger. Most tests create texts, select them, call a tool and
 * then compare these places with each other. Selection comes before the tool, since several tools
 * do nothing without a selected text.
 */
#include "KXEditorAreaFixture.h"

#include "KXAreaGraphicsItem.h"
#include "KXAreaText.h"
#include "KXFontSettings.h"
#include "KXLogger.h"
#include "KXPageNavigationController.h"
#include "KXSceneRenderer.h"
#include "KXSpotColor.h"
#include "KXTextFormatConfig.h"
#include "KXTextFormatController.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUndoCommand>
#include <functional>
#include <memory>

namespace {
const int GREY_ARTICLE = 9411;

// The commands of an undo step, through nested macros.
int changesOfStep(const QUndoCommand* step)
{
    // A command without children is one change, and a macro counts as the sum of its children: a
    // macro holding two plain commands gives 2.
    if (!step->childCount())
        return 1;
    int changes = 0;
    for (int i = 0; i < step->childCount(); ++i)
        changes += changesOfStep(step->child(i));
    return changes;
}

// charFormat() describes the character before the cursor, hence the + 1: position 0 asks about the
// first letter.
bool isBold(KXAreaText* area, int position)
{
    QTextCursor cursor(area->textDocument());
    cursor.setPosition(position + 1);
    return cursor.charFormat().fontWeight() == QFont::Bold;
}
}

class KXTextFormatControllerTest : public KXEditorAreaFixture
{
protected:
    // This function hides the one of the base fixture, so that one has to be called by name or its
    // preparation would be left out.
    static void SetUpTestSuite()
    {
        KXEditorAreaFixture::SetUpTestSuite();
        KXArticle grey(GREY_ARTICLE, QStringLiteral("Buch grau"), KXArticleClass(1), 1);
        grey.setProductImageFXsGray(true);
        KXArticleCatalogue::instance()->add(grey);
    }

    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        // The current format lives in a singleton and would carry over from the test before, so
        // each test begins with a default one.
        config()->setCurrentTextFormat(KXTextFormat());
    }

    // Rectangle and content are set on the area itself and not through the controller; the tests
    // count their undo steps from zero after it.
    KXAreaText* text(KXPage* page, const QRectF& rect, const QString& content = QStringLiteral("Hallo Welt"))
    {
        auto* created = qobject_cast<KXAreaText*>(page->addArea(KXAreaTypeText));
        created->setRect(rect);
        created->setText(content);
        return created;
    }

    static KXTextFormatConfig* config() { return KXTextFormatConfig::instance(); }
    KXTextFormatController* controller = KXTextFormatController::instance();
};

TEST_F(KXTextFormatControllerTest, BoldOnThreeTextsIsOneStepThatUndoesAllThree)
{
    KXAreaText* a = text(left, {0, 0, 300, 100});
    KXAreaText* b = text(left, {0, 200, 300, 100});
    KXAreaText* c = text(right, {0, 0, 300, 100});
    select({a, b, c});
    controller->toggleTextBold(true);
    EXPECT_EQ(undoSteps(), 1);
    // The texts lie on two pages. That a single undo clears the bold from all three shows that
    // they share one step.
    for (KXAreaText* area : {a, b, c})
        EXPECT_TRUE(isBold(area, 0));
    EXPECT_TRUE(config()->currentTextFormat().font().bold());
    undo();
    for (KXAreaText* area : {a, b, c})
        EXPECT_FALSE(isBold(area, 0));
}

TEST_F(KXTextFormatControllerTest, EachAlignmentKeepsTheOtherDirection)
{
    KXAreaText* a = text(left, {0, 0, 300, 100});
    select({a});
    controller->setTextAlignRight();
    controller->setTextVAlignCentered();
    // The alignment is a set of Qt::Alignment bits, 0x2 for right, 0x4 for centred and 0x80 for
    // vertically centred. A horizontal choice replaces only the horizontal bit, so 0x82 becomes
    // 0x84 below. The area's vAlignment() holds the vertical bit alone.
    EXPECT_EQ(config()->currentTextFormat().alignment(), 0x2 | 0x80);
    EXPECT_EQ(a->vAlignment(), 0x80);
    EXPECT_EQ(a->textFormat().alignment(), 0x2 | 0x80);
    controller->setTextAlignCentered();
    EXPECT_EQ(config()->currentTextFormat().alignment(), 0x4 | 0x80);
    // Each of the three calls is a step of its own.
    EXPECT_EQ(undoSteps(), 3);
}

// Tools that work only on selected texts: nothing selected, nothing changes.
struct NoTargetCase {
    const char* name;
    std::function<void(KXTextFormatController*)> apply;
};

class KXTextFormatWithoutTargetTest : public KXTextFormatControllerTest,
                                       public ::testing::WithParamInterface<NoTargetCase>
{
};

TEST_P(KXTextFormatWithoutTargetTest, ChangesNeitherAreasNorConfiguration)
{
    // The text exists but is not selected; a tool that took it anyway would show up as an undo
    // step.
    text(left, {0, 0, 300, 100});
    const KXTextFormat before = config()->currentTextFormat();
    // The signal is watched as well as the value, because setting an equal format again would
    // leave the value unchanged but could still notify the listeners.
    QSignalSpy changed(config(), &KXTextFormatConfig::currentTextFormatChanged);
    GetParam().apply(controller);
    EXPECT_EQ(config()->currentTextFormat(), before);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(undoSteps(), 0);
}

// Each case wraps one tool with a fixed argument, so a further tool that needs a selection takes
// only another line here.
INSTANTIATE_TEST_SUITE_P(
    Tools, KXTextFormatWithoutTargetTest,
    ::testing::Values(NoTargetCase{"VAlignCentered", [](KXTextFormatController* c) { c->setTextVAlignCentered(); }},
                      NoTargetCase{"VAlignBottom", [](KXTextFormatController* c) { c->setTextVAlignBottom(); }},
                      NoTargetCase{"LineHeight", [](KXTextFormatController* c) { c->setTextLineHeight(150); }},
                      NoTargetCase{"Indent", [](KXTextFormatController* c) { c->setTextIndent(KXDistance(30)); }}),
    [](const ::testing::TestParamInfo<NoTargetCase>& info) { return std::string(info.param.name); });

TEST_F(KXTextFormatControllerTest, IndentIsOneStepOfBothPaddings)
{
    KXAreaText* a = text(left, {0, 0, 300, 100});
    select({a});
    controller->setTextIndent(KXDistance(25));
    EXPECT_EQ(undoSteps(), 1);
    // The single step on the stack is a macro of two changes, one for each padding, and undoing it
    // resets both.
    EXPECT_EQ(changesOfStep(product->undoController()->stack()->command(0)), 2);
    EXPECT_EQ(a->vPadding(), 25);
    EXPECT_EQ(a->hPadding(), 25);
    EXPECT_EQ(config()->currentTextFormat().indentMargin(), KXDistance(25));
    undo();
    EXPECT_EQ(a->vPadding(), 0);
    EXPECT_EQ(a->hPadding(), 0);
}

TEST_F(KXTextFormatControllerTest, GreyProductPrintsPureRedAsGrey)
{
    // The article is switched before any colour is set, since the tools have to find a grey
    // product when they run.
    product->setArticleId(GREY_ARTICLE);
    KXAreaText* a = text(left, {0, 0, 300, 100});
    select({a});
    controller->setTextColor(QColor(255, 0, 0));
    controller->setTextBackgroundColor(QColor(255, 0, 0));
    // The configuration keeps the red that was chosen, while the area gets the grey that will be
    // printed. The value 87 is what Qt's qGray() gives for pure red: 255 * 11 / 32, rounded down.
    EXPECT_EQ(config()->currentTextFormat().foreground(), QColor(255, 0, 0));
    EXPECT_EQ(a->textFormat().foreground(), QColor(87, 87, 87));
    EXPECT_EQ(a->backgroundColor(), QColor(87, 87, 87));
    EXPECT_EQ(undoSteps(), 2);
}

// Outline colour on an area without outline: a visible colour gives it a width.
struct OutlineCase {
    const char* name;
    QColor color;
    double startWidth;
    double expectedWidth;
};

class KXTextOutlineTest : public KXTextFormatControllerTest, public ::testing::WithParamInterface<OutlineCase>
{
};

TEST_P(KXTextOutlineTest, ColourSetsTheWidthOnlyWhereNeeded)
{
    KXAreaText* a = text(left, {0, 0, 300, 100});
    KXOutlineConfig outline;
    // The starting width is set on the area directly, so the controller meets an outline that is
    // already there or has the width 0.
    outline.setWidth(KXDistance(GetParam().startWidth));
    a->setOutlineConfig(outline);
    select({a});
    controller->setTextOutlineColor(GetParam().color);
    EXPECT_EQ(a->outlineConfig().width().value(), GetParam().expectedWidth);
    EXPECT_EQ(a->outlineConfig().color(), GetParam().color);
    // The current format has to take over the outline as the area ended up with it, including a
    // width the tool added, and not just the colour.
    EXPECT_EQ(config()->currentTextFormat().outline(), a->outlineConfig());
}

// Red on width 0 raises it to 1.0 so that the colour can be seen, red on width 3 leaves the 3, and
// transparent on width 0 stays at 0. The colour itself is stored in all three cases.
INSTANTIATE_TEST_SUITE_P(Colours, KXTextOutlineTest,
                         ::testing::Values(OutlineCase{"RedWithoutOutline", Qt::red, 0, 1.0},
                                           OutlineCase{"RedKeepsWidth", Qt::red, 3, 3},
                                           OutlineCase{"TransparentWithoutOutline", Qt::transparent, 0, 0}),
                         [](const ::testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

// Usage lines of the font tools, in order.
struct LogCase {
    const char* name;
    std::function<void(KXTextFormatController*)> apply;
    // The complete output in its order; an empty list means that the tool writes no line.
    QStringList lines;
};

class KXTextFormatLogTest : public KXTextFormatControllerTest, public ::testing::WithParamInterface<LogCase>
{
};

TEST_P(KXTextFormatLogTest, WritesTheUsageLines)
{
    select({text(left, {0, 0, 300, 100})});
    QStringList lines;
    // Connected only after the text was created and selected, so that lines are collected from the
    // tool alone.
    QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, controller,
                     [&lines](const QString& line) { lines << line; });
    GetParam().apply(controller);
    // The lambda writes to a local list, while the logger and the controller outlive this test.
    // Without the disconnect a later line would be written to a list that no longer exists.
    QObject::disconnect(KXLogger::instance(), &KXLogger::newLoggedLine, controller, nullptr);
    EXPECT_EQ(lines, GetParam().lines);
}

// Family and size write a second line after the one with the value, and bold writes none. Colours
// appear as #rrggbb, so Qt::blue is logged as #0000ff.
INSTANTIATE_TEST_SUITE_P(
    Tools, KXTextFormatLogTest,
    ::testing::Values(LogCase{"Family", [](KXTextFormatController* c) { c->setTextFamily(QStringLiteral("DejaVu Serif")); },
                              {QStringLiteral("CP: family=DejaVu Serif"), QStringLiteral("A106")}},
                      LogCase{"Size", [](KXTextFormatController* c) { c->setTextSize(36); },
                              {QStringLiteral("CP: textsize=36"), QStringLiteral("A162")}},
                      LogCase{"Colour", [](KXTextFormatController* c) { c->setTextColor(QColor(255, 0, 0)); },
                              {QStringLiteral("CP: textcolor=#ff0000")}},
                      LogCase{"BoxColour", [](KXTextFormatController* c) { c->setTextBackgroundColor(Qt::blue); },
                              {QStringLiteral("CP: textboxcolor=#0000ff")}},
                      LogCase{"OutlineColour", [](KXTextFormatController* c) { c->setTextOutlineColor(Qt::green); },
                              {QStringLiteral("CP: textoutlinecolor=#00ff00")}},
                      LogCase{"OutlineWidth", [](KXTextFormatController* c) { c->setTextOutlineWidth(KXDistance(2.5)); },
                              {QStringLiteral("CP: textoutlinewidth=2.5")}},
                      LogCase{"Bold", [](KXTextFormatController* c) { c->toggleTextBold(true); }, {}}),
    [](const ::testing::TestParamInfo<LogCase>& info) { return std::string(info.param.name); });

TEST_F(KXTextFormatControllerTest, FamilyAndSizeReachAreasAndFavourites)
{
    KXAreaText* a = text(left, {0, 0, 300, 100});
    select({a});
    controller->setTextFamily(QStringLiteral("DejaVu Serif"));
    controller->setTextSize(36);
    EXPECT_EQ(a->textFormat().font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(a->textFormat().font().pointSize(), 36);
    // The chosen family has to come first among the favourites. value(0) gives an empty string for
    // an empty list, so the comparison fails without stopping the program.
    EXPECT_EQ(KXFontSettings::instance()->favoriteFonts().value(0), QStringLiteral("DejaVu Serif"));
    // One increase takes the size from 36 to 37 and is a step of its own, next to those for the
    // family and the size.
    controller->increaseTextSize();
    EXPECT_EQ(a->textFormat().font().pointSize(), 37);
    EXPECT_EQ(undoSteps(), 3);
}

// The same text is there before and after; only selecting it switches the two tools on.
TEST_F(KXTextFormatControllerTest, FontColourNeedsASelectedText)
{
    KXAreaText* a = text(left, {0, 0, 300, 100});
    EXPECT_FALSE(controller->fontColorEnabled());
    EXPECT_FALSE(controller->outlineEnabled());
    select({a});
    EXPECT_TRUE(controller->fontColorEnabled());
    EXPECT_TRUE(controller->outlineEnabled());
}

// Which inks leave a text its own colour and its outline.
struct InkCase
{
    const char* name;
    int ink;
    bool fontColour;
    bool outline;
};

class KXTextFormatControllerInkTest : public KXTextFormatControllerTest, public ::testing::WithParamInterface<InkCase>
{
};

TEST_P(KXTextFormatControllerInkTest, InkOfTheProductDecidesFontColourAndOutline)
{
    KXAreaText* a = text(left, {0, 0, 300, 100});
    a->model()->setSpotColor(KXSpotColor(GetParam().ink));
    // The ink belongs to the product, but each text decides whether it is applied. Both have to be
    // set before the ink can restrict the tools.
    a->setSpotColorApplied(true);
    select({a});
    EXPECT_EQ(controller->fontColorEnabled(), GetParam().fontColour);
    EXPECT_EQ(controller->outlineEnabled(), GetParam().outline);
    // The product still has its ink here. Taking it off this one text is enough to make both tools
    // available again.
    a->setSpotColorApplied(false);
    EXPECT_TRUE(controller->fontColorEnabled());
    EXPECT_TRUE(controller->outlineEnabled());
    a->model()->setSpotColor(KXSpotColor());
}

// No ink leaves both tools on. Gold and metallic keep the font colour but not the outline, while
// silver, white and copper switch off both.
INSTANTIATE_TEST_SUITE_P(Inks, KXTextFormatControllerInkTest,
                         ::testing::Values(InkCase{"None", 0, true, true}, InkCase{"Gold", 1, true, false},
                                           InkCase{"Silver", 2, false, false}, InkCase{"White", 4, false, false},
                                           InkCase{"Copper", 8, false, false}, InkCase{"Metallic", 16, true, false}),
                         [](const ::testing::TestParamInfo<InkCase>& info) { return std::string(info.param.name); });

TEST_F(KXTextFormatControllerTest, StoredFormatLoadsOntoSelectedTextsAsOneStep)
{
    KXAreaText* a = text(left, {0, 0, 300, 100});
    KXTextFormat format;
    QFont font = format.font();
    font.setItalic(true);
    format.setFont(font);
    // Horizontally centred and at the bottom, in the Qt::Alignment bits; the vertical part 0x40 is
    // looked up on the area below.
    format.setAlignment(0x4 | 0x40);
    controller->setCurrentTextFormat(format);
    controller->savePreferences();
    EXPECT_FALSE(controller->isUserTextFormatDefault());
    // The current format goes back to the default before the text is selected, so the italics
    // found later can only come from the stored format.
    controller->setCurrentTextFormat(KXTextFormat());
    select({a});
    EXPECT_EQ(controller->loadPreferences(), format);
    EXPECT_EQ(config()->currentTextFormat(), format);
    EXPECT_TRUE(a->textFormat().font().italic());
    EXPECT_EQ(a->vAlignment(), 0x40);
    // Loading changes both the font and the alignment in one step. Setting the current format
    // twice before added none, as no text was selected then.
    EXPECT_EQ(undoSteps(), 1);
    // The reset has to reach the stored format and the selected text alike, and it also keeps the
    // italics from staying behind as a stored preference.
    controller->resetToFactoryDefault();
    EXPECT_TRUE(controller->isUserTextFormatDefault());
    EXPECT_FALSE(a->textFormat().font().italic());
}

TEST_F(KXTextFormatControllerTest, BoldOnAMarkedWordChangesOnlyThatWord)
{
    KXAreaText* a = text(left, {0, 0, 300, 100});
    // In "Hallo Welt" the letters of "Welt" are at 6 to 9, so the selection ends behind the last
    // one. The checks below look at both ends of each word.
    a->setSelection(6, 10);
    select({a});
    controller->toggleTextBold(true);
    EXPECT_FALSE(isBold(a, 0));
    EXPECT_FALSE(isBold(a, 4));
    EXPECT_TRUE(isBold(a, 6));
    EXPECT_TRUE(isBold(a, 9));
    EXPECT_EQ(a->text(), QStringLiteral("Hallo Welt"));
}

// A size the frame cannot hold keeps words whole and marks the cut-off text
// on the canvas; undoing the size takes the mark away.
TEST_F(KXTextFormatControllerTest, TextGrownBeyondItsFrameIsMarkedOnTheCanvas)
{
    // The scene has to be the one on the canvas, since the test asks the canvas for the graphics
    // item of the text.
    editor->pageNavigationController()->gotoSceneAtIndex(0);
    KXAreaText* a = text(left, {0, 0, 1000, 400},
                         QStringLiteral("Wir freuen uns schon sehr auf den gemeinsamen Sommerurlaub an der Ostsee"));
    QCoreApplication::processEvents();
    // Looked up again for each check instead of being kept, so the test does not depend on the
    // canvas holding on to the same item while the text changes. The cast does not check anything,
    // which is why the pointer is tested before use.
    const auto item = [this, a] {
        return static_cast<KXAreaGraphicsItem*>(editor->graphicsPagesView()->graphicsItem(a));
    };
    ASSERT_TRUE(item());
    EXPECT_FALSE(item()->showsOverflowMark());
    select({a});
    controller->setTextSize(36);
    QCoreApplication::processEvents();
    ASSERT_TRUE(item());
    EXPECT_TRUE(item()->showsOverflowMark());
    QTransform toFrame;
    // The blocks and line layouts read below belong to this document, so it has to live until the
    // loop is done.
    const std::shared_ptr<QTextDocument> document(KXSceneRenderer::layoutText(a, a->rect(), &toFrame));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i)
            EXPECT_EQ(block.text().at(layout->lineAt(i).textStart() - 1), QLatin1Char(' ')) << "line " << i;
    }
    // Undo brings back the smaller size. The mark is compared only after the events have run, as
    // it was when the text grew.
    undo();
    QCoreApplication::processEvents();
    ASSERT_TRUE(item());
    EXPECT_FALSE(item()->showsOverflowMark());
}
