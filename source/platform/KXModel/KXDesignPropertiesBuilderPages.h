#pragma once

#include "KXDesignPropertiesList.h"

class KXPage;

// The design elements a page was made of, for the production of its
// background and of its templates' content: the page's design style (jig
// type 2048) and the templates of its layers, each under the jig type of
// the template. Without a page it builds nothing and is not ok.
class KXDesignPropertiesBuilderPages
{
public:
    explicit KXDesignPropertiesBuilderPages(const KXPage* page);

    KXDesignPropertiesList result() const { return myResult; }
    bool isOk() const { return myOk; }

private:
    KXDesignPropertiesList myResult;
    bool myOk = false;
};
