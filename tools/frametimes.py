#!/usr/bin/env python3
"""Frame times of a windowed autoplay session: the longest frame, p95, median and a histogram.

    tools/frametimes.py                      # build/default/tidyhouse, 120 s, all cores
    tools/frametimes.py --cpus 0,1 --seconds 600
    tools/frametimes.py --file times.txt     # summarise a list the game wrote (--frame-times)

The game runs in a real window (under xvfb-run when there is no display) with the scripted
player and real frame times, and writes each frame's length; a stall when a scene opens shows
as the longest frame. Exit status 1 when a frame took longer than --limit milliseconds.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

BUCKETS = [8, 16.7, 33.3, 50, 100, 250, 1000]


def percentile(sorted_ms, q):
    if not sorted_ms:
        return 0.0
    i = min(len(sorted_ms) - 1, max(0, int(round(q * (len(sorted_ms) - 1)))))
    return sorted_ms[i]


def run_game(args, out_file):
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    binary = args.binary or os.path.join(repo, "build", "default", "tidyhouse")
    data = tempfile.mkdtemp(prefix="tidy-frametimes-")
    cmd = [binary, "--autoplay", "--seed", str(args.seed), "--seconds", str(args.seconds),
           "--size", args.size, "--data-dir", data, "--frame-times", out_file] + args.game_args
    if args.cpus:
        cmd = ["taskset", "-c", args.cpus] + cmd
    if not os.environ.get("DISPLAY"):
        if not shutil.which("xvfb-run"):
            sys.exit("frametimes: no display and no xvfb-run (apt-get install xvfb xauth)")
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24"] + cmd
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    for line in done.stdout.splitlines():
        if line.startswith("autoplay:") and "levels won" in line:
            print(line)
    shutil.rmtree(data, ignore_errors=True)
    if done.returncode != 0:
        print(done.stdout[-2000:], file=sys.stderr)
        sys.exit(f"frametimes: the game exited with {done.returncode}")


def summarise(times, limit):
    if not times:
        sys.exit("frametimes: no frames")
    ordered = sorted(times)
    elapsed, at = 0.0, []
    for t in times:
        at.append(elapsed)
        elapsed += t
    worst = max(range(len(times)), key=lambda i: times[i])
    print(f"frames {len(times)} over {elapsed / 1000:.1f} s")
    print(f"longest {times[worst]:.1f} ms (frame {worst + 1}, {at[worst] / 1000:.1f} s in)")
    print(f"p99 {percentile(ordered, 0.99):.1f} ms  p95 {percentile(ordered, 0.95):.1f} ms  "
          f"median {percentile(ordered, 0.5):.1f} ms")
    low = 0.0
    for high in BUCKETS + [float("inf")]:
        n = sum(1 for t in times if low <= t < high)
        label = f"{low:g}-{high:g} ms" if high != float("inf") else f">= {low:g} ms"
        print(f"  {label:>14} {n:7d} {'#' * min(60, (n * 60 + len(times) - 1) // len(times))}")
        low = high
    slow = [(at[i], times[i]) for i in range(len(times)) if times[i] > limit]
    for when, ms in slow[:20]:
        print(f"  over {limit:g} ms: {ms:.1f} ms at {when / 1000:.1f} s")
    return 1 if slow else 0


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--binary", help="the game (default build/default/tidyhouse)")
    p.add_argument("--seconds", type=float, default=120, help="length of the session (real seconds)")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--size", default="1280x720")
    p.add_argument("--cpus", help="pin the game to these processors (taskset list, e.g. 0,1)")
    p.add_argument("--limit", type=float, default=50, help="frames longer than this (ms) are listed")
    p.add_argument("--file", help="summarise this list of frame times instead of running the game")
    p.add_argument("game_args", nargs="*", help="more flags for the game (after --)")
    args = p.parse_args()
    if args.file:
        path = args.file
    else:
        fd, path = tempfile.mkstemp(prefix="tidy-frametimes-", suffix=".txt")
        os.close(fd)
        run_game(args, path)
    with open(path) as f:
        times = [float(line) for line in f if line.strip()]
    if not args.file:
        os.unlink(path)
    sys.exit(summarise(times, args.limit))


if __name__ == "__main__":
    main()
