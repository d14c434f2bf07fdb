#pragma once

// The price level a bill position reached under its discount model: the
// level (1 the base level) and the last photo count of that level. Bulk
// models price every photo alike and name no level to reach.
class KXDiscountLimit
{
public:
    KXDiscountLimit() = default;
    KXDiscountLimit(int discountModel, int discountLevel, int upperLimit, bool bulkModel = false,
                    bool wasBulkModel = false)
        : myModel(discountModel), myLevel(discountLevel), myUpperLimit(upperLimit), myBulk(bulkModel),
          myWasBulk(wasBulkModel)
    {
    }

    int discountModel() const { return myModel; }
    int discountLevel() const { return myLevel; }
    int upperLimit() const { return myUpperLimit; }
    bool isValid() const { return myModel != 0 && myLevel > 0; }
    bool isBulkModel() const { return myBulk; }
    bool wasBulkModel() const { return myWasBulk; }
    // The base level of a photo base package (1024): photos the base price covers.
    bool isFotoBasePackageLimit() const { return myModel == 1024 && myLevel == 1; }

private:
    int myModel = 0;
    int myLevel = 0;
    int myUpperLimit = 0;
    bool myBulk = false;
    bool myWasBulk = false;
};
