#!/usr/bin/env python3
"""Writes the comparison corpus: Yagi designs for scripts/calibrate.sh.

    calibration/make_designs.py TVX OUTPUT_FOLDER

The designs spread over what builders make: 2 to 17 elements, 7 to 432 MHz, element
diameters of 0.0005 to 0.01 wavelength, spacings of 0.08 to 0.35 wavelength, simple,
folded and tapered fed elements. They are laid out by rule of thumb, the way a builder
starts a beam: the parasitic elements from the resonant length of their diameter
(reflector 4 to 6 % longer, directors 6 to 14 % shorter, shorter along the boom), and the fed
element then cut, by a few analyses in `tvx --analyze`, until the designer's model
finds it resonant (X = 0) at the design frequency, as F4 D would. A fixed seed makes
the corpus the same on every run.
"""
import json
import math
import random
import subprocess
import sys
from pathlib import Path

FREQUENCIES = [7.1, 10.12, 14.2, 18.1, 21.2, 24.95, 28.5, 50.2, 70.2, 144.3, 222.1, 432.2]
MAX_DIAMETER_MM = 120.0  # the form's limits
MIN_DIAMETER_MM = 0.1


def resonant_length(wavelength, diameter):
    """Tip-to-tip length of a resonant thin dipole (metres), an empirical fit."""
    return wavelength * (0.5 - 0.1727 / math.log(wavelength / diameter))


# The taper compensation of the designer (inches), to lay tubes out so that their
# equivalent uniform element has a wanted length.
def line_impedance(lam, radius):
    return 43.08 * math.log(lam / radius) - 33.9


def section_weight(f, g):
    e = (2 * math.sin(g) - 2 * math.sin(f)) / (2 * g - 2 * f)
    a = math.atan(e - math.cos(e * e - 1))
    return 0.4025 * a - 0.6903 * e if e >= 0 else 0.403 * a - 0.646 * e


def section_factor(rho, y):
    p = rho + 1 / (2 * rho) + (rho - 1 / rho) * y
    q = 1 / rho + rho / 2 + (1 / rho - rho) * y
    return p / q


def equivalent_half(sections_in, diameters_in, frequency):
    lam = 1.181e4 / frequency
    h = sum(sections_in)
    z0 = line_impedance(lam, diameters_in[0] / 2)
    x = heq = 0.0
    for length, diameter in zip(sections_in, diameters_in):
        rho = z0 / line_impedance(lam, diameter / 2)
        k = section_factor(rho, section_weight(math.pi * x / h, math.pi * (x + length) / h))
        heq += k * length
        x += length
    return heq


def tube_sections(length, inner_cm, diameters_mm, frequency):
    """Half-element section lengths (cm) whose equivalent element is `length` metres:
    the inner sections as given, the tip cut to fit."""
    cm_to_in, mm_to_in = 0.3937007989, 0.03937008
    d_in = [d * mm_to_in for d in diameters_mm]
    target = length / 2 / 0.0254  # half length, inches
    tip = max(5.0, target * 0.3)
    for _ in range(40):
        sections = [c * cm_to_in for c in inner_cm] + [tip]
        error = equivalent_half(sections, d_in, frequency) - target
        if abs(error) < 1e-4:
            break
        tip -= error * 1.1
        tip = max(tip, 1.0)
    return inner_cm + [tip / cm_to_in]


class Layout:
    def __init__(self, name, frequency, directors, diameter, spacings, lengths):
        self.name = name
        self.frequency = frequency
        self.directors = directors
        self.diameter = diameter  # metres
        self.spacings = spacings  # reflector spacing first, then the directors', metres
        self.lengths = lengths  # metres, reflector first
        self.fold = 0.0  # conductor separation, metres; 0 for a simple dipole
        self.taper = None  # (diameters mm, inner section lengths cm per element)

    def file_text(self):
        n = self.directors + 2
        lines = [self.frequency, self.directors]
        lengths = list(self.lengths)
        schedule = None
        if self.taper:
            diameters, inner = self.taper
            schedule = [tube_sections(lengths[e], inner[e], diameters, self.frequency)
                        for e in range(n)]
            lines += [diameters[0]] * n
        else:
            lines += [self.diameter * 1000] * n
        lines += lengths
        lines += self.spacings[1:]
        lines += [self.spacings[0], 1 if self.fold else 0, self.fold * 1000, 0]
        if self.taper:
            diameters, _ = self.taper
            lines += [len(diameters)] + diameters
            for s in range(len(diameters)):
                lines += [schedule[e][s] for e in range(n)]
        else:
            lines += [0]
        return "".join(" %.7g \r\n" % v for v in lines)


def analyse(tvx, path):
    out = subprocess.run([tvx, "--analyze", str(path)], capture_output=True, text=True).stdout
    result = json.loads(out.splitlines()[0])
    if "error" in result:
        raise RuntimeError(f"{path}: {result['error']}")
    return result


def tune_fed_element(tvx, layout, path):
    """Cuts the fed element until the designer's reactance is within 0.05 ohm of 0."""
    def reactance(length):
        layout.lengths[1] = length
        path.write_bytes(layout.file_text().encode())
        return analyse(tvx, path)["feedReactance"]

    a = layout.lengths[1]
    b = a * 1.01
    xa, xb = reactance(a), reactance(b)
    for _ in range(30):
        if abs(xb) < 0.05 or xb == xa:
            break
        a, b, xa = b, b - xb * (b - a) / (xb - xa), xb
        xb = reactance(b)
    reactance(b)


def layout_for(rng, index, kind, elements, frequency):
    wavelength = 299.7925 / frequency
    # Diameter: log-uniform in 0.0005..0.01 wavelength, within the form's limits.
    low = max(0.0005, MIN_DIAMETER_MM / 1000 / wavelength)
    high = min(0.01, MAX_DIAMETER_MM / 1000 / wavelength)
    d_ratio = math.exp(rng.uniform(math.log(low), math.log(high)))
    diameter = d_ratio * wavelength
    directors = elements - 2
    # Spacings: a reflector at 0.12-0.25, the first director close (0.08-0.15), the
    # spacings growing along longer booms to 0.2-0.35; some beams close-spaced
    # throughout, some wide.
    style = rng.choice(["growing", "growing", "close", "wide"])
    spacings = [rng.uniform(0.12, 0.25)]
    for k in range(directors):
        if style == "close":
            s = rng.uniform(0.08, 0.13)
        elif style == "wide":
            s = rng.uniform(0.25, 0.35)
        else:
            grow = k / max(1, directors - 1)
            s = rng.uniform(0.08, 0.15) + grow * rng.uniform(0.1, 0.2)
        spacings.append(min(0.35, max(0.08, s)))
    resonant = resonant_length(wavelength, diameter)
    lengths = [resonant * rng.uniform(1.04, 1.06), resonant * 0.98]
    for k in range(directors):
        shorter = rng.uniform(0.06, 0.08) + 0.06 * k / max(1, directors - 1)
        lengths.append(resonant * (1 - shorter))
    name = "%s%02dE%02d" % (kind[0].upper(), elements, index)
    layout = Layout(name, frequency, directors, diameter, [s * wavelength for s in spacings],
                    lengths)
    if kind == "folded":
        layout.fold = diameter * rng.uniform(3, 8)
    if kind == "tapered":
        sections = rng.randint(2, 5)
        centre_mm = diameter * 1000 * rng.uniform(1.2, 1.6)
        ratio = rng.uniform(0.7, 0.85)
        diameters = [round(centre_mm * ratio**s, 2) for s in range(sections)]
        # Centre and inner tubes a fixed share of the half element; the tip fits.
        inner = []
        for e in range(elements):
            half_cm = lengths[e] / 2 * 100
            share = [rng.uniform(0.18, 0.3) for _ in range(sections - 1)]
            scale = min(1.0, 0.85 / sum(share))
            inner.append([round(half_cm * s * scale, 1) for s in share])
        layout.taper = (diameters, inner)
    return layout


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    tvx, folder = sys.argv[1], Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(20261213)
    kinds = ["simple"] * 27 + ["folded"] * 19 + ["tapered"] * 19
    counts = list(range(2, 18))
    for index, kind in enumerate(kinds, start=1):
        elements = counts[(index * 7) % len(counts)]
        frequency = FREQUENCIES[(index * 5) % len(FREQUENCIES)]
        layout = layout_for(rng, index, kind, elements, frequency)
        path = folder / (layout.name + ".ANT")
        tune_fed_element(tvx, layout, path)
        print(path.name, kind, elements, frequency)


if __name__ == "__main__":
    main()
