#!/usr/bin/env python3
"""bench/run-all's figures: one run's figure from a benchmark program's JSON output or a
script's output, and the table and chart data from every run's figures.

  figures.py extract FIGURE JSON     the figure of one run (see bench/rows.tsv for FIGURE)
  figures.py line FIGURE TEXT        the same from a script's "figure NAME VALUE" lines
  figures.py report ROWS RESULTS KEPT TABLE CHART
"""
import csv
import json
import re
import statistics
import sys

UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
# Parts of a run's name that say how it was run, not what it runs.
RUN_OPTIONS = re.compile(r"/(iterations:\d+|min_time:[0-9.]+s?|real_time|process_time|manual_time|repeats:\d+|threads:\d+)")


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def iteration_runs(path):
    try:
        with open(path) as file:
            runs = json.load(file)["benchmarks"]
    except (OSError, ValueError, KeyError) as error:
        fail(f"no benchmark output in {path}: {error}")
    return [run for run in runs if run.get("run_type", "iteration") == "iteration" and not run.get("error_occurred")]


def counter(name, path):
    for run in iteration_runs(path):
        if name in run:
            return float(run[name])
    fail(f"no run reports the counter {name}")


def ratio(pair, path):
    # pair "A/B:TIME", where A and B are run names that may themselves hold slashes: split at
    # the slash that leaves two names the output holds.
    names, _, clock = pair.rpartition(":")
    runs = iteration_runs(path)
    times = {}
    for run in runs:
        name = RUN_OPTIONS.sub("", run["run_name"] if "run_name" in run else run["name"])
        seconds = run[f"{clock}_time"] * UNITS[run.get("time_unit", "ns")]
        times.setdefault(name, {}).setdefault(run.get("repetition_index", 0), []).append(seconds)
    parts = names.split("/")
    for cut in range(1, len(parts)):
        a, b = "/".join(parts[:cut]), "/".join(parts[cut:])
        if a in times and b in times:
            break
    else:
        fail(f"the output holds no pair of runs {names} (it holds {sorted(times)})")
    ratios = []
    for repetition in sorted(set(times[a]) & set(times[b])):
        ratios.append(statistics.mean(times[a][repetition]) / statistics.mean(times[b][repetition]))
    if not ratios:
        fail(f"{a} and {b} share no repetition")
    return statistics.median(ratios)


def extract(figure, path):
    kind, _, rest = figure.partition(":")
    if kind == "counter":
        return counter(rest, path)
    if kind == "ratio":
        return ratio(rest, path)
    fail(f"unknown figure {figure}")


def line(figure, path):
    name = figure.partition(":")[2]
    with open(path) as file:
        for text in file:
            words = text.split()
            if len(words) == 3 and words[0] == "figure" and words[1] == name:
                return float(words[2])
    fail(f"the script printed no figure {name}")


def read_rows(path):
    rows = []
    with open(path) as file:
        for text in file:
            if text.startswith("#") or not text.strip():
                continue
            fields = text.rstrip("\n").split("\t")
            rows.append(dict(zip(["id", "program", "filter", "figure", "goal", "what", "baseline"], fields)))
    return rows


RESULT_FIELDS = ["id", "round", "value", "load_before", "load_after", "commit", "date", "cores", "seconds", "invocation"]


def read_results(path):
    try:
        with open(path) as file:
            return [dict(zip(RESULT_FIELDS, row + [""] * (len(RESULT_FIELDS) - len(row))))
                    for row in csv.reader(file, delimiter="\t", quoting=csv.QUOTE_NONE) if row and row[0] != "id"]
    except FileNotFoundError:
        return []


def meets(value, goal):
    if goal == "-":
        return None
    number = float(goal.lstrip("<>="))
    if goal.startswith("<="):
        return value <= number
    if goal.startswith(">="):
        return value >= number
    if goal.startswith("<"):
        return value < number
    if goal.startswith(">"):
        return value > number
    fail(f"unknown goal {goal}")


def number(value):
    if value == 0:
        return "0"
    return f"{value:.3g}" if abs(value) < 100 else f"{value:.0f}"


def joined(values):
    values = sorted(set(values))
    return values[0] if len(values) == 1 else f"{values[0]} – {values[-1]}"


def report(rows_path, results_path, kept_path, table_path, chart_path):
    rows = read_rows(rows_path)
    fresh = read_results(results_path)
    measured = {result["id"] for result in fresh}
    known = {row["id"] for row in rows}
    # Runs of rows this run did not measure are kept from the last time (when the row still exists).
    kept = [result for result in read_results(kept_path) if result["id"] not in measured and result["id"] in known]
    results = kept + fresh
    with open(kept_path, "w") as file:
        file.write("\t".join(RESULT_FIELDS) + "\n")
        for result in sorted(results, key=lambda r: ([row["id"] for row in rows].index(r["id"]), int(r["round"]))):
            file.write("\t".join(result[field] for field in RESULT_FIELDS) + "\n")

    lines = [
        "# Performance",
        "",
        "Written by `bench/run-all` (do not edit by hand): every figure below is one that command measured.",
        "Each figure is a ratio taken within one run of a benchmark program, baseline and candidate",
        "taking turns (the program's own in-run ratio, or the median of the per-repetition ratios of two",
        "benchmarks run as interleaved repetitions); *figure* is the median over the runs, *spread* the",
        "lowest and highest run, *load* the machine's 1-minute load average before and after the runs.",
        "Release build, clang 14, unity batches, each program pinned to two cores (`taskset`); the other",
        "cores were in use by other work. The runs' own figures: [performance-runs.tsv](performance-runs.tsv).",
        "",
        "![Each row's figure beside its goal](performance.png)",
        "",
        "| row | what | baseline | goal | figure | spread | met | runs | load | commit | date | command |",
        "|---|---|---|---|---|---|---|---|---|---|---|---|",
    ]
    chart = []
    for row in rows:
        runs = [result for result in results if result["id"] == row["id"]]
        if not runs:
            continue
        values = [float(result["value"]) for result in runs if result["value"] != "failed"]
        failed = len(runs) - len(values)
        loads = [float(result[k]) for result in runs for k in ("load_before", "load_after")]
        command = f"`bench/run-all --only {row['id']}`"
        if values:
            median = statistics.median(values)
            met = meets(median, row["goal"])
            every = [meets(v, row["goal"]) for v in values]
            spread = f"{number(min(values))} – {number(max(values))}" if len(values) > 1 else "—"
            met_text = "—" if met is None else f"{'yes' if met else 'no'} ({sum(every)} of {len(values)})"
            figure = number(median)
        else:
            median, met, spread, met_text, figure = None, False, "—", "no", "failed"
        runs_text = f"{len(values)}" + (f" ({failed} failed)" if failed else "")
        lines.append(
            f"| `{row['id']}` | {row['what']} | {row['baseline']} | {row['goal'].replace('<=', '≤ ').replace('>=', '≥ ')} "
            f"| {figure} | {spread} | {met_text} | {runs_text} | {number(min(loads))} – {number(max(loads))} "
            f"| {joined([r['commit'] for r in runs])} | {joined([r['date'] for r in runs])} | {command} |")
        if values and median > 0:
            goal = row["goal"].lstrip("<>=")
            chart.append([row["id"], number(median), number(min(values)), number(max(values)),
                          goal if goal != "-" else "NaN", "1" if met else ("0" if met is False else "2")])
    lines += [
        "",
        "*runs*: the row's runs (one figure each); *met*: the median against the goal, and in how many",
        "runs the goal held. How each row's runs were started (the rounds, the repetitions within a",
        "run, the cores) is in the runs' file. The chart leaves out a row whose figure is 0 (its scale is",
        "logarithmic). A row's goal is on the figure's own scale: a ≤ goal is a time ratio (lower is better), a ≥ goal",
        "a throughput ratio (higher is better). Re-measure one row with its command; every row with",
        "`bench/run-all` (`--quick` for one round; `--cores` to pick the two cores).",
        "",
    ]
    with open(table_path, "w") as file:
        file.write("\n".join(lines))
    with open(chart_path, "w") as file:
        for index, entry in enumerate(chart):
            file.write(f"{index}\t" + "\t".join(entry) + "\n")


def main():
    command = sys.argv[1]
    if command == "extract":
        print(f"{extract(sys.argv[2], sys.argv[3]):.6g}")
    elif command == "line":
        print(f"{line(sys.argv[2], sys.argv[3]):.6g}")
    elif command == "report":
        report(*sys.argv[2:7])
    else:
        fail(__doc__)


if __name__ == "__main__":
    main()
