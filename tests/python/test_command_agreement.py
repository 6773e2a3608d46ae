"""The module and the batch command share one code path: given each float64's
exact decimal expansion, `settle` gives the module's numbers bit for bit.
(A short decimal text such as 0.1 is read into 80 bits nearer to 0.1 than the
float64 0.1, so there the two may differ in the last digit.)"""
import csv
import decimal
import io
import math
import os
import subprocess

import numpy as np
import pytest

import settling_velocity as sv

ROWS = 3000


@pytest.fixture(scope="module")
def settle():
    program = os.environ.get("SV_SETTLE")
    if not program:
        pytest.skip("SV_SETTLE is not set (run the tests through ctest)")

    def run(command, columns=None, options=()):
        text = ""
        if columns:
            names = list(columns)
            lines = [",".join(names)]
            lines += [",".join(exact(v) for v in row) for row in zip(*(columns[n] for n in names))]
            text = "\n".join(lines) + "\n"
        out = subprocess.run([program, command, *options], input=text, capture_output=True, text=True,
                             check=True).stdout
        return list(csv.DictReader(io.StringIO(out)))

    return run


def exact(value):
    """The float64's exact decimal expansion, in plain notation."""
    return format(decimal.Decimal(float(value)), "f")


def read(rows, column):
    return np.array([float(r[column]) if r[column] else math.nan for r in rows])


def assert_same_bits(got, want):
    assert got.shape == want.shape
    same = (got == want) | (np.isnan(got) & np.isnan(want))
    assert same.all(), [(g, w) for g, w in zip(got[~same][:5], want[~same][:5])]


@pytest.fixture(scope="module")
def water():
    rng = np.random.default_rng(24)
    return {"temperature_C": rng.uniform(-2, 40, ROWS), "salinity_g_kg": rng.uniform(0, 42, ROWS),
            "grain_density_kg_m3": rng.uniform(1100, 3200, ROWS)}


def test_water(settle, water):
    columns = {k: water[k] for k in ("temperature_C", "salinity_g_kg")}
    rows = settle("water", columns)
    assert_same_bits(read(rows, "density_kg_m3"), sv.water_density(*columns.values()))
    assert_same_bits(read(rows, "viscosity_kg_m_s"), sv.water_viscosity(*columns.values()))
    flags = read(rows, "water_in_range")
    assert np.array_equal(flags == 1, sv.water_in_range(*columns.values())) and 0 < flags.sum() < ROWS


@pytest.mark.parametrize("exact_fluid", [False, True])
def test_spheres_both_ways(settle, water, exact_fluid):
    rng = np.random.default_rng(25)
    fluid = (water["temperature_C"], water["salinity_g_kg"], water["grain_density_kg_m3"])
    options = ["--on-error", "mark"] + (["--exact-fluid"] if exact_fluid else [])
    diameters = 10 ** rng.uniform(-3, 2, ROWS)  # up to beyond the law's range
    diameters[::300] *= -1  # sizes no grain has: refused by both
    diameters[1::300] = 0
    rows = settle("velocity", {"diameter_mm": diameters, **water}, options)
    for column, function in (("velocity_m_s", sv.settling_velocity), ("sieve_diameter_mm", sv.sieve_diameter)):
        assert_same_bits(read(rows, column), function(diameters, *fluid, exact_fluid=exact_fluid, errors="nan"))
    velocities = 10 ** rng.uniform(-6, 0.5, ROWS)
    velocities[::300] *= -1
    velocities[1::300] = 0
    rows = settle("diameter", {"velocity_m_s": velocities, **water}, options)
    for column, function in (("diameter_mm", sv.fall_diameter),
                             ("sieve_diameter_mm", sv.sieve_diameter_from_velocity)):
        assert_same_bits(read(rows, column), function(velocities, *fluid, exact_fluid=exact_fluid, errors="nan"))


def test_shapes(settle, water):
    rng = np.random.default_rng(26)
    long_axis = 10 ** rng.uniform(-1, 1.3, ROWS)
    inter_axis = long_axis * rng.uniform(0.3, 1, ROWS)
    short_axis = long_axis * rng.uniform(0.1, 1.1, ROWS)  # a few above the long axis: refused
    shape_class = rng.integers(0, 9, ROWS).astype(float)
    rows = settle("shape", {"shape_class": shape_class, "long_mm": long_axis, "inter_mm": inter_axis,
                            "short_mm": short_axis, **water}, ["--on-error", "mark"])
    arguments = (shape_class, long_axis, inter_axis, short_axis, *water.values())
    assert_same_bits(read(rows, "velocity_m_s"), sv.shape_velocity(*arguments, errors="nan"))
    assert_same_bits(read(rows, "reynolds"), sv.shape_reynolds(*arguments, errors="nan"))


def population_options(**options):
    return [item for name, value in options.items()
            for item in ("--" + name.replace("_", "-"), value if isinstance(value, str) else exact(value))]


@pytest.mark.parametrize("mode", ["diameters", "velocities"])
def test_sphere_populations(settle, mode):
    low, high = (0.05, 3.3) if mode == "diameters" else (0.0015, 0.33)
    options = population_options(distribution="normal", mode=mode, min=low, max=high, count=ROWS, seed=7,
                                 temperature=12.3, salinity=35.1, grain_density=2650.7)
    rows = settle("population", options=options + ["--format", "csv"])
    records = sv.sphere_population(ROWS, "normal", low, high, mode=mode, seed=7, temperature=12.3, salinity=35.1,
                                   grain_density=2650.7)
    assert list(rows[0]) == sv.population_columns(mode=mode)
    for name in records.dtype.names:
        assert_same_bits(read(rows, name), records[name])


@pytest.mark.parametrize("shape_class, axes", [
    (0, {"long": (0.12, 0.15), "inter": (0.08, 0.12), "short": (0.05, 0.08)}),
    (3, {"long": (1.1, 2.3), "short": (0.5, 0.8)}),
    (8, {"long": (2.1, 3.3), "inter": (1.1, 1.9), "short": (0.7, 1.05)}),
])
def test_grain_populations(settle, shape_class, axes):
    options = {"shape_class": str(shape_class), "distribution": "uniform", "count": str(ROWS), "seed": "9"}
    for axis, (low, high) in axes.items():
        options[axis + "_min"], options[axis + "_max"] = low, high
    rows = settle("population", options=population_options(**options) + ["--format", "csv"])
    records = sv.grain_population(ROWS, shape_class, "uniform", axes["long"], axes.get("inter"), axes["short"],
                                  seed=9)
    assert list(rows[0]) == sv.population_columns(shape_class)
    for name in records.dtype.names:
        assert_same_bits(read(rows, name), records[name])


# Population parameters, each refused by both faces with one message or drawn
# by both into the same particles: (distribution, module arguments, message).
# The command's options are the module's keywords; axes are (min, second) or
# (min, scale, shape) in mm.
SHAPE_1 = "Shape parameter must be greater than 1 otherwise the distribution is exponential!"
POPULATION_CASES = [
    ("uniform", {"min": 0.1, "max": 0.0}, "Minimum > Maximum!!!"),
    ("normal", {"min": 0.1, "max": -1.0}, "Minimum > Maximum!!!"),
    ("exponential", {"min": 0.1, "mean": 0.0}, "Minimum > MeanX!!!"),
    ("weibull", {"min": 0.1, "scale": 0.0, "shape": 2.0}, "Scale parameter must be greater than 0!!!"),
    ("weibull", {"min": 0.5, "scale": -0.05, "shape": 2.0}, "Scale parameter must be greater than 0!!!"),
    ("weibull", {"min": 0.1, "scale": 0.3, "shape": 0.0}, SHAPE_1),
    ("weibull", {"min": 0.1, "scale": 0.3, "shape": -2.0}, SHAPE_1),
    ("uniform", {"min": 0.0, "max": 0.3}, "Minimum particle diameter must be greater than 0!!!"),
    ("uniform", {"min": 1.0, "max": 500.0}, "Maximum particle diameter is out of range!!!"),
    ("uniform", {"min": 0.1, "max": 0.3, "count": 0}, "No particles count!"),
    ("uniform", {"min": 0.1, "max": 0.3, "count": -1}, "No particles count!"),
    ("weibull", {"min": 0.1, "scale": 0.3, "shape": 2.0}, None),
    ("uniform", {"shape_class": 3, "long": (0.5, 0.0), "short": (0.2, 0.3)},
     "Minimum long diameter > Maximum long diameter"),
    ("exponential", {"shape_class": 3, "long": (0.5, 0.8), "short": (0.2, 0.0)},
     "Minimum short diameter > Maximum short diameter"),
    ("weibull", {"shape_class": 3, "long": (0.5, 0.0, 2.0), "short": (0.2, 0.3, 2.0)},
     "Minimum long diameter > Maximum long diameter"),
    ("weibull", {"shape_class": 3, "long": (0.5, 0.8, 0.0), "short": (0.2, 0.3, 2.0)},
     "Shape of the long diameter must be greater than 0!!!"),
    ("weibull", {"shape_class": 0, "long": (0.5, 0.8, 2.0), "inter": (0.4, 0.5, -1.0), "short": (0.2, 0.3, 2.0)},
     "Shape of the inter diameter must be greater than 0!!!"),
    ("uniform", {"shape_class": 3, "long": (0.0, 0.8), "short": (0.2, 0.3)},
     "Minimum long diameter must be greater than 0!!!"),
    ("weibull", {"shape_class": 1, "long": (0.1, 0.2, 0.5), "short": (0.02, 0.03, 2.0)}, None),
    ("empirical", {"cumulative": [0.5, 1.5], "diameters": [0.1, 0.3]},
     "The cumulative frequencies of the empirical table must lie from 0 to 1."),
    ("empirical", {"cumulative": [0.5, 0.2], "diameters": [0.1, 0.3]},
     "The cumulative frequencies of the empirical table must be in ascending order."),
    ("empirical", {"cumulative": [0.5], "diameters": [0.2]}, "The empirical table needs at least two rows."),
    ("empirical", {"cumulative": [0.5, 1.0], "diameters": [-0.1, 0.3]},
     "Minimum particle diameter must be greater than 0!!!"),
    ("empirical", {"cumulative": [0.0, 1.0], "diameters": [0.1, 0.3]}, None),
]


def run_settle_population(distribution, arguments, seed):
    """settle population's exit status, CSV rows and message for the module's arguments."""
    arguments = dict(arguments)
    options = ["--distribution", distribution, "--count", str(arguments.pop("count", 50)), "--seed", str(seed),
               "--format", "csv"]
    table = ""
    if distribution == "empirical":
        cumulative, diameters = arguments.pop("cumulative"), arguments.pop("diameters")
        table = "cumulative_probability,diameter_mm\n" + "".join(
            f"{exact(f)},{exact(d)}\n" for f, d in zip(cumulative, diameters))
    elif "shape_class" in arguments:
        options += ["--shape-class", str(arguments.pop("shape_class"))]
        for axis, values in arguments.items():
            for suffix, value in zip(("min", "max", "shape"), values):
                options += [f"--{axis}-{suffix}", exact(value)]
    else:
        options += ["--mode", "diameters"]
        for name, value in arguments.items():
            options += ["--" + name, exact(value)]
    done = subprocess.run([os.environ["SV_SETTLE"], "population", *options], input=table, capture_output=True,
                          text=True)
    return done.returncode, list(csv.DictReader(io.StringIO(done.stdout))), done.stderr.strip()


def run_module_population(distribution, arguments, seed):
    arguments = dict(arguments)
    count = arguments.pop("count", 50)
    if "shape_class" in arguments:
        return sv.grain_population(count, arguments.pop("shape_class"), distribution, arguments["long"],
                                   arguments.get("inter"), arguments["short"], seed=seed)
    return sv.sphere_population(count, distribution, seed=seed, **arguments)


@pytest.mark.parametrize("distribution, arguments, message", POPULATION_CASES)
def test_population_parameters_alike_in_both_faces(settle, distribution, arguments, message):
    status, rows, error = run_settle_population(distribution, arguments, seed=11)
    if message is None:
        assert status == 0, error
        records = run_module_population(distribution, arguments, seed=11)
        assert list(rows[0]) == list(records.dtype.names)
        for name in records.dtype.names:
            assert_same_bits(read(rows, name), records[name])
        return
    assert (status, error) == (1, "settle: " + message)
    with pytest.raises(ValueError) as refused:
        run_module_population(distribution, arguments, seed=11)
    assert str(refused.value) == message


@pytest.mark.parametrize("seed", [-1, 2**32])
def test_a_seed_outside_the_generator_is_refused_by_both_faces(settle, seed):
    status, _, error = run_settle_population("uniform", {"min": 0.1, "max": 0.3}, seed)
    assert status == 2 and f"needs a whole number from 0 to 4294967295, not '{seed}'" in error
    with pytest.raises(ValueError, match=f"^seed must be a whole number from 0 to 4294967295, not {seed}$"):
        sv.sphere_population(5, "uniform", 0.1, 0.3, seed=seed)
