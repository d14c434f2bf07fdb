#pragma once

#include <QString>

struct Hunhandle;

// A Hunspell dictionary: the word list (".dic") and its affix rules (".aff").
class KXHunSpell
{
public:
    KXHunSpell() = default;
    ~KXHunSpell();
    KXHunSpell(const KXHunSpell&) = delete;
    KXHunSpell& operator=(const KXHunSpell&) = delete;

    // True when both files exist and Hunspell reads a word list from them.
    static bool dictonariesAvailable(const QString& dictionaryPath, const QString& affixPath);
    // The affix file that belongs to a dictionary: a trailing "dic" becomes "aff".
    static QString affixPathFor(const QString& dictionaryPath);

    // Loads the pair; false (and no dictionary) when it cannot be read.
    bool load(const QString& dictionaryPath, const QString& affixPath);
    void unload();
    bool isLoaded() const { return myHandle != nullptr; }
    bool isCorrect(const QString& word) const;
    QString copyright() const;

private:
    Hunhandle* myHandle = nullptr;
};
