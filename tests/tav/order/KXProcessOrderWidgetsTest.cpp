/*
 * Checks the order-processing widgets through their public readings: the progress line, the burn
 * page with its check boxes, the picture slideshow and the judgement of payment addresses. The
 * parameterised tests share one pattern: a plain struct holds input and expected result, a PrintTo
 * names it in messages, and the instantiation lists the cases. Progress tests drive a hand-set
 * clock, so no test waits for real time. The widgets are real QWidgets and need a running
 * QApplication, whereas the payment checks call static functions and build no widget.
 */
#include "KXInfoCheckBoxStack.h"
#include "KXProcessOrderWidgetBurn.h"
#include "KXProcessOrderWidgetFormBasedPayment.h"
#include "KXProcessOrderWidgetPrepare.h"
#include "KXProcessOrderWidgetShowProgress.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A progress line whose clock the test moves.
struct ProgressLine
{
    ProgressLine()
    {
        // The lambda keeps a pointer to this object, so the struct must stay where it was built.
        // It reads the member at each call, which lets a test move time by a plain assignment.
        widget.setClock([this] { return now; });
    }
    // Declared before the widget so that it is initialised first and destroyed last; the clock can
    // then be read during the widget's whole life. Starting at zero makes a later value equal to
    // the time elapsed since the task began.
    qint64 now = 0;
    KXProcessOrderWidgetShowProgress widget;
};

struct TimeCase
{
    // The text members point at string literals, which live for the whole program, so gtest can
    // copy the case freely.
    const char* name;
    int steps;
    int step;
    qint64 elapsedMs;
    bool showRemainingTime;
    bool showSpeed;
    const char* label;
};

// gtest finds this by argument-dependent lookup, so it must sit in the namespace of its type.
// Without it a failure message would show the struct as raw bytes.
void PrintTo(const TimeCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}
}

class ProgressTimeText : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(ProgressTimeText, LabelShowsTaskAndEstimate)
{
    ProgressLine line;
    // The task starts while the clock still reads zero. Moving the clock before this call would
    // shorten the elapsed time and change every expected estimate.
    line.widget.startNewTask(QStringLiteral("Bilder übertragen"), GetParam().steps, GetParam().showRemainingTime,
                             GetParam().showSpeed);
    line.now = GetParam().elapsedMs;

    line.widget.setProgressWithTime(GetParam().step);

    // The expected texts contain umlauts, so they must be decoded as UTF-8; Latin-1 would turn
    // each umlaut into two characters.
    EXPECT_EQ(line.widget.labelText(), QString::fromUtf8(GetParam().label));
    EXPECT_EQ(line.widget.barValue(), GetParam().step);
}

// The estimate is elapsed time times steps left, divided by steps done: 2 of 3600 steps in 2 s
// leave 3598 s, or 59 min 58 s, and 9998 s give 2 h 46 min 38 s. Speed counts steps as bytes:
// 20480 in 10 s is 2048 per second, shown as 2.00 KB/s, while 5 per second rounds to 0.00. With no
// steps left a closing text replaces both figures, and switching the estimate off hides the speed
// too.
INSTANTIATE_TEST_SUITE_P(
    Tasks, ProgressTimeText,
    ::testing::Values(
        TimeCase{"HalfwayWithSpeed", 100, 50, 10000, true, true,
                 "Bilder übertragen (0.00 KB/s, Geschätzte Dauer: 10 Sek.)"},
        TimeCase{"KilobytesPerSecond", 40960, 20480, 10000, true, true,
                 "Bilder übertragen (2.00 KB/s, Geschätzte Dauer: 10 Sek.)"},
        TimeCase{"MinutesWithoutSpeed", 3600, 2, 2000, true, false, "Bilder übertragen (Geschätzte Dauer: 59 Min. 58 Sek.)"},
        TimeCase{"Hours", 10000, 2, 2000, true, false, "Bilder übertragen (Geschätzte Dauer: 2 Std. 46 Min. 38 Sek.)"},
        TimeCase{"AllDone", 100, 100, 10000, true, true, "Bilder übertragen (Abschließende Aktionen)"},
        TimeCase{"NoEstimateWanted", 100, 50, 10000, false, true, "Bilder übertragen"}),
    [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST(ProgressRefresh, WithinASecondOnlyTheLastStepIsDrawn)
{
    ProgressLine line;
    line.widget.startNewTask(QStringLiteral("Produkte vorbereiten"), 100, true, false);
    line.now = 2000;
    line.widget.setProgressWithTime(10);

    // Only 500 ms after the last drawing, so the next step must be counted but not shown.
    line.now = 2500;
    line.widget.indicateProgress(20);
    EXPECT_EQ(line.widget.barValue(), 10);

    // indicateProgress adds to the position: 10 + 20 + 70 = 100. The clock has not moved, so the
    // bar changes only because the task is now complete. A result of 80 would mean that the
    // undrawn 20 had been lost.
    line.widget.indicateProgress(70);
    EXPECT_EQ(line.widget.barValue(), 100);
}

namespace {
struct BurnCase
{
    const char* name;
    uint flag;
    const char* beginLabel;
    // A maximum of 0 makes a Qt progress bar show a busy animation instead of a share; 100 stands
    // for actions that report their progress.
    int beginMaximum;
    const char* endLabel;
};

void PrintTo(const BurnCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}
}

class ProgressBurnAction : public ::testing::TestWithParam<BurnCase>
{
};

TEST_P(ProgressBurnAction, BeginStartsTheTaskAndEndLeavesABusyBar)
{
    ProgressLine line;
    // A preceding task with maximum 10 leaves a state that no case expects, so an action that
    // failed to reset the bar would be noticed.
    line.widget.startNewTask(QStringLiteral("vorher"), 10, true, false);

    line.widget.beginCDBurnAction(GetParam().flag);
    EXPECT_EQ(line.widget.labelText(), QString::fromUtf8(GetParam().beginLabel));
    EXPECT_EQ(line.widget.barMaximum(), GetParam().beginMaximum);

    line.widget.endCDBurnAction(GetParam().flag);
    EXPECT_EQ(line.widget.labelText(), QString::fromUtf8(GetParam().endLabel));
    EXPECT_EQ(line.widget.barMaximum(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ProgressBurnAction,
    ::testing::Values(BurnCase{"Image", 2, "", 0, ""},
                      BurnCase{"Burn", 16, "CD Brennen", 100, "CD-Brennen beendet."},
                      BurnCase{"CloseSession", 32, "Session schließen", 0, "Session geschlossen."},
                      BurnCase{"Verify", 64, "CD Überprüfen", 100, "CD-Überprüfen beendet."},
                      BurnCase{"Finalise", 128, "Finalisieren", 0, "Finalisieren beendet."}),
    [](const ::testing::TestParamInfo<BurnCase>& info) { return std::string(info.param.name); });

namespace {
struct GridCase
{
    int images;
    int rows;
    int columns;
};

void PrintTo(const GridCase& testCase, std::ostream* os)
{
    *os << testCase.images << " images";
}

int picturesShown(const KXProcessOrderWidgetPrepare& slideshow)
{
    int shown = 0;
    // A label without a picture returns a null pixmap, so only filled cells of the grid are
    // counted.
    for (QLabel* label : slideshow.pictureLabels()) {
        shown += label->pixmap(Qt::ReturnByValue).isNull() ? 0 : 1;
    }
    return shown;
}

QImage opaqueImage()
{
    QImage image(40, 30, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels. Filling it gives every pixel full alpha, which the
    // tests for visible pixels depend on.
    image.fill(Qt::darkCyan);
    return image;
}
}

class SlideshowGrid : public ::testing::TestWithParam<GridCase>
{
};

TEST_P(SlideshowGrid, ExpectedImagesGiveTheGrid)
{
    KXProcessOrderWidgetPrepare slideshow;

    // No event loop runs between this call and the checks, so labels merely scheduled with
    // deleteLater would still be found as children and spoil the count.
    slideshow.setTotalImageCount(GetParam().images);

    EXPECT_EQ(slideshow.rowCount(), GetParam().rows);
    EXPECT_EQ(slideshow.columnCount(), GetParam().columns);
    // The labels of the first grid are gone.
    EXPECT_EQ(slideshow.findChildren<QLabel*>(QStringLiteral("picture")).size(), GetParam().rows * GetParam().columns);
    EXPECT_EQ(slideshow.pictureLabels().size(), GetParam().rows * GetParam().columns);
}

// The grid need not hold every image: 5 images get 2 x 2 cells, and 19 get 4 x 4. The pairs 5 and
// 6, and 19 and 20, sit on either side of a change of size. From 24 images on the grid stays at 4
// x 6, as the case of 100 shows.
INSTANTIATE_TEST_SUITE_P(Counts, SlideshowGrid,
                         ::testing::Values(GridCase{1, 1, 1}, GridCase{5, 2, 2}, GridCase{6, 2, 3}, GridCase{19, 4, 4},
                                           GridCase{20, 4, 5}, GridCase{24, 4, 6}, GridCase{100, 4, 6}),
                         [](const ::testing::TestParamInfo<GridCase>& info) {
                             return std::to_string(info.param.images);
                         });

namespace {
struct FileCase
{
    const char* fileName;
    bool shown;
};

void PrintTo(const FileCase& testCase, std::ostream* os)
{
    *os << testCase.fileName;
}
}

class SlideshowFile : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(SlideshowFile, OnlyPicturesOfProductsAreLoaded)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(GetParam().fileName));
    // Every file holds a readable picture, whatever its name says.
    ASSERT_TRUE(opaqueImage().save(path, "PNG"));
    // Declared after the folder, so the widget is destroyed before the temporary directory and its
    // file are removed.
    KXProcessOrderWidgetPrepare slideshow;

    slideshow.showImage(path);

    EXPECT_EQ(picturesShown(slideshow), GetParam().shown ? 1 : 0);
}

// The last name is the counter-check: it proves that a picture saved this way does load, so the
// zeros above it come from the names. Upper and lower case spellings of the PDF ending are both
// refused.
INSTANTIATE_TEST_SUITE_P(Names, SlideshowFile,
                         ::testing::Values(FileCase{"x.PDF", false}, FileCase{"page.pdf", false},
                                           FileCase{"cover_i_s.png", false}, FileCase{"I_A_1.png", false},
                                           FileCase{"cev07.png", false}, FileCase{"photo.png", true}),
                         [](const ::testing::TestParamInfo<FileCase>& info) {
                             std::string name = info.param.fileName;
                             // gtest allows only letters, digits and underscores in a case name,
                             // and names must be unique, so "x.PDF" becomes "x_PDF". The cast
                             // matters because isalnum is undefined for negative char values.
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(Slideshow, ImagesWithoutVisiblePixelsAreDropped)
{
    KXProcessOrderWidgetPrepare slideshow;
    QImage transparent(40, 30, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    // Same visible pixels as the accepted picture, but in an 8-bit format without alpha; the check
    // below expects it to be left out as well.
    QImage opaqueButEightBit = opaqueImage().convertToFormat(QImage::Format_Grayscale8);

    slideshow.showImage(transparent);
    slideshow.showImage(opaqueButEightBit);
    EXPECT_EQ(picturesShown(slideshow), 0);

    slideshow.showImage(opaqueImage());
    // The same picture again takes a second label, so equal images are not merged. This relies on
    // the initial grid having at least two cells, since no image count was set.
    slideshow.showImage(opaqueImage());
    EXPECT_EQ(picturesShown(slideshow), 2);
}

namespace {
const char* const HOST = "https://h.example";
// Lies below the success host, so a page there matches both addresses and the order of the checks
// decides the outcome.
const char* const FAILURE = "https://h.example/pay/failure";
const char* const BY_QUERY_SUCCESS = "https://h.example/pay?result=ok";
const char* const BY_QUERY_FAILURE = "https://h.example/pay?result=failed";

struct PaymentCase
{
    const char* name;
    const char* success;
    const char* failure;
    const char* page;
    KXProcessOrderWidgetFormBasedPayment::Outcome outcome;
};

void PrintTo(const PaymentCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}
}

class PaymentPage : public ::testing::TestWithParam<PaymentCase>
{
};

// A failed or cancelled payment never counts as paid: a page that begins
// with the failure address is a failure, whatever follows; a success needs
// the success address's scheme, host and port and a path at or below it.
TEST_P(PaymentPage, ReachedAddressDecidesTheOutcome)
{
    const PaymentCase& c = GetParam();
    EXPECT_EQ(KXProcessOrderWidgetFormBasedPayment::outcomeOf(QUrl(QString::fromLatin1(c.page)),
                                                              QString::fromLatin1(c.success),
                                                              QString::fromLatin1(c.failure)),
              c.outcome);
}

using Outcome = KXProcessOrderWidgetFormBasedPayment::Outcome;
// When the success address carries a query, the path must be equal and the query must contain its
// items: "result=ok&order=7" succeeds, while "order=7" alone or the path "/pay/x" gives None.
// Failure is compared as the beginning of the address, so "/pay/cancel" also covers
// "/pay/cancel.jsp", and host capitals make no difference.
INSTANTIATE_TEST_SUITE_P(
    Addresses, PaymentPage,
    ::testing::Values(
        PaymentCase{"SuccessHost", HOST, FAILURE, "https://h.example", Outcome::Success},
        PaymentCase{"BelowSuccess", HOST, FAILURE, "https://h.example/ok?auth=1", Outcome::Success},
        PaymentCase{"FailureWinsOverSuccess", HOST, FAILURE, "https://h.example/pay/failure?order=1", Outcome::Failure},
        PaymentCase{"LongerHost", HOST, FAILURE, "https://h.example.evil/ok", Outcome::None},
        PaymentCase{"OtherScheme", HOST, FAILURE, "http://h.example/ok", Outcome::None},
        PaymentCase{"OtherPort", HOST, FAILURE, "https://h.example:8443/ok", Outcome::None},
        // Beginning with the failure address is enough, also below a bare-host success.
        PaymentCase{"FailureAddressGoesOn", HOST, FAILURE, "https://h.example/pay/failureX", Outcome::Failure},
        PaymentCase{"CancelPageBelowTheFailure", HOST, FAILURE, "https://h.example/pay/failure/cancel.jsp",
                    Outcome::Failure},
        PaymentCase{"CancelPageBesideItsAddress", HOST, "https://h.example/pay/cancel",
                    "https://h.example/pay/cancel.jsp", Outcome::Failure},
        PaymentCase{"FailureOnAnotherHost", "https://shop.example/done", "https://psp.example/cancel",
                    "https://psp.example/cancel.jsp?id=4", Outcome::Failure},
        PaymentCase{"FailureWrittenInCapitals", HOST, "https://H.EXAMPLE/pay/failure",
                    "https://h.example/pay/failure?order=1", Outcome::Failure},
        PaymentCase{"FailureWithoutSuccess", "", FAILURE, "https://h.example/pay/failure", Outcome::Failure},
        // A success is taken by its path only, never by a text prefix.
        PaymentCase{"SuccessPathOnlyBeginsAlike", "https://h.example/pay/ok", FAILURE, "https://h.example/pay/okay",
                    Outcome::None},
        PaymentCase{"BelowTheSuccessPath", "https://h.example/pay/ok", FAILURE, "https://h.example/pay/ok/thanks",
                    Outcome::Success},
        PaymentCase{"NoAddressesAtAll", "", "", "https://h.example/pay/ok", Outcome::None},
        // A shop whose success and failure addresses differ only in their query.
        PaymentCase{"QuerySuccess", BY_QUERY_SUCCESS, BY_QUERY_FAILURE, "https://h.example/pay?result=ok",
                    Outcome::Success},
        PaymentCase{"QuerySuccessWithMore", BY_QUERY_SUCCESS, BY_QUERY_FAILURE,
                    "https://h.example/pay?result=ok&order=7", Outcome::Success},
        PaymentCase{"QueryFailure", BY_QUERY_SUCCESS, BY_QUERY_FAILURE, "https://h.example/pay?result=failed&order=7",
                    Outcome::Failure},
        PaymentCase{"QueryTheFormItself", BY_QUERY_SUCCESS, BY_QUERY_FAILURE, "https://h.example/pay?order=7",
                    Outcome::None},
        PaymentCase{"QueryNone", BY_QUERY_SUCCESS, BY_QUERY_FAILURE, "https://h.example/pay", Outcome::None},
        PaymentCase{"QueryOtherPath", BY_QUERY_SUCCESS, BY_QUERY_FAILURE, "https://h.example/pay/x?result=ok",
                    Outcome::None}),
    [](const ::testing::TestParamInfo<PaymentCase>& info) { return std::string(info.param.name); });

TEST(PaymentPageAddress, PathMustContinueAfterASlash)
{
    EXPECT_TRUE(KXProcessOrderWidgetFormBasedPayment::reaches(QUrl(QStringLiteral("https://h.example/pay/ok/x")),
                                                              QStringLiteral("https://h.example/pay/ok")));
    EXPECT_FALSE(KXProcessOrderWidgetFormBasedPayment::reaches(QUrl(QStringLiteral("https://h.example/pay/okay")),
                                                               QStringLiteral("https://h.example/pay/ok")));
    // An empty address must match no page; otherwise a shop without a configured address would get
    // an outcome for any page.
    EXPECT_FALSE(KXProcessOrderWidgetFormBasedPayment::reaches(QUrl(QStringLiteral("https://h.example/pay/ok")),
                                                               QString()));
}

TEST(BurnPage, BoxesFollowTheActions)
{
    KXProcessOrderWidgetBurn page;
    // Each set bit yields one box: 2, 16 and 64 give three. Bit 32 is left out on purpose, for the
    // action without a box below.
    page.configureBoxStack(2 | 16 | 64);

    page.beginAction(2);
    page.endAction(2);
    page.beginAction(16);
    // This action has no box, so starting it must neither create one nor alter the others. Box 16
    // stays partially checked because its action was begun but not ended.
    page.beginAction(32);

    KXInfoCheckBoxStack* stack = page.boxStack();
    EXPECT_EQ(page.findChildren<QCheckBox*>().size(), 3);
    EXPECT_EQ(stack->box(2)->checkState(), Qt::Checked);
    EXPECT_EQ(stack->box(16)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(stack->box(64)->checkState(), Qt::Unchecked);
    EXPECT_EQ(stack->box(32), nullptr);

    // Configuring again replaces the boxes instead of adding to them. The old ones must be gone at
    // once, as no event loop runs before the count.
    page.configureBoxStack(128);
    EXPECT_EQ(page.findChildren<QCheckBox*>().size(), 1);
}
