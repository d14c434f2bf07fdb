/*
 * Tests the text that KXOrderTxtBuilder makes of customer, cart and payment, partly against
 * complete expected files. SetUp puts the global singletons and the default locale into a known
 * state, a test fills customer or cart and calls buildAll, and TearDown resets them, since they
 * outlive a test. Two things vary between runs or builds and are evened out: withFixedTime masks
 * the clock in the built text, and golden fills the version into the expected one. Payment types
 * and character clean-up run from tables without the shared fixture; the last test goes through a
 * photo print job instead.
 */
#include "KXCartFixture.h"
#include "KXCustomer.h"
#include "KXEditorSettings.h"
#include "KXErrorHistory.h"
#include "KXImageDiskHandling.h"
#include "KXInstallationSettings.h"
#include "KXItemFoto.h"
#include "KXKeyAccount.h"
#include "KXOptimizeJobFotos.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderTxtBuilder.h"
#include "KXVersionConfig.h"

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
// The order time is the clock's; the texts compare a fixed one in its place.
const QString BUILT_AT = QStringLiteral("DATETIME=20260102030405\n");

// The [MAIN] section of every golden text below; golden() puts it first.
const char* const MAIN_SECTION = R"([MAIN]
OTXTVERSION=4.0.61
CHARACTERSET=2
CUSTOMERID=ZQ
SOFTWAREID=%SOFTWAREID%
LANGUAGE=de
ORDERID=
DATETIME=20260102030405
IP=
SOFTWARESOURCE=web
DISTRIBUTIONCHANNEL=shop
AFFILIATEID=aff-7
SOFTWARENAME=TAV Fotoprodukte
INSTALLDATE=2025-03-01
LASTUPDATE=2026-11-30
MASTERKEYACCID=10422
KEYACCOUNTID=10422
ORDERARTGRPID=0

)";

// Every customer field filled.
const char* const FULL_CUSTOMER_FILE = R"([CUSTOMER]
(CUSTOMERA)
DELIVERY=10
TITLE=Dr.
SALUTATION=Frau
NAME=von Berg
FIRSTNAME=Anna
PHONE=0711 123
FAX=0711 124
EMAIL=anna@example.org
STREET=Hauptstraße 5 Hinterhaus
ZIP=70173
CITYPART=Mitte
CITY=Stuttgart
AREA=Region
STATEPROVINCE=BW
COUNTRY=Deutschland
ISOCOUNTRY=DE
COMPANYNAME=Berg GmbH
ADDRLAYOUTID=64
COMPANYTAXNO=DE123
PRIVATETAXNO=P456
TAXOFFICE=FA Stuttgart
COMPANYREGISTERNO=HRB 1

[PAYMENT]
METHOD=0
STATUS=00

[PRODUCT]
[CUSTSHIP]
METHOD=3
TRANSFERDESCRIPTION=Versandkosten

)";

// Only the fields that always have a line; no name prefix, no address addition.
const char* const SHORT_CUSTOMER_FILE = R"([CUSTOMER]
(CUSTOMERA)
DELIVERY=10
NAME=Meyer
FIRSTNAME=Jan
STREET=Ring 7
ZIP=10115
CITY=Berlin
COUNTRY=Deutschland
ISOCOUNTRY=DE
COMPANYNAME=
ADDRLAYOUTID=0

[PAYMENT]
METHOD=0
STATUS=00

[PRODUCT]
[CUSTSHIP]
METHOD=0
TRANSFERDESCRIPTION=Versandkosten

)";

// Replaces the whole customer: clear comes first, so a field not listed does not keep what an
// earlier test left in the singleton.
void setCustomer(const QList<QPair<int, QString>>& fields)
{
    KXCustomer* customer = KXCustomer::instance();
    customer->clear();
    for (const auto& field : fields)
        customer->set(KXCustomerFieldType(field.first), field.second);
}

void setFullCustomer()
{
    // Several fields share a line of FULL_CUSTOMER_FILE: 33 and 34 become NAME=von Berg, and 37,
    // 38 and 39 become STREET=Hauptstraße 5 Hinterhaus.
    setCustomer({{31, "Dr."},        {30, "Frau"},        {33, "von"},        {34, "Berg"},
                 {32, "Anna"},       {47, "0711 123"},    {49, "0711 124"},   {1, "anna@example.org"},
                 {37, "Hauptstraße"}, {38, "5"},          {39, "Hinterhaus"}, {44, "70173"},
                 {46, "Mitte"},      {45, "Stuttgart"},   {42, "Region"},     {43, "BW"},
                 {40, "Deutschland"}, {41, "DE"},         {36, "Berg GmbH"},  {52, "DE123"},
                 {53, "P456"},       {55, "FA Stuttgart"}, {54, "HRB 1"}});
    // Gives the line ADDRLAYOUTID=64; the short customer sets no layout and expects 0.
    KXCustomer::instance()->setLayoutType(KXAddressLayoutType(64), KXCustomer::instance()->billingAddressId());
}

void setShortCustomer()
{
    // Fields 33 and 39 are set but empty: the expected lines NAME=Meyer and STREET=Ring 7 show
    // that they must leave no stray blank.
    setCustomer({{33, ""}, {34, "Meyer"}, {32, "Jan"}, {37, "Ring"}, {38, "7"}, {39, ""},
                 {44, "10115"}, {45, "Berlin"}, {40, "Deutschland"}, {41, "DE"}});
}

KXAPMStatus statusPaidBy(int paymentType)
{
    KXAPMStatus status;
    status.setPaymentMethod(paymentType);
    return status;
}
}

class OrderTxt : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default locale is process-wide, so the present one is kept here for TearDown.
        myLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        KXKeyAccount* account = KXKeyAccount::instance();
        myKeyAccount = account->keyAccountId();
        myClientId = account->clientID();
        myAffiliateId = account->affiliateID();
        // set takes three values at once; the two of the store are passed back as they are, so
        // that just the key account changes.
        account->set(QStringLiteral("10422"), account->storeId(), account->storeReviewUrl());
        account->setOrderIdentity(KXClientId(QStringLiteral("TAV")), QStringLiteral("aff-7"));
        // The times of day do not show in the expected text: the dates appear there as 2025-03-01
        // and 2026-11-30.
        setInstallation(QStringLiteral("web"), QStringLiteral("shop"), QDateTime(QDate(2025, 3, 1), QTime(10, 0)),
                        QDateTime(QDate(2026, 11, 30), QTime(23, 59)));
        KXCustomer::instance()->clear();
    }

    void TearDown() override
    {
        QLocale::setDefault(myLocale);
        KXKeyAccount* account = KXKeyAccount::instance();
        account->set(myKeyAccount, account->storeId(), account->storeReviewUrl());
        account->setOrderIdentity(myClientId, myAffiliateId);
        // SetUp does not save these settings, so they go to fixed values, with an invalid date for
        // the last update.
        setInstallation(QStringLiteral("local"), QStringLiteral("default"), QDateTime::currentDateTime(), QDateTime());
        KXCustomer::instance()->clear();
    }

    static void setInstallation(const QString& source, const QString& channel, const QDateTime& installed,
                                const QDateTime& updated)
    {
        KXInstallationSettings* installation = KXInstallationSettings::instance();
        installation->writeEntry(QStringLiteral("softwareSource"), source);
        installation->writeEntry(QStringLiteral("distributionChannel"), channel);
        installation->writeEntry(QStringLiteral("dateOfInstallation"), installed);
        installation->writeEntry(QStringLiteral("dateOfLastUpdate"), updated);
        // Comes after the four entries so that the loaded settings include them.
        installation->loadSettings();
    }

    // The text with its one order-time line replaced by BUILT_AT.
    static QString withFixedTime(const QString& text)
    {
        // Multiline lets ^ match at the start of a line inside the text. The pattern needs exactly
        // 14 digits, so a missing or malformed time stays unreplaced and the comparison with the
        // golden text fails as well.
        const QRegularExpression time(QStringLiteral("^DATETIME=\\d{14}\n"), QRegularExpression::MultilineOption);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        EXPECT_EQ(text.count(time), 1) << text.toStdString();
        QString fixed = text;
        return fixed.replace(time, BUILT_AT);
    }

    // The whole file: the shared [MAIN] section, then the given sections.
    static QString golden(const char* sections)
    {
        // Version and build date are read at run time, so the golden text holds for other builds
        // too. Both go into one arg call, where a percent sign in the first cannot be taken for
        // the second placeholder.
        return QString::fromUtf8(MAIN_SECTION).append(QString::fromUtf8(sections)).replace(QStringLiteral("%SOFTWAREID%"),
                                               QStringLiteral("TAV.%1-%2").arg(KXVersionConfig::versionFormated(),
                                                                               KXVersionConfig::buildDateFormated()));
    }

    // The text after the shipping-cost section.
    static QString afterTransfer(const QString& text)
    {
        // Needs the transfer line to be in the text. The rest starts right after its newline, so
        // an empty cart leaves a single empty line.
        const QString transfer = QStringLiteral("TRANSFERDESCRIPTION=Versandkosten\n");
        return text.mid(text.indexOf(transfer) + transfer.size());
    }

    KXCartFixture fixture;
    KXOrderTxtBuilder builder;

private:
    QLocale myLocale;
    QString myKeyAccount;
    KXClientId myClientId;
    QString myAffiliateId;
};

// Payment type 0 gives METHOD=3 under [CUSTSHIP], while [PAYMENT] has METHOD=0. With nothing in
// the cart the file ends with the empty line after the shipping section.
TEST_F(OrderTxt, AnEmptyCartWithAFullCustomerPaidAtTheCashDesk)
{
    setFullCustomer();
    EXPECT_EQ(withFixedTime(builder.buildAll(statusPaidBy(0))), golden(FULL_CUSTOMER_FILE));
}

// COMPANYNAME= stands although the field was not set, whereas TITLE and PHONE have no line at all.
// Payment type 5 gives the shipping METHOD 0.
TEST_F(OrderTxt, ACustomerWithoutOptionalFieldsHasOnlyTheLinesThatAlwaysStand)
{
    setShortCustomer();
    EXPECT_EQ(withFixedTime(builder.buildAll(statusPaidBy(5))), golden(SHORT_CUSTOMER_FILE));
}

// A payment type and the shipping METHOD expected for it.
struct OrderTxtTransferCase
{
    int paymentType;
    int method;
};

// GoogleTest calls this for its messages; without it the struct would show as raw bytes.
void PrintTo(const OrderTxtTransferCase& c, std::ostream* os)
{
    *os << "payment type " << c.paymentType;
}

class OrderTxtTransfer : public ::testing::TestWithParam<OrderTxtTransferCase>
{
};

// Asks for the section directly, so neither cart nor customer has to be set up.
TEST_P(OrderTxtTransfer, OnlyTheCashDeskPaymentShipsWithMethodThree)
{
    KXOrderTxtBuilder builder;
    EXPECT_EQ(builder.buildTransferArticle(KXPaymentMethod(GetParam().paymentType)),
              QStringLiteral("[PRODUCT]\n[CUSTSHIP]\nMETHOD=%1\nTRANSFERDESCRIPTION=Versandkosten\n")
                  .arg(GetParam().method));
}

INSTANTIATE_TEST_SUITE_P(PaymentTypes, OrderTxtTransfer,
                         ::testing::Values(OrderTxtTransferCase{0, 3}, OrderTxtTransferCase{-1, 0},
                                           OrderTxtTransferCase{2, 0}));

// The cart holds two positions, but the one with amount 0 leaves no block. The lines given to
// addImageStuff come directly after the shipping section, then the project block with its quantity
// of 2.
TEST_F(OrderTxt, ProjectBlocksFollowThePhotoPrintLines)
{
    KXOrderItem* book = fixture.add(1001, 2);
    book->setEnableOptimization(false);
    // FORM=x is given second but expected first, so the job lines are not simply copied in the
    // order they have here. The cast relies on the fixture's items being KXTestOrderableItem.
    static_cast<KXTestOrderableItem*>(book->orderedItem())->jobLines = QStringList{"ALREARID2=b", "FORM=x"};
    fixture.add(1001, 1)->setAmount(0);
    builder.addImageStuff({QStringLiteral("ARTICLEID=5001"), QStringLiteral("QTY=1"), QString()});
    const QString text = builder.buildAll(statusPaidBy(0));
    EXPECT_TRUE(text.contains(QStringLiteral("\nORDERARTGRPID=1\n")));
    EXPECT_EQ(afterTransfer(text), QStringLiteral("ARTICLEID=5001\nQTY=1\n"
                                                  "\nARTICLEID=1001\nARTICLE=1001\nBRAND=0\nQTY=2\nOPTIMIZE=0\n"
                                                  "FORM=x\nALREARID2=b\n"
                                                  "\n"));
}

// Two positions are in the cart, yet one ARTICLEID= is expected after the shipping section, that
// of the project. Lines of prints come in through addImageStuff, which is not called here.
TEST_F(OrderTxt, APhotoPrintPositionWritesNoProductBlock)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.jpg"));
    ASSERT_TRUE(QImage(40, 30, QImage::Format_RGB32).save(path));
    KXItemFoto print{KXFoto(path)};
    fixture.cart()->addItem(&print, KXCartFixture::article(5001), 2);
    fixture.add(1001, 1);
    const QString text = builder.buildAll(statusPaidBy(0));
    EXPECT_TRUE(text.contains(QStringLiteral("\nORDERARTGRPID=0\n")));
    EXPECT_EQ(afterTransfer(text).count(QStringLiteral("ARTICLEID=")), 1);
    EXPECT_TRUE(afterTransfer(text).startsWith(QStringLiteral("\nARTICLEID=1001\n")));
}

// A newline or carriage return inside a value turns into a blank, while \x01 vanishes:
// "A\nQTY=999" becomes "A QTY=999", and "Ber\x01lin\r" becomes "Berlin " with a blank at its end.
TEST_F(OrderTxt, ControlCharactersInValuesNeverBreakALine)
{
    setShortCustomer();
    KXCustomer::instance()->set(KXCustomerFieldType(32), QStringLiteral("A\nQTY=999"));
    KXCustomer::instance()->set(KXCustomerFieldType(45), QStringLiteral("Ber\x01lin\r"));
    const QStringList lines = builder.buildAll(statusPaidBy(0)).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("FIRSTNAME=A QTY=999")));
    EXPECT_TRUE(lines.contains(QStringLiteral("CITY=Berlin ")));
    // The cart is empty, so a line starting with QTY= could come only from the broken first name.
    EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^QTY="))).isEmpty());
}

struct OrderTxtCleanUpCase
{
    const char* text;
    const char* cleaned;
};

// Percent-encoding makes control characters readable in the test output: a tab shows as %09.
void PrintTo(const OrderTxtCleanUpCase& c, std::ostream* os)
{
    *os << '"' << QString::fromLatin1(c.cleaned).toUtf8().toPercentEncoding().constData() << '"';
}

class OrderTxtCleanUp : public ::testing::TestWithParam<OrderTxtCleanUpCase>
{
};

// Unlike the customer values above, where a newline becomes a blank, text cleaned by
// removeSpecialChars keeps tab, newline, form feed and carriage return as they are; the other
// control characters in the table are dropped.
TEST_P(OrderTxtCleanUp, TheCleanUpKeepsTheLineAndPageBreaks)
{
    EXPECT_EQ(KXOrderTxtBuilder::removeSpecialChars(QString::fromLatin1(GetParam().text)),
              QString::fromLatin1(GetParam().cleaned));
}

// Some literals are split before the b because it is a hex digit and would otherwise be read as
// part of the \x escape. The last case shows that placeholders such as %1 pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, OrderTxtCleanUp,
                         ::testing::Values(OrderTxtCleanUpCase{"a\x01\x02\x08" "b", "ab"},
                                           OrderTxtCleanUpCase{"a\tb\nc\fd\re", "a\tb\nc\fd\re"},
                                           OrderTxtCleanUpCase{"a\x0b\x1f" "b", "ab"},
                                           OrderTxtCleanUpCase{"%1=%2", "%1=%2"}));

// Takes a print from photo file to order lines. prepareHeavyStuff has to come before toOrderTxt,
// as it produces the file that the FILE line names. The closing empty string in the expected list
// is the empty line after the print.
TEST_F(OrderTxt, APhotoPrintJobWritesEachPrintBetweenItsArticleAndAnEmptyLine)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Sommer.jpg"));
    ASSERT_TRUE(QImage(40, 30, QImage::Format_RGB32).save(path));
    // Without a capture time in the photo its file's time counts as taken.
    QFile file(path);
    // ReadWrite opens the image without truncating it; WriteOnly alone would empty it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // This date is expected at the end of BACKPRINT, as 03.08.24 after the file name without its
    // suffix.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 8, 3), QTime(12, 0)), QFileDevice::FileModificationTime));
    file.close();
    KXItemFoto print{KXFoto(path)};
    KXOrderItem* position = fixture.cart()->addItem(&print, KXCartFixture::article(5001), 2);
    // Gives OPTIMIZE=0; REDEYEREDUCTION is still expected to be 1, so it does not depend on this
    // switch.
    position->setEnableOptimization(false);
    KXEditorSettings::instance()->setLabRedEyeReduction(true);
    KXOptimizeJobFotos job(KXAPMStatus(), KXArticleId{position->article().articleId()});
    job.addFotoItem(position);
    // The print is produced into the preparation folder as "I.JPG".
    QTemporaryDir preparation;
    KXImageDiskHandling::instance()->useTempDir(preparation.path());
    KXErrorHistory history;
    ASSERT_TRUE(job.prepareHeavyStuff(&history));
    EXPECT_EQ(job.toOrderTxt(nullptr, nullptr, nullptr),
              (QStringList{"ARTICLEID=5001", "ARTICLE=5001", "QTY=2", "OPTIMIZE=0", "REDEYEREDUCTION=1",
                           "FILE=I.JPG", "ORGFILE=Sommer.jpg", "BACKPRINT=Sommer 03.08.24", "PAPERTYPE=GLOSSY", ""}));
    // The singleton would otherwise go on using a folder that is deleted when the test ends.
    KXImageDiskHandling::instance()->resetTempDir();
}
