#pragma once

#include "KXHunSpell.h"

#include <QString>

// The process-wide spell checker of text areas, on the dictionary that the
// text settings name.
class KXSpellChecker
{
public:
    static KXSpellChecker* instance();
    virtual ~KXSpellChecker() = default;

    // Reloads the dictionary named in the text settings; false when it
    // cannot be read (every word then counts as correct).
    virtual bool updateDictionary();
    virtual QString copyright() const { return myDictionary.copyright(); }
    bool isCorrect(const QString& word) const { return myDictionary.isCorrect(word); }
    bool hasDictionary() const { return myDictionary.isLoaded(); }

protected:
    KXSpellChecker() = default;

private:
    KXHunSpell myDictionary;
};
