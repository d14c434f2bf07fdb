/*
 * Checks the scan that measures an XML document before it is parsed, and the shortening of long
 * texts for display. Each scan case gives a document, the expected verdict and whether the scan
 * reached the end; these two are separate, because a malformed document can be within bounds and
 * yet not read through. Further tests cover the byte ranges of the root's children, a stop from
 * outside, and texts cut to a limit.
 */
#include "KXShortText.h"
#include "KXXmlBoundsScan.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>

namespace {

struct ScanCase
{
    const char* name;
    QByteArray document;
    KXXmlBoundsScan::Verdict verdict;
    // Whether the scan read the document to its end as XML.
    bool complete;
};

// GoogleTest finds this overload by the type and prints the name instead of the raw bytes of the
// case.
void PrintTo(const ScanCase& c, std::ostream* os)
{
    *os << c.name;
}

KXXmlBoundsScan::Limits smallLimits()
{
    // Small enough for short documents to go just past a limit: 5 attributes or a token of 21
    // bytes is one too many.
    KXXmlBoundsScan::Limits limits;
    limits.maxAttributes = 4;
    limits.maxTokenBytes = 20;
    return limits;
}

// For a count of 2 the text is " a0='1' a1='1'"; the names differ, so the repeated-attribute check
// does not step in.
QByteArray attributes(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += " a" + QByteArray::number(i) + "='1'";
    return text;
}

class XmlBoundsScan : public ::testing::TestWithParam<ScanCase>
{
};

}

TEST_P(XmlBoundsScan, BoundsAttributesAndTokensAndLeavesTheRestToTheParser)
{
    const ScanCase& c = GetParam();
    const KXXmlBoundsScan::Result result = KXXmlBoundsScan::scan(c.document, smallLimits());
    EXPECT_EQ(result.verdict, c.verdict);
    EXPECT_EQ(result.complete, c.complete);
}

// The split text has 11 bytes before the CDATA and 11 in it, each below 20 but 22 together. The 20
// short texts add up to 200 bytes and still pass, as each element counts for itself. In the last
// two documents the 9 attributes would break the limit of 4, but the scan stops or stays inside
// the comment before counting them.
INSTANTIATE_TEST_SUITE_P(
    Documents, XmlBoundsScan,
    ::testing::Values(
        ScanCase{"WithinAllBounds",
                 "<?xml version=\"1.0\"?><!-- kurz --><a x=\"1>2\" y='z'><b" + attributes(4) + "/>text<![CDATA[<c>]]></a>",
                 KXXmlBoundsScan::WithinBounds, true},
        ScanCase{"OneAttributeTooMany", "<a><b" + attributes(5) + "/></a>", KXXmlBoundsScan::TooManyAttributes, false},
        ScanCase{"ARepeatedAttribute", "<a x='1' y='2' x='3'/>", KXXmlBoundsScan::DuplicateAttribute, false},
        ScanCase{"ALongAttributeValue", "<a x='" + QByteArray(21, 'v') + "'/>", KXXmlBoundsScan::TokenTooLong, false},
        ScanCase{"ALongName", "<" + QByteArray(21, 'n') + "/>", KXXmlBoundsScan::TokenTooLong, false},
        // Text and CDATA of one element are read as one string.
        ScanCase{"TextSplitByCdata", "<a>" + QByteArray(11, 't') + "<![CDATA[" + QByteArray(11, 'c') + "]]></a>",
                 KXXmlBoundsScan::TokenTooLong, false},
        ScanCase{"ShortTextsInManyElements", "<a>" + QByteArray("<b>0123456789</b>").repeated(20) + "</a>",
                 KXXmlBoundsScan::WithinBounds, true},
        ScanCase{"ALongComment", "<a><!--" + QByteArray(21, '-').replace('-', 'k') + "--></a>",
                 KXXmlBoundsScan::TokenTooLong, false},
        // No XML: the parser says so where the scan stopped.
        ScanCase{"AnAttributeWithoutQuotes", "<a x=1" + attributes(9) + "/>", KXXmlBoundsScan::WithinBounds, false},
        ScanCase{"AnUnendedComment", "<a><!-- " + attributes(9), KXXmlBoundsScan::WithinBounds, false}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(XmlBoundsScan, GivesTheRangesOfTheRootsChildrenOfAName)
{
    // Holds what could mislead a plain search: a '>' inside an attribute value, a scene nested in
    // a page, and one inside a comment. Only the two direct children may be reported.
    const QByteArray document = "<?xml version=\"1.0\"?>\n<product a='>'><addon/><scene n='1'><page><scene/></page>"
                                "</scene>\n<scene n='2'/><!-- <scene n='3'/> --></product>";
    const KXXmlBoundsScan::Result result =
        KXXmlBoundsScan::scan(document, KXXmlBoundsScan::Limits(), QByteArrayLiteral("scene"));
    ASSERT_TRUE(result.complete);
    ASSERT_EQ(result.rootChildren.size(), 2);
    // The end of a range is the offset just behind the closing '>', so the length is end minus
    // begin.
    const auto bytes = [&document](const KXXmlBoundsScan::Range& range) {
        return document.mid(range.begin, range.end - range.begin);
    };
    EXPECT_EQ(bytes(result.rootChildren.at(0)), QByteArray("<scene n='1'><page><scene/></page></scene>"));
    EXPECT_EQ(bytes(result.rootChildren.at(1)), QByteArray("<scene n='2'/>"));
}

TEST(XmlBoundsScan, EndsWhenToldToStop)
{
    // Set before the scan begins; even this tiny document, which breaks no limit, must report the
    // stop.
    const std::atomic<bool> stop{true};
    EXPECT_EQ(KXXmlBoundsScan::scan("<a/>", KXXmlBoundsScan::Limits(), QByteArray(), &stop).verdict,
              KXXmlBoundsScan::Stopped);
}

// Texts from outside, cut to what a label shows.
TEST(ShortText, KeepsThePathsStartAndFileNameAndBoundsLists)
{
    // The folder name has 1,048,576 letters, so the middle must go while start and file name stay.
    const QString path = QStringLiteral("/home/anna/") + QString(1 << 20, QLatin1Char('a')) + QStringLiteral("/strand.jpg");
    const QString shown = KXShortText::path(path);
    EXPECT_LE(shown.size(), KXShortText::MAX_PATH_CHARACTERS);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/anna/aaa")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("aaa/strand.jpg")));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_EQ(KXShortText::path(QStringLiteral("/kurz/a.jpg")), QStringLiteral("/kurz/a.jpg"));
    // A character of two UTF-16 units is never cut in half.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(200);
    const QString cut = KXShortText::text(emoji, 11);
    // Looks at the unit before the last one: a high surrogate there would have lost its second
    // half.
    EXPECT_FALSE(cut.at(cut.size() - 2).isHighSurrogate());
    // Three paths with a limit of 2 give two lines and a count of the remaining 3 - 2 = 1.
    EXPECT_EQ(KXShortText::pathList({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")}, 2),
              QStringLiteral("/a\n/b\n… und 1 weitere"));
}
