#include "KXAreaGraphicsItem.h"
#include "KXAreaText.h"
#include "KXAreaType.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXSceneRenderer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTransform>
#include <gtest/gtest.h>
#include <memory>

namespace {
const QString SENTENCE = QStringLiteral("Wir freuen uns schon sehr auf den gemeinsamen Sommerurlaub an der Ostsee");
const QString LONGEST_WORD = QStringLiteral("Sommerurlaub");
const qreal UNITS_PER_INCH = 254;
const QColor MARK(0xc0, 0x10, 0x10);

// The lines of a laid-out document as they show, one string each.
QStringList linesOf(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    }
    return lines;
}

// How wide a word is on the page at its true size: a point is 1/72 inch.
qreal trueWidth(const QTextDocument& document, const QString& word, int points)
{
    QFont font = document.defaultFont();
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    return QFontMetricsF(font).horizontalAdvance(word) * UNITS_PER_INCH / 96.0;
}

int countPixels(const QImage& image, const QColor& color, const QRect& region)
{
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            count += QColor(image.pixel(x, y)) == color;
    return count;
}
}

class KXTextLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = model.addScene()->addPage(2);
        page->setSize({1000, 1000});
    }

    KXAreaText* text(const QRectF& rect, const QString& content, int points)
    {
        auto* area = qobject_cast<KXAreaText*>(page->addArea(KXAreaTypeText));
        area->setRect(rect);
        area->setText(content);
        area->setTextSize(points);
        return area;
    }

    KXModel model;
    KXPage* page = nullptr;
};

struct WrapCase {
    const char* name;
    int points;
    // The frame's width in widths of the longest word at its true size.
    qreal widthInLongestWords;
    bool longestWordBroken;
};

class KXTextWrapTest : public KXTextLayoutTest, public ::testing::WithParamInterface<WrapCase>
{
};

// A frame just wide enough for the longest word keeps every word whole, at
// any screen resolution; only a word wider than the frame is broken.
TEST_P(KXTextWrapTest, BreaksLinesOnlyBetweenWordsThatFitALine)
{
    KXAreaText* area = text({0, 0, 100, 100}, SENTENCE, GetParam().points);
    const qreal width =
        GetParam().widthInLongestWords * trueWidth(*area->textDocument(), LONGEST_WORD, GetParam().points);
    QTransform toFrame;
    const std::shared_ptr<QTextDocument> document(
        KXSceneRenderer::layoutText(area, {0, 0, width, 5000}, &toFrame));
    const QStringList lines = linesOf(*document);
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QString()), SENTENCE);
    int broken = 0;
    for (int i = 0; i + 1 < lines.size(); ++i)
        broken += !lines.at(i).endsWith(QLatin1Char(' '));
    EXPECT_EQ(broken > 0, GetParam().longestWordBroken) << lines.join(QLatin1Char('|')).toStdString();
    if (!GetParam().longestWordBroken) {
        EXPECT_TRUE(lines.contains(LONGEST_WORD + QLatin1Char(' '))) << lines.join(QLatin1Char('|')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, KXTextWrapTest,
                         ::testing::Values(WrapCase{"At36PointsLongestWordFits", 36, 1.02, false},
                                           WrapCase{"At72PointsLongestWordFits", 72, 1.02, false},
                                           WrapCase{"LongestWordWiderThanTheFrame", 72, 0.7, true}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

struct OverflowCase {
    const char* name;
    QString content;
    bool overflows;
};

class KXTextOverflowTest : public KXTextLayoutTest, public ::testing::WithParamInterface<OverflowCase>
{
};

// Bottom-aligned: a text that fits sits on the lower edge; one that does not
// starts at the top, so that its beginning shows, and says so.
TEST_P(KXTextOverflowTest, TallerTextStartsAtTheTopAndIsReported)
{
    const QRectF frame(100, 100, 600, 300);
    KXAreaText* area = text(frame, GetParam().content, 48);
    area->setTextAlignment(0x40);
    QTransform toFrame;
    bool overflows = !GetParam().overflows;
    const std::shared_ptr<QTextDocument> document(KXSceneRenderer::layoutText(area, frame, &toFrame, &overflows));
    EXPECT_EQ(overflows, GetParam().overflows);
    const qreal top = toFrame.map(QPointF(0, 0)).y();
    if (GetParam().overflows) {
        EXPECT_DOUBLE_EQ(top, frame.top());
    } else {
        EXPECT_GT(top, frame.top() + 50);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, KXTextOverflowTest,
                         ::testing::Values(OverflowCase{"OneWordFits", QStringLiteral("Urlaub"), false},
                                           OverflowCase{"SentenceDoesNotFit", SENTENCE, true}),
                         [](const ::testing::TestParamInfo<OverflowCase>& info) {
                             return std::string(info.param.name);
                         });

// The canvas marks a text cut off at the lower edge; print and the preview do not.
TEST_F(KXTextLayoutTest, CutOffTextIsMarkedOnTheCanvasOnly)
{
    KXAreaText* area = text({0, 0, 1000, 200}, SENTENCE, 48);
    KXAreaGraphicsItem item(area, QRectF(0, 0, 1000, 200));
    ASSERT_TRUE(item.showsOverflowMark());
    QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.scale(0.2, 0.2);
        item.paint(&painter, nullptr, nullptr);
    }
    // Above the middle of the frame's lower edge, pixel row 40 at this scale.
    const QRect edge(85, 24, 30, 18);
    EXPECT_GT(countPixels(canvas, MARK, edge), 20);
    EXPECT_EQ(countPixels(canvas, MARK, canvas.rect()), countPixels(canvas, MARK, edge));
    const QImage print = KXSceneRenderer::renderPageIntoImage(page, {200, 200});
    EXPECT_EQ(countPixels(print, MARK, print.rect()), 0);

    item.setOutlined(false);
    EXPECT_FALSE(item.showsOverflowMark());
    area->setTextSize(12);
    item.setOutlined(true);
    EXPECT_FALSE(item.showsOverflowMark());
}

// What a text shows is kept for its HTML, and a changed HTML is looked at
// anew: emptied, filled again, and HTML with only empty paragraphs.
TEST_F(KXTextLayoutTest, WhetherATextShowsSomethingFollowsItsHtml)
{
    KXAreaText* area = text({0, 0, 1000, 200}, SENTENCE, 12);
    const QString filled = area->html();
    const struct {
        QString html;
        bool content;
    } steps[] = {
        {filled, true},
        {QString(), false},
        {filled, true},
        {QStringLiteral("<html><body><p> </p><p></p></body></html>"), false},
        {QStringLiteral("<p>Meer</p>"), true},
        {QStringLiteral("<p>&nbsp;</p>"), true},
    };
    for (const auto& step : steps) {
        area->setHtml(step.html);
        EXPECT_EQ(area->hasContent(), step.content) << qPrintable(step.html);
        EXPECT_EQ(area->hasContent(), step.content) << "asked again: " << qPrintable(step.html);
    }
}
