#!/usr/bin/env python3
"""Runs the benchmarks of a Release build and prints the table of figures against their floors.

Usage: report.py BENCHMARK_DIR [--markdown]
Instruction counts come from callgrind (QTest's -callgrind for the QBENCHMARK ones, a whole
process under valgrind for the start-up); wall times are medians over several runs.
"""
import csv
import io
import os
import re
import statistics
import subprocess
import sys
import time

RUNS = 7          # whole-process runs for the start-up wall median
MEDIAN = 5        # QTest -median for the QBENCHMARK wall times
ACTIONS = 100000  # random user actions for the memory figure
SETTLED = 10000   # actions after which the memory must stay flat
CLIENT = 1150 * 745  # the main window's client area in pixels

# Where the benchmarks run, set by main to a folder of the build. Callgrind writes its files
# into the working directory, and QTest removes only some of them (not the one per thread that
# --separate-threads writes), so they land there and are removed after each run.
SCRATCH = None


def run(args, platform="offscreen", **extra_env):
    env = dict(os.environ, QT_QPA_PLATFORM=platform, **extra_env)
    os.makedirs(SCRATCH, exist_ok=True)
    done = subprocess.run(args, env=env, capture_output=True, text=True, cwd=SCRATCH)
    for name in os.listdir(SCRATCH):
        if name.startswith("callgrind.out."):
            os.remove(os.path.join(SCRATCH, name))
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)} failed:\n{done.stdout}\n{done.stderr}")
    return done.stdout, done.stderr


def qtest_csv(exe, *extra, platform="offscreen", **extra_env):
    """(function, tag) -> value per iteration, from QTest's csv output, and the rows of the
    benchmark's own "area" lines: (function, tag) -> repainted pixels."""
    out, _ = run([exe, *extra, "-o", "-,csv"], platform, **extra_env)
    figures, areas = {}, {}
    for row in csv.reader(io.StringIO(out)):
        if len(row) >= 4 and row[2] in ("InstructionReads", "WalltimeMilliseconds"):
            figures[(row[0], row[1])] = float(row[3])
        elif len(row) == 4 and row[0] == "area":
            areas[(row[1], row[2])] = int(row[3])
    return figures, areas


def process_instructions(exe, platform):
    _, err = run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", exe], platform)
    return int(re.search(r"Collected : (\d+)", err).group(1))


def process_wall_ms(exe, platform):
    times = []
    for _ in range(RUNS):
        start = time.perf_counter()
        run([exe], platform)
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def main():
    global SCRATCH
    folder = os.path.abspath(sys.argv[1])
    SCRATCH = os.path.join(folder, "scratch")
    markdown = "--markdown" in sys.argv
    exe = lambda name: os.path.join(folder, name)
    rows = []  # what, measured, floor, ratio, target, pass, wall, floor wall

    def ratio_row(what, value, floor, target, wall, floor_wall, unit=""):
        ratio = value / floor
        verdict = "" if target is None else ("pass" if ratio <= target else "FAIL")
        rows.append([what, f"{value:,.0f}{unit}", f"{floor:,.0f}{unit}", f"{ratio:.2f}",
                     "" if target is None else f"<= {target}", verdict,
                     f"{wall:.3f} ms" if wall is not None else "",
                     f"{floor_wall:.3f} ms" if floor_wall is not None else ""])

    print("start-up ...", file=sys.stderr)
    # On a screen where the window fits at actual size, so that the start's fit keeps 100 %;
    # on one where it fits at 88 %, built at that zoom; and on an X server (scripts/bench
    # runs this under Xvfb), which asks for the window's icon. The floor is the same bare
    # window on the same screen.
    large = "offscreen:configfile=" + exe("large-screen.json")
    probe, floor = exe("startup_probe"), exe("startup_floor")
    screens = [("offscreen, 1920 × 1080", "offscreen:configfile=" + exe("1920x1080-screen.json")),
               ("offscreen, 1024 × 768, fitted at 88 %",
                "offscreen:configfile=" + exe("1024x768-screen.json"))]
    if os.environ.get("DISPLAY"):
        screens.append(("xcb under Xvfb, 1920 × 1080", "xcb"))
    for what, platform in screens:
        ratio_row(f"start-up to the first painted main window, {what}",
                  process_instructions(probe, platform), process_instructions(floor, platform),
                  1.2, process_wall_ms(probe, platform), process_wall_ms(floor, platform))

    print("view (callgrind, then wall clock) ...", file=sys.stderr)
    ir, _ = qtest_csv(exe("view_bench"), "-callgrind")
    wall, areas = qtest_csv(exe("view_bench"), "-median", str(MEDIAN))
    area_rows = []
    page_steps = {}  # circles -> instructions of the cheapest page step with that many
    comparisons = []
    for (function, tag), steps in ir.items():
        if function != "sliderStep":
            continue
        # One iteration is a page step down and one back up, in the program and in the floor:
        # a bare slider without ticks and as many line edits as the step changes read-outs,
        # in a window of the same size. Beside it, the bare slider with the program's ticks.
        floor = ir[("bareSliderStep", tag)]
        page_steps[tag.split(", ")[1]] = min(page_steps.get(tag.split(", ")[1], steps / 2),
                                             steps / 2)
        law, circles = tag.split(", ")
        boyle = law.startswith("rbBoyle")
        target = {"100 circles": 2, "357 circles": 3}.get(circles) if boyle else None
        what = f"page step on {law.split()[1]} under {law.split()[0]}, {circles}"
        if circles.startswith("1000"):
            what += " (stress: beyond the sliders)"
        elif circles.startswith("357"):
            what += " (the sliders' most)"
        ratio_row(what, steps / 2, floor / 2, target, wall[(function, tag)] / 2,
                  wall[("bareSliderStep", tag)] / 2)
        ticks = ir[("tickSliderStep", tag)]
        comparisons.append([f"{what}, against the bare slider drawing the same ticks",
                            f"{steps / 2:,.0f}", f"{ticks / 2:,.0f}", f"{steps / ticks:.2f}",
                            "", "", f"{wall[(function, tag)] / 2:.3f} ms",
                            f"{wall[('tickSliderStep', tag)] / 2:.3f} ms"])
        pixels, share = areas[(function, tag)], areas[(function, tag)] / CLIENT
        limit = 0.30 if boyle and circles.startswith("100 ") else None
        area_rows.append([f"area repainted by that {what}", f"{pixels:,} px",
                          f"{areas[('bareSliderStep', tag)]:,} px", f"{share:.0%} of the client area",
                          "" if limit is None else f"<= {limit:.0%}",
                          "" if limit is None else ("pass" if share <= limit else "FAIL"), "", ""])
    # The same page steps with View › Large Read-outs open, against the same floor and
    # targets: the large digits must not take a page step past them.
    for (function, tag), steps in ir.items():
        if function != "largeReadoutsStep":
            continue
        law, circles = tag.split(", ")
        boyle = law.startswith("rbBoyle")
        target = {"100 circles": 2, "357 circles": 3}.get(circles) if boyle else None
        ratio_row(f"page step on {law.split()[1]} under {law.split()[0]}, {circles}, "
                  "large read-outs open", steps / 2, ir[("bareSliderStep", tag)] / 2, target,
                  wall[(function, tag)] / 2, wall[("bareSliderStep", tag)] / 2)
    rows.extend(comparisons)
    rows.extend(area_rows)
    # The rows from here on compare the program with itself: how much more a larger or busier
    # window costs, not what Qt must do.
    ratio_row("growth: repaint with 1000 circles against none", ir[("repaint", "1000 circles")],
              ir[("repaint", "no circles")], 1.5, wall[("repaint", "1000 circles")],
              wall[("repaint", "no circles")])

    print("view at 200 % ...", file=sys.stderr)
    # On a screen that holds the window whole at that zoom; the page step against a repaint
    # of the whole window at the same zoom.
    zoomed = ("zoomedStep", "zoomedRepaint")
    ir, _ = qtest_csv(exe("view_bench"), "-callgrind", *zoomed, platform=large)
    wall, _ = qtest_csv(exe("view_bench"), "-median", str(MEDIAN), *zoomed, platform=large)
    tag = "rbBoyle tbVolume, 1000 circles"
    ratio_row("growth: page step on tbVolume under rbBoyle, 1000 circles, at 200 % "
              "(floor: its whole window repainted)",
              ir[("zoomedStep", tag)] / 2, ir[("zoomedRepaint", tag)], 1.5,
              wall[("zoomedStep", tag)] / 2, wall[("zoomedRepaint", tag)])

    print("moving molecules (callgrind, then wall clock) ...", file=sys.stderr)
    # A frame (the molecules moved on, the box and the push bar repainted) against the page
    # step on tbVolume under Boyle's law with as many circles, and that page step with the
    # molecules moving against it without them; a page step's iteration is a step each way.
    ir, _ = qtest_csv(exe("motion_bench"), "-callgrind")
    wall, _ = qtest_csv(exe("motion_bench"), "-median", str(MEDIAN))
    for circles, target in (("100 circles", 1), ("1000 circles", 2)):
        off, on = ("pageStep", f"{circles}, motion off"), ("pageStep", f"{circles}, motion on")
        ratio_row(f"frame of the moving molecules, {circles} (floor: the page step)",
                  ir[("frame", circles)], ir[off] / 2, target, wall[("frame", circles)],
                  wall[off] / 2)
        ratio_row(f"page step on tbVolume under rbBoyle with the molecules moving, {circles} "
                  "(floor: not moving)", ir[on] / 2, ir[off] / 2, 1.5, wall[on] / 2,
                  wall[off] / 2)

    print("diagram and measurements (callgrind, then wall clock) ...", file=sys.stderr)
    # The main thread's instructions alone: Qt hands the large fills of a window's first full
    # paint to worker threads, and callgrind would add what they did then to every figure.
    ir, _ = qtest_csv(exe("record_bench"), "-callgrind", VALGRIND_OPTS="--separate-threads=yes")
    wall, _ = qtest_csv(exe("record_bench"), "-median", str(MEDIAN))
    for (function, tag), steps in ir.items():
        if function != "pageStep" or tag.endswith("diagram closed"):
            continue
        law_slider, windows = tag.split(", ", 1)
        closed = (function, f"{law_slider}, diagram closed")
        law, slider = law_slider.split()
        ratio_row(f"growth: page step on {slider} under {law}, 1000 circles, {windows} "
                  "(floor: closed)",
                  steps / 2, ir[closed] / 2, 2, wall[(function, tag)] / 2, wall[closed] / 2)
    # Record's own work, then with the repaints it asks for, each beside an action that changes
    # nothing; 1 ms of work is taken as 3,000,000 instructions (1.5 per cycle at 2 GHz).
    for tag, floor_tag, target in (
            ("Record, 10000 rows", "an action that changes nothing, 10000 rows", 3_000_000),
            ("Record and the repaints it asks for, 10000 rows",
             "an action that changes nothing and its repaints, 10000 rows", None)):
        value, floor = ir[("record", tag)], ir[("record", floor_tag)]
        more = value - floor
        rows.append([f"growth: {tag.replace('10000', '10,000')}, diagram and table open "
                     "(floor: an empty action)",
                     f"{value:,.0f}", f"{floor:,.0f}", f"{more:+,.0f}",
                     "" if target is None else f"<= +{target:,} (1 ms)",
                     "" if target is None else ("pass" if more <= target else "FAIL"),
                     f"{wall[('record', tag)]:.3f} ms", f"{wall[('record', floor_tag)]:.3f} ms"])

    print("window logic ...", file=sys.stderr)
    ir, _ = qtest_csv(exe("logic_bench"), "-callgrind")
    wall, _ = qtest_csv(exe("logic_bench"), "-median", str(MEDIAN))
    for function, what in (("longestChain", "window logic: longest cascade (Boyle at 702 °C, pressure to its lower end)"),
                           ("calculateVolume", "window logic: one Calculate")):
        rows.append([what, f"{ir[(function, '')]:,.0f}", "", "", "", "",
                     f"{wall[(function, '')]:.4f} ms", ""])
    # The guard's snapshot and check against the cheapest page step with as many circles.
    for circles in ("100 circles", "1000 circles"):
        ratio_row(f"growth: guard of one action against a page step, {circles}",
                  ir[("guard", circles)], page_steps[circles], 0.05, wall[("guard", circles)],
                  None)
        rows.append([f"window logic: undo of one action, {circles}",
                     f"{ir[('undo', circles)]:,.0f}", "", "", "", "",
                     f"{wall[('undo', circles)]:.4f} ms", ""])

    print(f"memory over {ACTIONS:,} actions ...", file=sys.stderr)
    out, _ = run([exe("memory_bench"), str(ACTIONS)])
    kib = {}
    for row in csv.reader(io.StringIO(out)):
        if len(row) == 4 and row[0] == "memory":
            kib[(row[1], row[2])] = int(row[3])
    # Every window has been shown and the box drawn at its largest before the actions; after
    # the first 10,000 of them whatever the program keeps has reached its size, and the rest
    # must not add to it: a leak would show there.
    after, settled = f"after {ACTIONS} actions", f"after {SETTLED} actions"
    for field in ("VmHWM", "VmRSS", "heap in use"):
        grown = kib[(after, field)] - kib[(settled, field)]
        rows.append([f"growth: {field} after {ACTIONS:,} actions against after {SETTLED:,}",
                     f"{kib[(after, field)]:,} KiB", f"{kib[(settled, field)]:,} KiB",
                     f"{grown:+,} KiB", "<= +64 KiB", "pass" if grown <= 64 else "FAIL", "", ""])

    header = ["what", "instructions", "floor instructions", "ratio", "target", "result",
              "wall median", "floor wall median"]
    if markdown:
        print("| " + " | ".join(header) + " |")
        print("|" + "---|" * len(header))
        for r in rows:
            print("| " + " | ".join(r) + " |")
    else:
        widths = [max(len(str(x)) for x in col) for col in zip(header, *rows)]
        for r in [header, ["-" * w for w in widths], *rows]:
            print("  ".join(str(x).ljust(w) for x, w in zip(r, widths)).rstrip())
    return 0  # a benchmark reports; it never fails a run


if __name__ == "__main__":
    sys.exit(main())
