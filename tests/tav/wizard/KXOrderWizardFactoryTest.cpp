/*
 * Checks which wizard comes out of an order's input source and delivery type, and how the wizard
 * behaves around its screens. The factory tests compare title, screen sequence and branch for the
 * valid combinations, and expect null with a log line for the invalid ones. The Next button test
 * builds a wizard by hand from two small screens, to look at the button in the middle of a step.
 * The last test follows the short summary through a change in the cart and from screen to screen.
 */
#include "KXWizardFixture.h"

#include "KXCartFixture.h"
#include "KXOrderItem.h"
#include "KXOrderWizardFactory.h"
#include "KXOrderWizardShortSummaryBar.h"
#include "KXOrderWizardScreen.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {
// Input source, delivery type and the net flag go into createWizard(); the title, the screen ids
// and the first screen's class are what must come out.
struct PathCase
{
    const char* name;
    int inputSource;
    int deliveryType;
    bool netOrder;
    QString title;
    QList<int> screenIds;
    QString firstScreen;
};

void PrintTo(const PathCase& path, std::ostream* os)
{
    *os << path.name;
}

const QString ONLINE_TITLE = QStringLiteral("Bestellassistent - Online Bestellen");

class OrderWizardPaths : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<PathCase>
{
};

QList<int> screenIdsOf(const KXWizard* wizard)
{
    QList<int> ids;
    // Keeps the order in which the wizard holds its screens. The cast is used unchecked, so the
    // screens must all be order wizard screens.
    for (KXWizardScreen* screen : wizard->screens())
        ids << qobject_cast<KXOrderWizardScreen*>(screen)->screenId();
    return ids;
}
}

TEST_P(OrderWizardPaths, ScreensFollowTheKindOfOrder)
{
    const PathCase& path = GetParam();
    KXOrderWizard* created = createWizard(path.inputSource, path.deliveryType, path.netOrder);

    // Null is the factory's answer to an invalid combination, and the checks below would
    // dereference it.
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->windowTitle(), path.title);
    EXPECT_EQ(screenIdsOf(created), path.screenIds);
    EXPECT_EQ(QString::fromLatin1(created->screens().first()->metaObject()->className()), path.firstScreen);
    EXPECT_TRUE(created->hasOption(KXOrderWizardFactory::ORDER_WIZARD_OPTIONS));
    // The branch follows the input source alone. The express order has its net flag off and still
    // counts as part of the net branch, as its source is 0.
    EXPECT_EQ(created->inCDPOSBranch(), path.inputSource == 1);
    EXPECT_EQ(created->inNetBranch(), path.inputSource == 0);
    // Sized to its preferred geometry: whole and centred on the screen.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(available.contains(created->geometry())) << created->width() << "x" << created->height();
    // Halving odd widths and heights can shift a centre by a pixel on each axis, which a total
    // distance of 2 allows for.
    EXPECT_LE((created->geometry().center() - available.center()).manhattanLength(), 2);
}

// The two online lists differ in id 14 alone. The express order keeps 1, 7 and 15 from them in the
// same order, and the disc order starts at 4, without the login screen 1.
INSTANTIATE_TEST_SUITE_P(Kinds, OrderWizardPaths,
                         ::testing::Values(PathCase{"OnlineMailOrder",
                                                    0,
                                                    1,
                                                    true,
                                                    ONLINE_TITLE,
                                                    {1, 2, 3, 4, 8, 13, 14, 9, 16, 7, 15, 17},
                                                    QStringLiteral("KXOrderWizardScreenLogin")},
                                           PathCase{"OnlinePointOfSaleHasNoLoyaltyScreen",
                                                    0,
                                                    0,
                                                    true,
                                                    ONLINE_TITLE,
                                                    {1, 2, 3, 4, 8, 13, 9, 16, 7, 15, 17},
                                                    QStringLiteral("KXOrderWizardScreenLogin")},
                                           PathCase{"Express",
                                                    0,
                                                    1,
                                                    false,
                                                    QStringLiteral("Turbo-Assistent"),
                                                    {1, 7, 15},
                                                    QStringLiteral("KXOrderWizardScreenLogin")},
                                           PathCase{"StoreDisc",
                                                    1,
                                                    0,
                                                    true,
                                                    QStringLiteral("Assistent für die CD-Bestellung"),
                                                    {4, 12, 7, 10},
                                                    QStringLiteral("KXOrderWizardScreenBillingAddress")}),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

namespace {
struct InvalidCase
{
    const char* name;
    int inputSource;
    int deliveryType;
    QString logLine;
};

void PrintTo(const InvalidCase& invalid, std::ostream* os)
{
    *os << invalid.name;
}

class InvalidOrderStatus : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<InvalidCase>
{
};
}

TEST_P(InvalidOrderStatus, GivesNoWizardAndSaysWhy)
{
    const InvalidCase& invalid = GetParam();

    // Nothing is created, not even a wizard without screens, so callers have to check for null.
    EXPECT_EQ(createWizard(invalid.inputSource, invalid.deliveryType), nullptr);
    EXPECT_TRUE(logLines.contains(invalid.logLine)) << logLines.join('\n').toStdString();
}

// Source 1 is valid with delivery type 0, as in StoreDisc above, but not with 1. Source 2 is
// refused with a message of its own, which tells an unknown value from a bad combination.
INSTANTIATE_TEST_SUITE_P(
    Statuses, InvalidOrderStatus,
    ::testing::Values(InvalidCase{"DiscByMail", 1, 1,
                                  QStringLiteral("invalid KXInputSource KXDeliveryType combination in KXOrderGroup")},
                      InvalidCase{"UnknownSource", 2, 1, QStringLiteral("unknown KXInputSource in KXOrderGroup")}),
    [](const ::testing::TestParamInfo<InvalidCase>& info) { return std::string(info.param.name); });

namespace {
// A screen that notes the Next button's text while it works.
class WorkingScreen : public KXOrderWizardScreen
{
public:
    WorkingScreen(KXOrderWizard* wizard, bool answer)
        : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Payment, KXOrderProcessor::PAYMENT)
        , myAnswer(answer)
    {
        // showPage() takes a widget, so even this bare screen needs one; as a child of the wizard
        // it is deleted with it.
        setWidget(new QWidget(wizard));
    }
    bool atNext() override
    {
        // Read inside the call, since the waiting text stands on the button only while atNext()
        // runs.
        textWhileWorking = wizard()->nextButton()->text();
        return myAnswer;
    }
    QString textWhileWorking;

private:
    // What atNext() returns: true lets the wizard go on, false keeps it on this screen.
    bool myAnswer;
};

class NextButtonWhileWorking : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<bool>
{
};
}

TEST_P(NextButtonWhileWorking, ReadsPleaseWaitThenItsTextAgain)
{
    auto* created =
        adopt(new KXOrderWizard(KXAPMStatus(), true, false, false, KXOrderWizardFactory::ORDER_WIZARD_OPTIONS));
    auto* working = new WorkingScreen(created, GetParam());
    created->newScreen(working, true);
    // Gives next() a screen to go to when the first one answers true.
    created->newScreen(new WorkingScreen(created, true), true);
    created->showPage(working->widget());
    // Taken once the page is shown, so that it is the text belonging to this screen.
    const QString normal = created->nextButton()->text();

    created->next();

    EXPECT_EQ(working->textWhileWorking, QStringLiteral("Bitte warten"));
    EXPECT_EQ(created->nextButton()->text(), normal);
    // With the answer false the wizard must still be on the working screen; with true it must have
    // left it. The button gets its text back in both cases.
    EXPECT_EQ(created->currentScreen() == working, !GetParam());
}

INSTANTIATE_TEST_SUITE_P(Answers, NextButtonWhileWorking, ::testing::Bool());

namespace {
class ShortSummaryBar : public WizardAgainstLoopbackServer
{
protected:
    KXCartFixture cart;
};
}

// Under the screens of the order path the short overview of the order,
// kept up to date with the cart; the login and the addresses go without.
TEST_F(ShortSummaryBar, ShowsTheOrderUnderTheScreensThatWantIt)
{
    // In the cart before the wizard is built, so the bar's very first text already has to list it.
    KXOrderItem* book = cart.add(1001);
    createWizard(0, 1);
    // The bar's own isVisible() is checked below, and a child of a hidden window would always
    // answer false.
    wizard->show();
    auto* bar = wizard->findChild<KXOrderWizardShortSummaryBar*>();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->text().contains(QStringLiteral("<tr><td>1x</td><td>Fotobuch A4</td></tr>"))) << bar->text().toStdString();
    EXPECT_TRUE(bar->text().contains(QStringLiteral("Auftragswert")));

    // Neither the wizard nor the bar is told; the bar has to notice the new amount by itself and
    // turn 1x into 3x.
    book->setAmount(3);
    EXPECT_TRUE(bar->text().contains(QStringLiteral("<tr><td>3x</td>"))) << bar->text().toStdString();

    for (const char* screen : {"KXOrderWizardScreenLogin", "KXOrderWizardScreenBillingAddress",
                               "KXOrderWizardScreenPayment", "KXOrderWizardScreenUploadToPicVaults"}) {
        wizard->showPage(screenNamed(wizard.get(), QString::fromLatin1(screen))->widget());
        // Wrapped so that the characters are compared; two plain char pointers would be compared
        // by address. Of the four screens only the payment wants the summary.
        const bool wanted = QLatin1String(screen) == QLatin1String("KXOrderWizardScreenPayment");
        // First the wizard's decision, then its effect on the bar, so that a failure shows which
        // of the two went wrong.
        EXPECT_EQ(wizard->summaryShouldBeVisible(), wanted) << screen;
        EXPECT_EQ(bar->isVisible(), wanted) << screen;
    }
}
