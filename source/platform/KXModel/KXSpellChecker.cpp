#include "KXSpellChecker.h"

#include "KXTextSettings.h"

KXSpellChecker* KXSpellChecker::instance()
{
    static KXSpellChecker* checker = new KXSpellChecker();
    return checker;
}

bool KXSpellChecker::updateDictionary()
{
    const QString dictionary = KXTextSettings::instance()->spellCheckingDictionary();
    if (dictionary.isEmpty()) {
        myDictionary.unload();
        return false;
    }
    return myDictionary.load(dictionary, KXHunSpell::affixPathFor(dictionary));
}
