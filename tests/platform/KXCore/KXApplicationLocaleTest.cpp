// The language and country the program names to servers (help pages, the
// order's text, map pages).
#include "KXApplicationLocale.h"

#include <gtest/gtest.h>

namespace {
// A default locale to run under, with the language and country codes expected from it.
struct LocaleCase
{
    const char* name;
    QLocale run;
    const char* language;
    const char* country;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// LocaleCase. Failures then show the case's name instead of raw bytes.
void PrintTo(const LocaleCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class ApplicationLocale : public ::testing::TestWithParam<LocaleCase>
{
protected:
    // The default locale belongs to the whole process, so TearDown() has to put the old one back.
    void SetUp() override { QLocale::setDefault(GetParam().run); }
    void TearDown() override { QLocale::setDefault(myPrevious); }

private:
    // A default-constructed QLocale takes the current default. The fixture is constructed before
    // SetUp() runs, so this holds the locale to restore.
    QLocale myPrevious;
};
}

// The C locale names no language, and German with Germany takes its place.
TEST_P(ApplicationLocale, NamesTheRunsLanguageAndCountryAndGermanWithoutALanguage)
{
    EXPECT_EQ(KXApplicationLocale::languageToCode(), QLatin1String(GetParam().language));
    EXPECT_EQ(KXApplicationLocale::countryToCode(), QLatin1String(GetParam().country));
    EXPECT_EQ(KXApplicationLocale::name(),
              QStringLiteral("%1_%2").arg(QLatin1String(GetParam().language), QLatin1String(GetParam().country)));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ApplicationLocale,
    ::testing::Values(LocaleCase{"BareSystem", QLocale::c(), "de", "DE"},
                      LocaleCase{"Austria", QLocale(QLocale::German, QLocale::Austria), "de", "AT"},
                      LocaleCase{"UnitedStates", QLocale(QLocale::English, QLocale::UnitedStates), "en", "US"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });
