#!/usr/bin/python3
"""The extended power, exponential and logarithm against mpmath at 96 bits:
runs exp_log_cases (its path the first argument, the number of cases the
second) and fails when a result is more than one unit in the last place of
the 80-bit format off. Prints the largest error of each function."""
import multiprocessing
import subprocess
import sys

from mpmath.libmp import fzero, from_man_exp, mpf_exp, mpf_log, mpf_mul, mpf_sub, to_man_exp

PRECISION = 96
NAMES = {"p": "power", "e": "exponential", "l": "logarithm"}


def real(mantissa, exponent):
    return from_man_exp(int(mantissa), int(exponent))


def reference(kind, x, y):
    if kind == "p":
        return mpf_exp(mpf_mul(y, mpf_log(x, PRECISION + 32), PRECISION + 32), PRECISION)
    if kind == "e":
        return mpf_exp(x, PRECISION)
    return mpf_log(x, PRECISION)


def error_in_units(result, exact):
    """|result - exact| in units in the last place of a 64-bit mantissa at exact."""
    difference = mpf_sub(result, exact, PRECISION)
    if difference == fzero:
        return 0.0
    exact_mantissa, exact_exponent = to_man_exp(exact)
    unit_exponent = exact_exponent + abs(exact_mantissa).bit_length() - 64
    mantissa, exponent = to_man_exp(difference)
    return abs(mantissa) * 2.0 ** (exponent - unit_exponent)


def worst_of(lines):
    worst = {}
    for text in lines:
        kind, xm, xe, ym, ye, rm, re_ = text.split()
        error = error_in_units(real(rm, re_), reference(kind, real(xm, xe), real(ym, ye)))
        if error > worst.get(kind, (-1.0, ""))[0]:
            worst[kind] = (error, text)
    return worst


def main():
    cases = sys.argv[2] if len(sys.argv) > 2 else "1000000"
    lines = subprocess.run([sys.argv[1], cases], check=True, capture_output=True, text=True).stdout.splitlines()
    workers = min(4, multiprocessing.cpu_count())
    parts = [lines[k::workers] for k in range(workers)]
    with multiprocessing.Pool(workers) as pool:
        results = pool.map(worst_of, parts)
    failed = False
    for kind, name in NAMES.items():
        error, text = max(part[kind] for part in results if kind in part)
        print(f"{name}: at most {error:.4f} units in the last place ({text})")
        failed = failed or error > 1.0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
