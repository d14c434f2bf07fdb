#pragma once

#include <QString>

// The translated texts of bills by type; "%1" is filled only for the
// types 8 and 25.
class KXBillRendererTextResource
{
public:
    enum KXBillRendererTextResourceType { BILLSUM = 17, AMOUNT_HEADER = 19, FORMAT_HEADER = 31, PRICE = 32 };

    explicit KXBillRendererTextResource(int type) : myType(type) {}
    QString text(int number) const;

private:
    int myType;
};
