// This test program runs without a display: it never loads the web engine,
// so screens that would show a web page show their fallback instead.
#include "KXWebEngineModule.h"

#include <gtest/gtest.h>

namespace {
class WithoutWebEngine : public ::testing::Environment
{
public:
    void SetUp() override { KXWebEngineModule::setFileName(QStringLiteral("libKXNoWebEngineHere.so")); }
};

const auto* const theEnvironment = ::testing::AddGlobalTestEnvironment(new WithoutWebEngine);
}
