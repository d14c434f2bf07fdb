#pragma once

// What converting a product to another article came to. A conversion that
// rebuilt the product's double pages leaves views on the old ones behind:
// the caller must then take the product anew.
class KXModelConversionResult
{
public:
    enum Outcome { Failed, Converted, Unnecessary };

    explicit KXModelConversionResult(Outcome outcome = Failed, bool reload = false)
        : myOutcome(outcome), myReload(reload) {}

    bool isSuccess() const { return myOutcome != Failed; }
    bool conversionUnneccessary() const { return myOutcome == Unnecessary; }
    bool youMustReloadTheModel() const { return myReload; }

private:
    Outcome myOutcome;
    bool myReload;
};
