#!/usr/bin/env python3
"""Runs a benchmark program briefly in each output format and checks that the machine-readable
ones hold nothing but the results: CSV and JSON on the standard output, and JSON and CSV
written with --benchmark_out. On the console the ratio table still follows the results.

Usage: check_formats.py BENCH_PROGRAM FILTER REFERENCE
FILTER selects a few quick benchmarks, REFERENCE among them."""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile

program, bench_filter, reference = sys.argv[1:4]
failures = []


def run(*extra):
    args = [program, "--benchmark_filter=" + bench_filter, "--benchmark_min_time=0.01", *extra]
    result = subprocess.run(args, capture_output=True, text=True, timeout=120,
                            env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    if result.returncode != 0:
        sys.exit("%s failed (%d):\n%s" % (" ".join(args), result.returncode, result.stderr))
    return result.stdout


def check(what, condition):
    print(("ok   - " if condition else "FAIL - ") + what)
    if not condition:
        failures.append(what)


def csv_names(text):
    """The benchmark names of a CSV table, or None when it is not one clean table."""
    rows = list(csv.reader(io.StringIO(text)))
    if len(rows) < 2 or rows[0][:1] != ["name"]:
        return None
    if any(len(row) != len(rows[0]) for row in rows[1:]):
        return None
    return [row[0] for row in rows[1:]]


def json_names(text):
    try:
        return [b["name"] for b in json.loads(text)["benchmarks"]]
    except (ValueError, KeyError, TypeError):
        return None


def names_ok(names):
    return bool(names) and len(names) >= 2 and any(n.startswith(reference) for n in names)


console = run()
check("the console shows the ratio table", "As multiples of " + reference in console)

names = csv_names(run("--benchmark_format=csv"))
check("--benchmark_format=csv prints one clean CSV table", names_ok(names))

names = json_names(run("--benchmark_format=json"))
check("--benchmark_format=json prints one JSON document", names_ok(names))

with tempfile.TemporaryDirectory() as folder:
    for fmt, parse in (("json", json_names), ("csv", csv_names)):
        out = os.path.join(folder, "out." + fmt)
        shown = run("--benchmark_out=" + out, "--benchmark_out_format=" + fmt)
        with open(out, encoding="utf-8") as f:
            check("--benchmark_out in %s holds only the results" % fmt, names_ok(parse(f.read())))
        check("... while the console keeps its ratio table", "As multiples of " in shown)

sys.exit(1 if failures else 0)
