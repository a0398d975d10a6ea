"""Runs benchmark programs and prints one table of their figures beside their targets.

    python3 bench-table.py PROGRAM... [-- BENCHMARK-OPTION...]

Each benchmark's label reads "<what is measured> | <target> | <target>...", as bench/support/Targets.h
writes it. A target is "<figure> <= <limit>" or "<figure> >= <limit>"; the figure is a counter, or
cpu_ms or real_ms for one iteration; the limit is a number or "<factor> x <benchmark>". A figure
named alone is shown beside the targets and not judged. The programs'
own output goes to stderr and the table, in Markdown, to stdout. The exit status is 1 when a target
is missed or a program fails.
"""

import json
import operator
import os
import platform
import re
import subprocess
import sys
import tempfile

TARGET = re.compile(r"^(\w+) (<=|>=) (?:([\d.]+) x (\S+)|([\d.]+))$")
SHOWN = re.compile(r"^\w+$")
COMPARE = {"<=": operator.le, ">=": operator.ge}
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def run(program, options):
    """The program's benchmarks as Google Benchmark reports them, or None if it failed."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        done = subprocess.run(
            [program, f"--benchmark_out={out.name}", "--benchmark_out_format=json", *options],
            stdout=sys.stderr,
            check=False,
        )
        if done.returncode != 0:
            return None
        with open(out.name, encoding="utf-8") as report:
            text = report.read()
        # A filter that leaves none of the program's benchmarks leaves the report empty.
        return json.loads(text)["benchmarks"] if text.strip() else []


def figure(benchmark, name):
    """A figure of one benchmark, or None if it has none of that name."""
    if name in ("cpu_ms", "real_ms"):
        time = benchmark["cpu_time" if name == "cpu_ms" else "real_time"]
        return time * TO_MS[benchmark["time_unit"]]
    value = benchmark.get(name)
    return value if isinstance(value, (int, float)) else None


def shown(value, figure_name=""):
    """A figure or limit as it reads in the table: times in the unit that suits them."""
    if value is None:
        return "none"
    if figure_name in ("cpu_ms", "real_ms"):
        for unit, per_ms in (("s", 1e-3), ("ms", 1.0), ("µs", 1e3), ("ns", 1e6)):
            if value * per_ms >= 1 or unit == "ns":
                return f"{shown(value * per_ms)} {unit}"
    if value == 0 or abs(value) >= 100:
        return f"{value:,.0f}"
    return f"{value:.3g}"


def time_of(benchmark):
    """How the time of a benchmark without targets reads."""
    return "cpu " + shown(figure(benchmark, "cpu_ms"), "cpu_ms")


def short(name):
    """The name without what only says how it was run."""
    return re.sub(r"/(iterations:\d+|manual_time|real_time)", "", name)


def rows_of(benchmarks):
    """Rows of the table for one program, and whether all of its targets were met."""
    by_name = {short(benchmark["name"]): benchmark for benchmark in benchmarks}
    rows = []
    all_met = True
    for benchmark in benchmarks:
        if benchmark.get("run_type") == "aggregate":
            continue
        name = short(benchmark["name"])
        if "error_occurred" in benchmark:
            rows.append([name, benchmark.get("error_message", ""), "", "", "failed"])
            all_met = False
            continue
        measured, *targets = [part.strip() for part in benchmark.get("label", "").split(" | ")]
        if not targets:
            rows.append([name, measured, time_of(benchmark), "", ""])
        for target in targets:
            if SHOWN.match(target):
                label = {"cpu_ms": "cpu", "real_ms": "real"}.get(target, target)
                rows.append([name, measured, f"{label} {shown(figure(benchmark, target), target)}", "", ""])
                continue
            match = TARGET.match(target)
            if not match:
                rows.append([name, measured, "", target, "unreadable"])
                all_met = False
                continue
            figure_name, comparison, factor, other, number = match.groups()
            value = figure(benchmark, figure_name)
            limit = float(number) if number else None
            if other and other not in by_name:
                # Left out by a filter: nothing to judge by.
                rows.append([name, measured, "", target, f"{other} not run"])
                continue
            if other:
                base = figure(by_name[other], figure_name)
                limit = float(factor) * base if base is not None else None
            met = value is not None and limit is not None and COMPARE[comparison](value, limit)
            all_met &= met
            wanted = f"{comparison} {shown(limit, figure_name)}"
            if other:
                wanted += f" ({factor} x {other})"
            label = {"cpu_ms": "cpu", "real_ms": "real"}.get(figure_name, figure_name)
            shown_figure = f"{label} {shown(value, figure_name)}"
            rows.append([name, measured, shown_figure, wanted, "met" if met else "missed"])
    return rows, all_met


def machine():
    """A line on the machine and its load, for the figures to be read against."""
    model = "unknown CPU"
    with open("/proc/cpuinfo", encoding="utf-8") as cpus:
        for line in cpus:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo", encoding="utf-8") as memory:
        total_kb = int(memory.readline().split()[1])
    load = ", ".join(f"{value:.2f}" for value in os.getloadavg())
    return (
        f"{model}, {os.cpu_count()} cores, {total_kb / 2**20:.1f} GiB, {platform.system()} "
        f"{platform.release()}; load average before the run {load}"
    )


def main(arguments):
    split = arguments.index("--") if "--" in arguments else len(arguments)
    programs, options = arguments[:split], arguments[split + 1 :]
    header = machine()
    table = [["benchmark", "what is measured", "figure", "target", "result"]]
    all_met = True
    for program in programs:
        print(f"\n== {os.path.basename(program)}", file=sys.stderr)
        benchmarks = run(program, options)
        if benchmarks is None:
            table.append([os.path.basename(program), "the program failed", "", "", "failed"])
            all_met = False
            continue
        rows, met = rows_of(benchmarks)
        table += rows
        all_met &= met
    print(f"\n{header}\n")
    for row in table[:1] + [["---"] * len(table[0])] + table[1:]:
        print("| " + " | ".join(cell.replace("|", "/") for cell in row) + " |")
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
