/*
 * Checks with tables of cases which parameters a help address carries and which links ask for the
 * price list. The retriever takes no account, mode or book as an argument, so the tests set those
 * on the shared controllers first and then look at the map it returns. The link test goes through
 * the online help controller and counts its signal. What is changed on shared objects is put back
 * afterwards, since the next case meets the same instances.
 */
#include "KXApplicationController.h"
#include "KXGenericKeyAccountController.h"
#include "KXKeyAccount.h"
#include "KXModel.h"
#include "KXOnlineHelpConfigRetrieverTAV.h"
#include "KXOnlineHelpController.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXPlainModeFactory.h"
#include "KXPriceListDialogController.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {
struct KeyAccountCase
{
    bool generic;
    // An empty text means that no entry is written, which leaves the account unconfigured.
    const char* configuredTo;
    bool withKeyAccount;
    bool withMaster;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// namespace of the struct; without it a failing case would be printed as raw bytes.
void PrintTo(const KeyAccountCase& c, std::ostream* os)
{
    *os << (c.generic ? "generic" : "own") << " configured to '" << c.configuredTo << "'";
}
}

class HelpKeyAccount : public ::testing::TestWithParam<KeyAccountCase>
{
protected:
    void TearDown() override
    {
        // Runs after a failed case too, so neither the generic flag nor the stored partner reaches
        // the next one.
        KXKeyAccount::instance()->setGeneric(false, false);
        KXGenericKeyAccountController::instance()->deleteEntry(QStringLiteral("configuredKeyAccount"));
    }
};

TEST_P(HelpKeyAccount, GenericInstallationsNameTheirPartnerOnlyOnceConfigured)
{
    const KeyAccountCase& c = GetParam();
    KXKeyAccount::instance()->setGeneric(c.generic, false);
    if (*c.configuredTo)
        KXGenericKeyAccountController::instance()->writeEntry(QStringLiteral("configuredKeyAccount"),
                                                              QString::fromUtf8(c.configuredTo));
    KXOnlineHelpConfigRetrieverTAV retriever;
    const QMap<QString, QString> parameters = retriever.productParameter(QStringLiteral("fotobuch"));
    EXPECT_EQ(parameters.contains(QStringLiteral("keyaccount")), c.withKeyAccount);
    EXPECT_EQ(parameters.contains(QStringLiteral("genericmasterkeyaccount")), c.withMaster);
    EXPECT_EQ(parameters.value(QStringLiteral("id")), QStringLiteral("fotobuch"));
    // Only the presence of these keys is checked, as their values depend on the machine and the
    // build.
    for (const char* key : {"os", "clientid", "version", "language", "country"})
        EXPECT_TRUE(parameters.contains(QString::fromLatin1(key))) << key;
}

// An own account is named directly, an unconfigured generic one only by its master, and a generic
// one configured to PARTNER7 by both.
INSTANTIATE_TEST_SUITE_P(Accounts, HelpKeyAccount,
                         ::testing::Values(KeyAccountCase{false, "", true, false}, KeyAccountCase{true, "", false, true},
                                           KeyAccountCase{true, "PARTNER7", true, true}));

namespace {
enum class HelpKind { Video, Product, FurtherInformation };

struct ProductParameterCase
{
    HelpKind kind;
    KXProgramModeID mode;
    // Tells whether "product" is expected in the parameters.
    bool withProduct;
};

void PrintTo(const ProductParameterCase& c, std::ostream* os)
{
    *os << "kind " << int(c.kind) << " mode " << c.mode;
}
}

class HelpProductParameter : public ::testing::TestWithParam<ProductParameterCase>
{
protected:
    void SetUp() override
    {
        // The modes are created on these main widgets, so they are set first. The editor gets its
        // book in every case, even for the start page; there the missing "product" is due to the
        // mode and not to a missing book.
        application->setMainWidgets(nullptr, &stack);
        KXPlainModeFactory(&start, KXProgramModeStartPage).createMode();
        KXPlainModeFactory(editor, KXProgramModeEditor).createMode();
        editor->setModel(createPhotoBook(1001, 5));
    }
    void TearDown() override
    {
        // The editor is a shared instance, so the book is taken from it before the application
        // controller is deleted. That happens here, while the stack and the start controller of
        // the fixture still exist.
        editor->setModel(nullptr);
        KXApplicationController::deleteInstance();
    }

    QStackedWidget stack;
    KXController start{nullptr, "start"};
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // Fetched anew for each case, because the previous case deleted the instance.
    KXApplicationController* application = KXApplicationController::instance();
};

TEST_P(HelpProductParameter, OnlyVideoHelpInTheEditorNamesTheProduct)
{
    const ProductParameterCase& c = GetParam();
    // Without the change of mode the case would test the wrong mode and might still pass.
    ASSERT_TRUE(application->changeTo(c.mode));
    KXOnlineHelpConfigRetrieverTAV retriever;
    const QString id = QStringLiteral("intro");
    const QMap<QString, QString> parameters =
        c.kind == HelpKind::Video     ? retriever.videoParameter(id)
        : c.kind == HelpKind::Product ? retriever.productParameter(id)
                                      : retriever.furtherProductInformationParameter(id);
    EXPECT_EQ(parameters.contains(QStringLiteral("product")), c.withProduct);
    if (c.withProduct) {
        // The expected name is read from the open book's article, so the check holds whatever
        // article the fixture book has.
        EXPECT_EQ(parameters.value(QStringLiteral("product")), editor->model()->article().orderTxtName());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HelpProductParameter,
                         ::testing::Values(ProductParameterCase{HelpKind::Video, KXProgramModeEditor, true},
                                           ProductParameterCase{HelpKind::Video, KXProgramModeStartPage, false},
                                           ProductParameterCase{HelpKind::Product, KXProgramModeEditor, false},
                                           ProductParameterCase{HelpKind::FurtherInformation, KXProgramModeEditor,
                                                                false}));

namespace {
struct PriceListLinkCase
{
    const char* link;
    bool opens;
};

void PrintTo(const PriceListLinkCase& c, std::ostream* os)
{
    *os << c.link;
}
}

class HelpPriceListLink : public ::testing::TestWithParam<PriceListLinkCase>
{
};

TEST_P(HelpPriceListLink, OnlyLinksStartingWithLowerCasePricelistOpenThePriceList)
{
    KXOnlineHelpController* controller = KXOnlineHelpController::instance();
    QSignalSpy asked(controller, &KXOnlineHelpController::showPriceList);
    // Takes away only the connection to the price list's own controller; the spy still counts the
    // signal. The connection is made again right after the call, because both controllers are
    // shared and later tests rely on it.
    QObject::disconnect(controller, &KXOnlineHelpController::showPriceList, KXPriceListDialogController::instance(),
                        &KXPriceListDialogController::showPriceList);
    controller->handleLinkActivated(QString::fromUtf8(GetParam().link));
    QObject::connect(controller, &KXOnlineHelpController::showPriceList, KXPriceListDialogController::instance(),
                     &KXPriceListDialogController::showPriceList);
    EXPECT_EQ(asked.count(), GetParam().opens ? 1 : 0);
}

// The comparison looks at the beginning and at the case: "pricelist:help" has the right start,
// "Pricelist" fails by its capital letter, and the web address fails because the word stands at
// its end.
INSTANTIATE_TEST_SUITE_P(Links, HelpPriceListLink,
                         ::testing::Values(PriceListLinkCase{"pricelist", true}, PriceListLinkCase{"pricelist:help", true},
                                           PriceListLinkCase{"Pricelist", false},
                                           PriceListLinkCase{"http://host/pricelist", false}));
