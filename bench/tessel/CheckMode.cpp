/*
 * Holds the entry point of the benchmark program and the verdict on its check. With --check
 * anywhere among the arguments the figures are measured, printed and turned into the exit status;
 * otherwise Google Benchmark runs the registered benchmarks.
 */
#include "CheckMode.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

int reportCheck(const std::vector<CheckFigure>& figures)
{
    int failed = 0;
    for (const CheckFigure& figure : figures) {
        // With a goal of 2, a ratio of 6 still passes and 6.1 fails. A NaN ratio fails too, since
        // the comparison is then false.
        const bool passed = figure.ratio <= 3 * figure.goal;
        std::printf("%-70s %8.2f  goal %6.1f  fails beyond %6.1f  %s\n", figure.name.c_str(), figure.ratio,
                    figure.goal, 3 * figure.goal, passed ? "passed" : "FAILED");
        failed |= passed ? 0 : 1;
    }
    return failed;
}

// tessel_bench [--check] [benchmark options]
int main(int argc, char** argv)
{
    // Looked for before Initialize, so benchmark options given alongside --check have no effect.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--check") == 0)
            return reportCheck(selectionCheckFigures());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
