/*
 * Checks the spelling dictionary on two levels: the pair of .dic and .aff files loaded directly,
 * and the shared checker that takes its dictionary from the text settings. The direct tests build
 * their own object, load files from the test data folder and ask for verdicts on words. The
 * checker tests go through two singletons instead: a path is written to the settings first, and
 * only the following update call makes the checker act on it. Throughout, a missing dictionary
 * means that words pass.
 */
#include "KXHunSpell.h"
#include "KXSpellChecker.h"
#include "KXTestPaths.h"
#include "KXTextSettings.h"

#include <gtest/gtest.h>

namespace {
QString spellData(const QString& name)
{
    return KXTestPaths::source(QStringLiteral("tests/platform/KXModel/data/spell/") + name);
}

struct HunSpellPairCase
{
    const char* dictionary;
    const char* affix;
    bool available;
};

void PrintTo(const HunSpellPairCase& c, std::ostream* os)
{
    *os << c.dictionary << " + " << c.affix;
}
}

class HunSpellPair : public ::testing::TestWithParam<HunSpellPairCase>
{
};

TEST_P(HunSpellPair, IsAvailableOnlyWhenBothFilesLoad)
{
    const HunSpellPairCase& c = GetParam();
    EXPECT_EQ(KXHunSpell::dictonariesAvailable(spellData(QString::fromUtf8(c.dictionary)),
                                               spellData(QString::fromUtf8(c.affix))),
              c.available);
}

// Either file missing is enough for false, and so is a pair naming the same text file twice.
INSTANTIATE_TEST_SUITE_P(Files, HunSpellPair,
                         ::testing::Values(HunSpellPairCase{"klein.dic", "klein.aff", true},
                                           HunSpellPairCase{"klein.dic", "fehlt.aff", false},
                                           HunSpellPairCase{"fehlt.dic", "klein.aff", false},
                                           HunSpellPairCase{"words.txt", "words.txt", false}));

TEST(HunSpell, AffixPathReplacesOnlyTrailingDic)
{
    EXPECT_EQ(KXHunSpell::affixPathFor(QStringLiteral("/dic/de.dic")), QStringLiteral("/dic/de.aff"));
    // A path without the .dic ending comes back unchanged, so the dictionary and its affix file
    // would then have the same name.
    EXPECT_EQ(KXHunSpell::affixPathFor(QStringLiteral("/dic/words.txt")), QStringLiteral("/dic/words.txt"));
}

TEST(HunSpell, ChecksWordsWithAffixRulesOfTheLoadedPair)
{
    KXHunSpell dictionary;
    ASSERT_TRUE(dictionary.load(spellData(QStringLiteral("klein.dic")), spellData(QStringLiteral("klein.aff"))));
    EXPECT_TRUE(dictionary.isCorrect(QStringLiteral("Haus")));
    // Fotos passes and Baums fails though both end in s: a suffix counts only for words whose
    // entry permits it.
    EXPECT_TRUE(dictionary.isCorrect(QStringLiteral("Fotos")));
    EXPECT_FALSE(dictionary.isCorrect(QStringLiteral("Baums")));
    EXPECT_FALSE(dictionary.isCorrect(QStringLiteral("Hauz")));
}

TEST(HunSpell, AFailedLoadLeavesNoDictionaryAndFlagsNothing)
{
    KXHunSpell dictionary;
    ASSERT_TRUE(dictionary.load(spellData(QStringLiteral("klein.dic")), spellData(QStringLiteral("klein.aff"))));
    // The first load succeeded, so this failure must also drop the pair already held, not keep the
    // old one.
    EXPECT_FALSE(dictionary.load(spellData(QStringLiteral("klein.dic")), spellData(QStringLiteral("fehlt.aff"))));
    EXPECT_FALSE(dictionary.isLoaded());
    EXPECT_TRUE(dictionary.isCorrect(QStringLiteral("Hauz")));
}

namespace {
struct SpellCheckerDictionaryCase
{
    const char* dictionary;
    bool loaded;
};

void PrintTo(const SpellCheckerDictionaryCase& c, std::ostream* os)
{
    *os << "'" << c.dictionary << "'";
}
}

class SpellCheckerDictionary : public ::testing::TestWithParam<SpellCheckerDictionaryCase>
{
protected:
    // Both singletons outlive the test. The setting is cleared before the update because the
    // update reads it; the other way round the checker would keep the test's dictionary.
    void TearDown() override
    {
        KXTextSettings::instance()->setSpellCheckingDictionary(QString());
        KXSpellChecker::instance()->updateDictionary();
    }
};

TEST_P(SpellCheckerDictionary, UpdateReloadsTheDictionaryTheTextSettingsName)
{
    const SpellCheckerDictionaryCase& c = GetParam();
    KXSpellChecker* checker = KXSpellChecker::instance();
    // Starts each case with a loaded dictionary, so that a failing case shows the old one being
    // given up.
    KXTextSettings::instance()->setSpellCheckingDictionary(spellData(QStringLiteral("klein.dic")));
    ASSERT_TRUE(checker->updateDictionary());
    // The empty name must stay an empty setting; spellData would turn it into the path of the data
    // folder.
    const QString dictionary = *c.dictionary ? spellData(QString::fromUtf8(c.dictionary)) : QString();
    KXTextSettings::instance()->setSpellCheckingDictionary(dictionary);
    EXPECT_EQ(checker->updateDictionary(), c.loaded);
    EXPECT_EQ(checker->hasDictionary(), c.loaded);
    // With klein.dic loaded the misspelling is found; without a dictionary the same word counts as
    // correct.
    EXPECT_EQ(checker->isCorrect(QStringLiteral("Hauz")), !c.loaded);
}

INSTANTIATE_TEST_SUITE_P(Names, SpellCheckerDictionary,
                         ::testing::Values(SpellCheckerDictionaryCase{"klein.dic", true},
                                           SpellCheckerDictionaryCase{"ohne-affix.dic", false},
                                           SpellCheckerDictionaryCase{"", false}));
