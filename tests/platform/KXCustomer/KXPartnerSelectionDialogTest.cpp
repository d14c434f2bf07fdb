/*
 * Checks the dialog that lets the user pick a partner: the bundled list, the step from the
 * selected row to the partner's id, and the OK button. The tests reach list and button through
 * findChild(), so they depend on the object name "partnerList" and on a button box with an OK
 * button.
 */
#include "KXPartnerSelectionDialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {
QPushButton* okButton(const KXPartnerSelectionDialog& dialog)
{
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}
}

// The bundled data names its partners; the list shows the names and hands
// back the chosen partner's id.
TEST(PartnerSelectionDialog, ListsTheBundledPartnersByNameAndHandsBackTheChosenId)
{
    const QList<KXPartnerSelectionDialog::Partner> partners = KXPartnerSelectionDialog::bundledPartners();
    // Stops the test here, since first() must not be called on an empty list.
    ASSERT_FALSE(partners.isEmpty());
    EXPECT_EQ(partners.first().id, QStringLiteral("PARTNER7"));
    EXPECT_EQ(partners.first().name, QStringLiteral("Fotohaus Sieben"));

    KXPartnerSelectionDialog dialog({{QStringLiteral("B"), QStringLiteral("Beta")},
                                     {QStringLiteral("A"), QStringLiteral("Alpha")}},
                                    QString());
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("partnerList"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(dialog.chosenId().isEmpty());
    EXPECT_FALSE(okButton(dialog)->isEnabled());
    // Rows keep the order they were given in: row 1 is Alpha with id "A". Sorted by name, it would
    // be Beta.
    list->setCurrentRow(1);
    EXPECT_EQ(dialog.chosenId(), QStringLiteral("A"));
    EXPECT_TRUE(okButton(dialog)->isEnabled());
}

TEST(PartnerSelectionDialog, StartsOnTheCurrentPartner)
{
    KXPartnerSelectionDialog dialog({{QStringLiteral("B"), QStringLiteral("Beta")},
                                     {QStringLiteral("A"), QStringLiteral("Alpha")}},
                                    QStringLiteral("B"));
    // The id passed as current is selected from the start, so OK can be pressed without a click in
    // the list; the empty id above selects nothing.
    EXPECT_EQ(dialog.chosenId(), QStringLiteral("B"));
    EXPECT_TRUE(okButton(dialog)->isEnabled());
}
