#!/usr/bin/env python3
"""Prints each benchmark's ratios to its floor over the repetitions of one run.

    build-tessel/bin/tessel_bench --benchmark_repetitions=5 \
        --benchmark_out=run.json --benchmark_out_format=json
    bench/tessel/floor_ratios.py run.json [more.json ...]

One line per benchmark and ratio counter (x_floor...): the median over the
repetitions, the spread (lowest to highest), the floor in ms and the median
time in ms. Several files (rounds of one build taken in turns with another)
are pooled: their repetitions count as one run's.
"""
import json
import statistics
import sys
from collections import OrderedDict


def main(paths):
    runs = []
    for path in paths:
        with open(path) as f:
            runs += [b for b in json.load(f)["benchmarks"] if b.get("run_type") == "iteration"]
    grouped = OrderedDict()
    for run in runs:
        grouped.setdefault(run["run_name"], []).append(run)
    for name, reps in grouped.items():
        floors = [r["floor_ms"] for r in reps if "floor_ms" in r]
        times = [r["real_time"] for r in reps]
        cpu = [r["cpu_time"] for r in reps]
        unit = reps[0].get("time_unit", "ns")
        for counter in sorted(k for k in reps[0] if k.startswith("x_floor")):
            values = [r[counter] for r in reps]
            print(f"{name:60s} {counter:20s} median {statistics.median(values):8.1f}  "
                  f"spread {min(values):8.1f} - {max(values):8.1f}  "
                  f"floor {statistics.median(floors):7.2f} ms  time {statistics.median(times):9.1f} {unit}  "
                  f"processor {statistics.median(cpu):9.1f} {unit}  "
                  f"(n={len(values)})")


if __name__ == "__main__":
    main(sys.argv[1:])
