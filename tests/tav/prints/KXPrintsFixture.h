#pragma once

#include "KXCartFixture.h"
#include "KXNewPrintSettings.h"
#include "KXOrderListModel.h"

#include <QColor>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// What the mode's controller would answer the list model: settable.
class KXTestPrintSettings : public KXNewPrintSettings
{
public:
    KXArticle article = KXArticle::createFromArticleId(5001);
    KXCropType cropping = KXCropType(KXCropTypeEnum::Crop);
    bool aboState = true;
    QSize icons = QSize(113, 113);

    KXArticle currentArticle() const override { return article; }
    KXCropType currentCropping() const override { return cropping; }
    bool currentABOState() const override { return aboState; }
    QSize iconSize() const override { return icons; }
};

// A fresh cart of the cart tests' catalogue (standard prints 5001 of class
// 0x8000, premium prints 5002 of 0x10000, photo book 1001), three tiny
// JPEGs of their own colours and a list model over the standard prints.
class PrintsTest : public ::testing::Test
{
protected:
    PrintsTest();
    ~PrintsTest() override;

    // A photo print of the photo in the cart, as the cart file restores one.
    KXOrderItem* addPrint(const KXFoto& foto, int articleId = 5001, unsigned amount = 1);
    KXOrderItemList addPrints(int count, int articleId = 5001, unsigned amount = 1);

    KXCartFixture myCart;
    QTemporaryDir myFolder;
    KXFotoList myJpegs; // red, green, blue
    KXTestPrintSettings mySettings;
    KXOrderListModel myModel;
};
