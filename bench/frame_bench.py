#!/usr/bin/env python3
"""Whole-process drawing, start and memory benchmark of the game, with same-run yardsticks.

Runs the built game under Xvfb (started here when there is no display):
  frames  autoplay tapping through the largest shipped level, and a 300-tile level made from it
          (the heaviest board the game accepts), at each window size; the median and 99th
          percentile of a drawn game frame's main-thread CPU, next to the cost of one
          full-screen texture copy measured at the end of the same process, and their ratio;
          each with the game redrawing only what changed and redrawing everything (--redraw);
          as a returning player (a short headless run into a level first), and once as an
          install's first play, with the tutorial opening over the board (--first-play);
          with --runs N each figure is the median of N runs' (their p99 range beside it)
  start   time from launch to the first frame and to the menu taking taps, with the logo and
          without it (--no-logo), paired run by run with a bare SDL program that opens a
          window and presents one frame
  memory  peak resident memory in the menu and in the game scene, windowed and headless

Usage: bench/frame_bench.py [--renderer auto|gpu|software] [--sizes 1080x1920,540x960]
                            [--frames 900] [--runs 1] [--starts 5] [--level 179]
                            [--redraw changed|full|both] [--big-tiles 300] [--first-play 1]
"""
import argparse
import csv
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.environ.get("TT_GAME", os.path.join(ROOT, "build", "src", "app", "tripletile"))
BARE = os.environ.get("TT_BARE_SDL", os.path.join(ROOT, "build", "bench", "tripletile_bare_sdl"))


def percentile(values, p):
    values = sorted(values)
    if not values:
        return float("nan")
    k = (len(values) - 1) * p / 100.0
    lo, hi = int(k), min(int(k) + 1, len(values) - 1)
    return values[lo] + (values[hi] - values[lo]) * (k - lo)


def read_stats(path):
    frames, marks, values = [], {}, {}
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            if row["kind"] == "frame":
                frames.append(row)
            elif row["kind"] == "mark":
                marks.setdefault(row["label"], float(row["cpu_ms"]))
            elif row["kind"] == "value":
                values[row["label"]] = float(row["cpu_ms"])
    return frames, marks, values


def run_game(work, args, extra, fresh=True):
    stats = os.path.join(work, "stats.csv")
    data = os.path.join(work, "data")
    if fresh:
        shutil.rmtree(data, ignore_errors=True)
    cmd = [GAME, "--data-dir", data, "--seed", "1", "--frame-stats", stats] + extra
    launch = time.monotonic()
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        sys.exit("game failed (%d): %s\n%s" % (done.returncode, " ".join(cmd), done.stdout[-2000:]))
    frames, marks, values = read_stats(stats)
    return launch, frames, marks, values


def make_big_assets(work, level, tiles):
    """An assets folder like the shipped one whose level list ends with a `tiles`-tile board:
    `level`'s layout stacked again, half a tile across and four layers up, until it has that
    many tiles. Returns the folder and the new level's number."""
    source = os.path.join(ROOT, "assets")
    folder = os.path.join(work, "assets-big")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "levels"))
    for entry in os.listdir(source):
        if entry != "levels":
            os.symlink(os.path.join(source, entry), os.path.join(folder, entry))
    with open(os.path.join(source, "levels", "levels.json")) as f:
        levels = json.load(f)
    with open(os.path.join(source, "levels", "order.txt")) as f:
        order = [int(v) for v in f.read().replace("\n", ",").split(",") if v.strip()]
    base = levels["Levels"][order[level - 1]]["l"]
    cells = [base[i:i + 3] for i in range(1, len(base), 3)]
    top = max(c[2] for c in cells) + 1
    stacked, shift = list(cells), 0
    while len(stacked) < tiles:
        shift += 1
        for x, y, layer in cells:
            if len(stacked) == tiles:
                break
            stacked.append([x + shift % 2, y + shift % 2, layer + top * shift])
    layout = [base[0]] + [v for cell in stacked for v in cell]
    levels["Levels"].append({"l": layout, "m": 0})
    order.append(len(levels["Levels"]) - 1)
    with open(os.path.join(folder, "levels", "levels.json"), "w") as f:
        json.dump(levels, f)
    with open(os.path.join(folder, "levels", "order.txt"), "w") as f:
        f.write(",".join(str(v) for v in order))
    return folder, len(order)


def bench_frames(work, args, size, tiles=0, redraw="changed", first_play=False):
    number, assets = args.level, []
    if tiles:
        folder, number = make_big_assets(work, args.level, tiles)
        assets = ["--assets", folder]
    level = ["--autoplay", "1", "--start-level", str(number), "--frames", str(args.frames)]
    runs, peak = [], 0.0
    for _ in range(args.runs):
        if not first_play:
            # A returning player: a short headless run into a level first, so the tutorial that
            # opens over the board on an install's first play is behind them.
            run_game(work, args, ["--headless", "--window", size, "--autoplay", "1", "--frames",
                                  "360"] + assets)
        _, frames, _, values = run_game(work, args, ["--window", size, "--renderer", args.renderer,
                                                     "--redraw", redraw] + assets + level,
                                        fresh=first_play)
        game = [r for r in frames if r["label"] == "game" and r["drawn"] == "1"]
        drawn = [float(r["cpu_ms"]) for r in game]
        redrawn = [float(r.get("redrawn") or 1.0) for r in game]
        ref = values.get("screen_copy_ms", float("nan"))
        runs.append({"rows": game, "count": len(drawn), "median": statistics.median(drawn),
                     "p99": percentile(drawn, 99),
                     "process": statistics.median(float(r["process_cpu_ms"]) for r in game),
                     "ref": ref, "redrawn": statistics.median(redrawn),
                     "whole": sum(1 for r in redrawn if r >= 0.999) / max(1, len(redrawn))})
        peak = max(peak, values.get("peak_rss_kb", 0) / 1024.0)
    # On a shared machine one run's tail moves with its neighbours' load: with several runs,
    # each figure is the median of the runs' figures (copies from each run's own yardstick).
    def mid(key):
        return statistics.median(r[key] for r in runs)
    p99s = sorted(r["p99"] for r in runs)
    spread = "" if len(runs) == 1 else " (medians of %d runs; p99 %.2f-%.2f ms)" % (
        len(runs), p99s[0], p99s[-1])
    print("frames %-9s %3s tiles, %-9s redraw %-7s drawn game frames %4d: main-thread CPU median %7.2f ms, "
          "p99 %7.2f ms; process CPU median %7.2f ms; one full-screen copy %.3f ms; p99 = %.1f copies "
          "(median %.1f); screen redrawn median %.0f%%, drawn whole %.0f%% of frames%s"
          % (size, tiles or "max", "first" if first_play else "returning", redraw, mid("count"),
             mid("median"), mid("p99"), mid("process"), mid("ref"),
             statistics.median(r["p99"] / r["ref"] for r in runs),
             statistics.median(r["median"] / r["ref"] for r in runs), 100 * mid("redrawn"),
             100.0 * mid("whole"), spread))
    print_paths([row for r in runs for row in r["rows"]])
    return peak


PATHS = ["opaque_copy", "blended_copy", "modulated_copy", "scaled_copy", "scaled_modulated_copy",
         "opaque_fill", "blended_fill", "triangles"]


def print_paths(drawn):
    """The pixels each drawing path covered (in screens) in a drawn frame: the mean over the
    frames drawn whole and over the others."""
    if not drawn or PATHS[0] not in drawn[0] or not drawn[0][PATHS[0]]:
        return
    whole = [r for r in drawn if float(r.get("redrawn") or 1.0) >= 0.999]
    part = [r for r in drawn if float(r.get("redrawn") or 1.0) < 0.999]
    for name, rows in (("whole", whole), ("partial", part)):
        if rows:
            means = ", ".join("%s %.2f" % (p, statistics.mean(float(r[p] or 0) for r in rows))
                              for p in PATHS)
            print("       paths, %s frames (%d), screens drawn by each: %s" % (name, len(rows), means))


def bench_start(work, args, size):
    first = {"logo": [], "no logo": []}
    menu = {"logo": [], "no logo": []}
    bare_first = []
    menu_peak = 0.0
    for _ in range(args.starts):
        launch = time.monotonic()
        out = subprocess.run([BARE, "--window", size] + (["--gpu"] if args.renderer == "gpu" else []),
                             stdout=subprocess.PIPE, text=True)
        for line in out.stdout.splitlines():
            if line.startswith("first_frame "):
                bare_first.append((float(line.split()[1]) - launch) * 1000.0)
        for mode, extra in (("logo", []), ("no logo", ["--no-logo"])):
            launch, _, marks, values = run_game(
                work, args, ["--window", size, "--renderer", args.renderer, "--frames", "240"] + extra)
            first[mode].append((marks["first_frame"] - launch) * 1000.0)
            if "menu_ready" in marks:
                menu[mode].append((marks["menu_ready"] - launch) * 1000.0)
            if mode == "logo":
                menu_peak = values.get("peak_rss_kb", 0) / 1024.0
    b = statistics.median(bare_first)
    for mode in ("logo", "no logo"):
        g = statistics.median(first[mode])
        m = statistics.median(menu[mode]) if menu[mode] else float("nan")
        print("start  %-9s %-7s first frame %6.1f ms (bare SDL program %6.1f ms, %.2fx); menu "
              "taking taps %6.1f ms (medians of %d paired runs)" % (size, mode, g, b, g / b, m,
                                                                  args.starts))
    return menu_peak


def bench_headless_memory(work, args, size):
    _, _, _, menu = run_game(work, args, ["--headless", "--window", size, "--frames", "240"])
    _, _, _, game = run_game(work, args, ["--headless", "--window", size, "--autoplay", "1",
                                          "--start-level", str(args.level), "--frames", "600"])
    return menu.get("peak_rss_kb", 0) / 1024.0, game.get("peak_rss_kb", 0) / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--renderer", default="auto", choices=["auto", "gpu", "software"])
    parser.add_argument("--sizes", default="1080x1920,540x960")
    parser.add_argument("--frames", type=int, default=900)
    parser.add_argument("--starts", type=int, default=5)
    parser.add_argument("--runs", type=int, default=1,
                        help="runs of each frame measurement; figures are the runs' medians")
    parser.add_argument("--level", type=int, default=179, help="150 tiles, the largest shipped")
    parser.add_argument("--redraw", default="both", choices=["changed", "full", "both"],
                        help="the game's --redraw for the frame runs; both measures each")
    parser.add_argument("--big-tiles", type=int, default=300,
                        help="tiles of the stacked board also measured; 0 leaves it out")
    parser.add_argument("--first-play", type=int, default=1, choices=[0, 1],
                        help="1 also measures an install's first play, the tutorial over the board")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x2048x24",
                               sys.executable] + sys.argv)
    print("renderer %s, level %d, %d frames a run" % (args.renderer, args.level, args.frames))
    with tempfile.TemporaryDirectory() as work:
        for size in args.sizes.split(","):
            modes = ["changed", "full"] if args.redraw == "both" else [args.redraw]
            for mode in modes:
                peak = bench_frames(work, args, size, 0, mode)
                if mode == modes[0]:
                    game_peak = peak
                if args.big_tiles:
                    bench_frames(work, args, size, args.big_tiles, mode)
            if args.first_play:
                bench_frames(work, args, size, 0, modes[0], first_play=True)
            menu_peak = bench_start(work, args, size)
            hmenu, hgame = bench_headless_memory(work, args, size)
            print("memory %-9s peak RSS: menu %.1f MB, game %.1f MB windowed; menu %.1f MB, "
                  "game %.1f MB headless" % (size, menu_peak, game_peak, hmenu, hgame))


if __name__ == "__main__":
    main()
