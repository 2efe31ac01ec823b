#!/usr/bin/env python3
"""The agreement of the designer's model with NEC-2 over a corpus of designs.

Run through scripts/calibrate.sh. For each design file: the designer's figures and
nec2c's (through `tvx --crosscheck --json`, at the segment count from which more
segments change R and X by less than 0.3 ohm or 0.5 % and the gain by less than 0.02 dB;
the decks take NEC-2's extended kernel where segments are short), and the frequency
where the feed reactance crosses 0 in each model (a fine `tvx --sweep` for the
designer, the secant method on single-frequency runs for nec2c). Then the differences,
model minus NEC-2, per class of design. --cache FILE keeps each design's figures as it
is done, so that a run that was stopped goes on where it was.

A further model is one more entry in MODELS: the switches that make `tvx --analyze` and
`tvx --sweep` use it; its differences from NEC-2 then get their own columns.
"""
import argparse
import concurrent.futures
import json
import math
import re
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

SEGMENT_STEPS = [21, 31, 41, 61, 81, 101, 141, 201]
# nec2c's time grows with the cube of the segments in all: 1800 take about 8 s here, the
# 3400 of 17 elements of 201 segments more than a minute. A design not converged by then
# is reported as such.
MOST_SEGMENTS = 1800
FIGURES = [  # key, heading, unit, how the difference is taken
    ("feedResistance", "Feed resistance R", "%", "relative"),
    ("feedReactance", "Feed reactance X", "ohms", "absolute"),
    ("forwardGain", "Forward gain", "dB", "absolute"),
    ("frontToBack", "F/B ratio", "dB", "absolute"),
    ("resonance", "Resonance (X = 0)", "%", "relative"),
]


def run(command):
    return subprocess.run(command, capture_output=True, text=True)


def json_line(text):
    return json.loads(text.splitlines()[0])


# ---- the designer's model -------------------------------------------------------------
def designer_figures(tvx, design, model=()):
    out = run([tvx, "--analyze", *model, str(design)]).stdout
    if not out:
        raise RuntimeError("tvx --analyze " + " ".join(model) + " gave no result")
    result = json_line(out)
    if "error" in result:
        raise RuntimeError(result["error"])
    return result


def designer_reactances(tvx, design, span_percent, points, model=()):
    out = run([tvx, "--sweep", str(design), "--csv", "--points", str(points), "--span",
               str(span_percent), *model]).stdout
    rows = [line.split(",") for line in out.splitlines()[1:] if line]
    # A sample the model cannot analyse has empty figures: it has no reactance to offer.
    return sorted((float(r[0]), float(r[4])) for r in rows if r[4])  # none when it cannot sweep


# ---- NEC-2 (nec2c) --------------------------------------------------------------------
class Nec2:
    def __init__(self, stepped):
        self.stepped = stepped
        self.segments = {}

    def options(self):
        return ["--stepped"] if self.stepped else []

    def crosscheck(self, tvx, design, segments):
        done = run([tvx, "--crosscheck", str(design), "--json", "--segments", str(segments)] +
                   self.options())
        if done.returncode == 2:  # segments too short against the radius
            return None
        if done.returncode != 0:
            raise RuntimeError(done.stderr.strip() or done.stdout.strip())
        return json_line(done.stdout)

    def converged(self, tvx, design, wires):
        """The cross-check at the segment count where NEC-2 has converged."""
        previous = None
        for segments in SEGMENT_STEPS:
            if previous and segments * wires > MOST_SEGMENTS:
                break
            result = self.crosscheck(tvx, design, segments)
            if result is None:
                break
            if previous and close(previous["nec2"], result["nec2"]):
                self.segments[design] = previous["deck"]["segments"]
                return previous
            previous = result
        if previous is None:
            raise RuntimeError("no segment count NEC-2 can model")
        self.segments[design] = previous["deck"]["segments"]
        previous["unconverged"] = True
        return previous

    def reactance(self, tvx, design, frequency):
        """The feed reactance at one frequency, the deck's geometry kept."""
        deck = run([tvx, "--nec", str(design), "--segments", str(self.segments[design])] +
                   self.options()).stdout
        cards = []
        for card in deck.splitlines():
            if card.startswith("FR"):
                cards += ["FR 0 1 0 0 %.9g 0" % frequency, "XQ"]
            elif not card.startswith("RP"):
                cards.append(card)
        with tempfile.TemporaryDirectory(prefix="tvx-calibrate") as folder:
            (Path(folder) / "sweep.nec").write_text("\n".join(cards) + "\n")
            done = run(["nec2c", "-i", folder + "/sweep.nec", "-o", folder + "/sweep.out"])
            if done.returncode != 0:
                raise RuntimeError("nec2c failed on the sweep")
            text = (Path(folder) / "sweep.out").read_text()
        samples = parse_nec_sweep(text)
        if not samples:
            raise RuntimeError("no impedance in nec2c's output")
        return samples[0][1]


def close(a, b):
    for key in ("feedResistance", "feedReactance"):
        if abs(a[key] - b[key]) > max(0.3, 0.005 * abs(b[key])):
            return False
    return abs(a["forwardGain"] - b["forwardGain"]) < 0.02


def parse_nec_sweep(text):
    samples = []
    frequency = None
    lines = text.splitlines()
    for i, line in enumerate(lines):
        found = re.search(r"FREQUENCY\s*[:=]\s*([0-9.Ee+-]+)\s*MHZ", line, re.IGNORECASE)
        if found:
            frequency = float(found.group(1))
        if "ANTENNA INPUT PARAMETERS" in line and frequency is not None:
            for data in lines[i + 1:i + 8]:
                words = data.split()
                try:
                    numbers = [float(w) for w in words]
                except ValueError:
                    continue
                if len(numbers) >= 8:
                    samples.append((frequency, numbers[7]))
                    break
    return sorted(samples)


# ---- resonance ------------------------------------------------------------------------
def zero_crossing(samples):
    """The frequency where X crosses 0 nearest the middle of the samples, by linear
    interpolation; None when it does not cross."""
    middle = samples[len(samples) // 2][0]
    best = None
    for (f1, x1), (f2, x2) in zip(samples, samples[1:]):
        if x1 == 0:
            root = f1
        elif (x1 < 0) != (x2 < 0):
            root = f1 + (f2 - f1) * x1 / (x1 - x2)
        else:
            continue
        if best is None or abs(root - middle) < abs(best - middle):
            best = root
    return best


def designer_resonance(tvx, design, model=()):
    # tvx --sweep is centred on the design frequency: one fine sweep, in steps of 0.05 %.
    samples = designer_reactances(tvx, design, 16.0, 321, model)
    return zero_crossing(samples) if samples else None


def nec_resonance(nec, tvx, design, centre, reactance):
    """X = 0 from the design frequency, in a few single-frequency nec2c runs where a sweep
    would take twenty: a step of 2 % towards resonance (more until X changes sign), then
    regula falsi in the bracket (the Illinois variant), which also holds where X wiggles
    on a long boom."""
    f_a, x_a = centre, reactance
    towards = 0.98 if x_a > 0 else 1.02
    f_b, x_b = f_a * towards, nec.reactance(tvx, design, f_a * towards)
    while (x_a > 0) == (x_b > 0):
        if abs(f_b / centre - 1) > 0.15:
            return None
        f_a, x_a = f_b, x_b
        f_b = f_b * towards
        x_b = nec.reactance(tvx, design, f_b)
    for _ in range(30):
        f_c = f_b - x_b * (f_b - f_a) / (x_b - x_a)
        x_c = nec.reactance(tvx, design, f_c)
        if abs(x_c) < 0.02 or abs(f_b - f_a) < 1e-6 * centre:
            return f_c
        if (x_c > 0) == (x_b > 0):
            x_a /= 2
        else:
            f_a, x_a = f_b, x_b
        f_b, x_b = f_c, x_c
    return f_c


# ---- the corpus -----------------------------------------------------------------------
def design_classes(design, result):
    """Fed element (simple, folded, tapered) and boom length against 0.8 wavelength."""
    values = [v.split()[0] for v in Path(design).read_text().splitlines() if v.strip()]
    directors = round(float(values[1]))
    n = directors + 2
    folded = float(values[2 + 2 * n + directors + 1]) != 0
    fed = "tapered" if result["tapered"] else "folded" if folded else "simple"
    wavelength = 299.7925 / result["frequency"]
    boom = "boom < 0.8 wl" if result["arrayLength"] / wavelength < 0.8 else "boom >= 0.8 wl"
    return fed, boom


def difference(kind, model, reference):
    if model is None or reference is None:
        return None
    if kind == "relative":
        return 100 * (model - reference) / abs(reference)
    return model - reference


def measure(tvx, design, stepped):
    """One design: the figures of every model and of NEC-2."""
    nec = Nec2(stepped)
    own = designer_figures(tvx, design)
    check = nec.converged(tvx, design, own["elementCount"] + 2)
    figures = {"nec2": dict(check["nec2"],
                            resonance=nec_resonance(nec, tvx, design, own["frequency"],
                                                    check["nec2"]["feedReactance"]))}
    for model, switches in MODELS.items():
        # A model that cannot analyse a design (or sweep it) leaves its figures out,
        # counted in the table, without losing the design for the others.
        try:
            figures[model] = designer_figures(tvx, design, switches)
        except RuntimeError:
            figures[model] = {key: None for key, _, _, _ in FIGURES}
        figures[model]["resonance"] = designer_resonance(tvx, design, switches)
    return own, figures, check


def measure_job(job):
    """measure() in a worker: the outcome, or the fault as a text; a line on stderr."""
    tvx, design, stepped, cache = job
    try:
        outcome = measure(tvx, design, stepped)
    except RuntimeError as fault:
        print(f"{Path(design).name}: {fault}", file=sys.stderr, flush=True)
        return str(fault)
    if cache:
        with open(cache, "a") as kept:
            kept.write(json.dumps({"design": str(design), "stepped": stepped,
                                   "outcome": outcome}) + "\n")
    deck = outcome[2]["deck"]
    print(f"{Path(design).name:12}{' stepped' if stepped else '':9}{deck['segments']:4} segments"
          + (" (EK)" if deck["extendedKernel"] else "")
          + (" NOT CONVERGED" if outcome[2].get("unconverged") else ""),
          file=sys.stderr, flush=True)
    return outcome


# The models compared with NEC-2: the switches that choose each in tvx --analyze and
# tvx --sweep. The precise engine's resonance comes once tvx --sweep takes --model.
MODELS = {
    "designer": [],
    "precise": ["--model", "precise"],
}


def csv_lines(design, fed, boom, check, figures):
    lines = []
    for model in ["nec2", *MODELS]:
        f = figures[model]
        values = ",".join("%.4f" % f[k] if f[k] is not None else ""
                          for k in ("feedResistance", "feedReactance", "forwardGain",
                                    "frontToBack", "resonance"))
        lines.append("%s,%s,%s,%d,%s,%s,%s" % (Path(design).name, fed, boom,
                                                check["deck"]["segments"],
                                                check["deck"]["extendedKernel"], model, values))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tvx")
    parser.add_argument("designs", nargs="+")
    parser.add_argument("--csv", help="also write every design's figures to this file")
    parser.add_argument("--jobs", type=int, default=2, help="designs measured at once")
    parser.add_argument("--cache", help="keep each design's figures here, and reuse them")
    args = parser.parse_args()

    # Tapered designs twice: as their equivalent uniform elements and as their tubes.
    kept = {}
    if args.cache and Path(args.cache).exists():
        for line in Path(args.cache).read_text().splitlines():
            entry = json.loads(line)
            kept[(entry["design"], entry["stepped"])] = entry["outcome"]
    jobs = []
    for design in args.designs:
        tapered = designer_figures(args.tvx, design)["tapered"]
        jobs += [(args.tvx, design, False, args.cache)]
        jobs += [(args.tvx, design, True, args.cache)] if tapered else []
    to_do = [job for job in jobs if (str(job[1]), job[2]) not in kept]
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        for job, outcome in zip(to_do, pool.map(measure_job, to_do)):
            kept[(str(job[1]), job[2])] = outcome

    rows = []  # (classes, differences per model)
    csv = ["file,class,boom,segments,extendedKernel,model,R,X,gain,FB,resonance"]
    for _, design, stepped, _ in jobs:
        outcome = kept[(str(design), stepped)]
        if isinstance(outcome, str):
            continue
        own, figures, check = outcome
        fed, boom = design_classes(design, own)
        if fed == "tapered":
            fed += " (stepped)" if stepped else " (equivalent)"
        diffs = {model: {key: difference(kind, figures[model][key], figures["nec2"][key])
                         for key, _, _, kind in FIGURES}
                 for model in MODELS}
        rows.append(([fed] if stepped else [fed, boom, "all"], diffs))
        csv += csv_lines(design, fed, boom, check, figures)
    if args.csv:
        Path(args.csv).write_text("\n".join(csv) + "\n")
    print_tables(rows, len(args.designs))


def print_tables(rows, count):
    order = ["simple", "folded", "tapered (equivalent)", "tapered (stepped)", "boom < 0.8 wl",
             "boom >= 0.8 wl", "all"]
    print(f"Agreement with NEC-2 (nec2c) on {count} designs: model minus NEC-2")
    print("mean: the average difference (its sign shows the bias); |mean|: the average size;")
    print("worst: the largest difference, with its sign. R and resonance in % of NEC-2's.")
    for key, heading, unit, _ in FIGURES:
        print()
        line = f"{heading + ' (' + unit + ')':30}"
        for model in MODELS:
            line += f"| {model:^26}"
        print(line)
        line = f"{'class':24}{'n':>6}"
        for _ in MODELS:
            line += f"| {'mean':>8}{'|mean|':>9}{'worst':>9}"
        print(line)
        for name in order:
            members = [d for classes, d in rows if name in classes]
            if not members:
                continue
            line = f"{name:24}{len(members):6}"
            for model in MODELS:
                values = [d[model][key] for d in members if d[model][key] is not None]
                if not values:
                    line += f"| {'-':>8}{'-':>9}{'-':>9}"
                    continue
                worst = max(values, key=abs)
                line += (f"| {statistics.mean(values):8.2f}"
                         f"{statistics.mean(abs(v) for v in values):9.2f}{worst:+9.2f}")
            missing = sum(1 for d in members for m in MODELS if d[m][key] is None)
            if missing:
                line += f"  ({missing} without a value)"
            print(line)


if __name__ == "__main__":
    main()
