"""Random populations: the same particles as the windows' lists for the same
generator state, and the windows' checks."""
import math

import numpy as np
import pytest

import settling_velocity as sv

KINDS = {"uniform": 0, "normal": 1, "lognormal": 2, "exponential": 3, "weibull": 4}
SEED = 20260


def shown_as(value, text):
    """Whether the value rounds to the list's number with 5 significant digits."""
    shown = float(text)
    if value == 0 or shown == 0:
        return value == shown
    half_digit = 0.5 * 10.0 ** (math.floor(math.log10(abs(value))) - 4)
    return abs(value - shown) <= half_digit * (1 + 1e-9)


# The window lists' columns, by the module's field names.
WINDOW_ORDER = {3: ["diameter_mm", "velocity_m_s", "mass_mg"], 4: ["short_mm", "long_mm", "velocity_m_s", "mass_mg"],
                5: ["short_mm", "inter_mm", "long_mm", "velocity_m_s", "mass_mg"]}


def assert_rows_as_lines(records, lines):
    assert len(records) == len(lines)
    names = list(records.dtype.names)
    order = names if names[0] == "velocity_m_s" else WINDOW_ORDER[len(names)]
    for record, line in zip(records, lines):
        row = [record[n] for n in order]
        texts = line.split()
        assert len(texts) == len(row) and all(shown_as(v, t) for v, t in zip(row, texts)), (row, line)


def sphere_keywords(kind, a, b, c):
    if kind == "exponential":
        return dict(min=a, mean=b)
    if kind == "weibull":
        return dict(min=a, scale=b, shape=c)
    return dict(min=a, max=b)


@pytest.mark.parametrize("mode, window_mode, a, b, c", [
    ("diameters", 0, 0.05, 4.0, 2.5),     # mm
    ("velocities", 1, 0.001, 0.3, 1.5),   # m/s
])
@pytest.mark.parametrize("kind", KINDS)
def test_sphere_rows_are_the_window_lines(reference, kind, mode, window_mode, a, b, c):
    water = (15, 30, 2650)
    [lines] = reference([("sphere_lines", SEED, 40, window_mode, KINDS[kind], a, b, c, *water)])
    rows = sv.sphere_population(40, kind, **sphere_keywords(kind, a, b, c), mode=mode, seed=SEED,
                                temperature=water[0], salinity=water[1], grain_density=water[2])
    assert rows.shape == (40,) and list(rows.dtype.names) == sv.population_columns(mode=mode)
    assert_rows_as_lines(rows, lines)


@pytest.mark.parametrize("shape, kind, axes", [
    (0, "uniform", [(0.12, 0.15), (0.05, 0.08), (0.08, 0.12)]),
    (3, "normal", [(1.2, 2.0), (0.5, 0.8), None]),
    (5, "exponential", [(3.0, 4.0), (0.4, 0.5), None]),
    (7, "lognormal", [(0.5, 1.5), (0.2, 0.4), None]),
    (8, "weibull", [(1.0, 2.0, 1.8), (0.2, 0.5, 2.2), (0.5, 1.0, 3.0)]),
])
def test_grain_rows_are_the_window_lines(reference, shape, kind, axes):
    long_axis, short_axis, inter_axis = axes
    # The window draws in cm from limits typed in mm.
    cm = [tuple(v / 10 for v in axis[:2]) + (axis[2] if len(axis) > 2 else 0,) if axis else (0, 0, 0)
          for axis in (long_axis, short_axis, inter_axis)]
    [lines] = reference([("grain_lines", SEED, 30, shape, KINDS[kind], *cm[0], *cm[1], *cm[2], 20, 0, 2500)])
    rows = sv.grain_population(30, shape, kind, long_axis, inter_axis, short_axis, seed=SEED)
    assert len(rows.dtype.names) == (5 if shape in (0, 8) else 4)
    assert_rows_as_lines(rows, lines)


def test_the_same_seed_gives_the_same_particles():
    first = sv.sphere_population(1000, "normal", 0.1, 2.0, seed=7)
    assert np.array_equal(first, sv.sphere_population(1000, "normal", 0.1, 2.0, seed=7))
    assert not np.array_equal(first, sv.sphere_population(1000, "normal", 0.1, 2.0, seed=8))
    assert sv.sphere_population(3, "uniform", 0.1, 2.0).shape == (3,)   # seeded from the clock


def test_large_population_split_over_cores_equals_a_small_one():
    large = sv.grain_population(200_000, 2, "uniform", (1.0, 3.0), short_axis=(0.5, 1.0), seed=99)
    assert np.array_equal(large[:500], sv.grain_population(500, 2, "uniform", (1.0, 3.0), short_axis=(0.5, 1.0),
                                                           seed=99))


def test_sphere_columns_are_consistent_with_the_element_functions():
    rows = sv.sphere_population(200, "uniform", 0.01, 5.0, seed=3, temperature=25, salinity=35)
    assert rows["velocity_m_s"] == pytest.approx(
        sv.settling_velocity(rows["diameter_mm"], temperature=25, salinity=35), rel=1e-14)
    rows = sv.sphere_population(200, "uniform", 0.001, 0.5, mode="velocities", seed=3)
    assert rows["diameter_mm"] == pytest.approx(sv.fall_diameter(rows["velocity_m_s"]), rel=1e-14)


def test_empirical_table_draws_between_its_first_and_last_diameter():
    rows = sv.sphere_population(2000, "empirical", cumulative=[0.2, 0.5, 0.8], diameters=[1.0, 2.0, 4.0], seed=1)
    diameters = rows["diameter_mm"]
    assert diameters.min() >= 1.0 and diameters.max() <= 4.0
    assert np.median(diameters) == pytest.approx(2.0, abs=0.2)


@pytest.mark.parametrize("call, message", [
    (lambda: sv.sphere_population(0, "uniform", 0.1, 1), "No particles count!"),
    (lambda: sv.sphere_population(5, "uniform", 1, 0.1), "Minimum > Maximum!!!"),
    (lambda: sv.sphere_population(5, "normal", 1, 1), "Minimum > Maximum!!!"),
    (lambda: sv.sphere_population(5, "exponential", 1, mean=0.5), "Minimum > MeanX!!!"),
    (lambda: sv.sphere_population(5, "weibull", 1, scale=2, shape=1),
     "Shape parameter must be greater than 1 otherwise the distribution is exponential!"),
    (lambda: sv.sphere_population(5, "uniform", 0, 1), "Minimum particle diameter must be greater than 0!!!"),
    (lambda: sv.sphere_population(5, "empirical", cumulative=[], diameters=[]), "No data!"),
    (lambda: sv.grain_population(5, 0, "uniform", (2, 1), (0.07, 0.12), (0.05, 0.1)),
     "Minimum long diameter > Maximum long diameter"),
    (lambda: sv.grain_population(5, 8, "uniform", (1, 2), (1, 0.5), (0.5, 1)),
     "Minimum inter diameter > Maximum inter diameter"),
    (lambda: sv.grain_population(5, 3, "uniform", (1, 2), short_axis=(0.5, 0)),
     "Minimum short diameter > Maximum short diameter"),
    (lambda: sv.grain_population(5, 0, "uniform", (1, 2), (0.7, 1.5), (0.5, 1)),
     "Minimum Reynolds number is wrong (Re =  "),
    (lambda: sv.grain_population(5, 0, "uniform", (0.1, 0.2), (0.07, 0.15), (0.05, 0.1)),
     "Maximum Reynolds number is wrong (Re =  1.977521)!!!"),
    (lambda: sv.grain_population(5, 9, "uniform", (1, 2), short_axis=(0.5, 1)), "Range check error"),
])
def test_the_windows_checks(call, message):
    with pytest.raises(ValueError) as error:
        call()
    assert str(error.value).startswith(message)


# No population holds a grain settling_velocity or shape_velocity refuses:
# the parameters are checked before anything is drawn, with the messages of
# settle population.
@pytest.mark.parametrize("call, message", [
    (lambda: sv.sphere_population(100, "uniform", 1, 500, seed=4), "Maximum particle diameter is out of range!!!"),
    (lambda: sv.sphere_population(100, "uniform", 60, 90, seed=4), "Maximum particle diameter is out of range!!!"),
    (lambda: sv.sphere_population(100, "uniform", -1, 1, seed=4), "Minimum particle diameter must be greater than 0!!!"),
    (lambda: sv.sphere_population(100, "uniform", -0.05, 0.5, mode="velocities", seed=4),
     "Minimum settling velocity must be greater than 0!!!"),
    (lambda: sv.sphere_population(100, "empirical", cumulative=[0, 1.5], diameters=[0.1, 0.5], seed=4),
     "The cumulative frequencies of the empirical table must lie from 0 to 1."),
    (lambda: sv.sphere_population(100, "empirical", cumulative=[0, 1], diameters=[0.1, 100], seed=4),
     "Maximum particle diameter is out of range!!!"),
    (lambda: sv.grain_population(100, 1, "uniform", (1, 2), short_axis=(1.5, 3)),
     "Maximum short diameter > Minimum long diameter"),
    (lambda: sv.grain_population(100, 2, "uniform", (-1, 2), short_axis=(0.5, 1)),
     "Minimum long diameter must be greater than 0!!!"),
    (lambda: sv.grain_population(100, 8, "uniform", (1, 5), (1, 4), (1, 4)),
     "Maximum grain: Natural grain out of range: its shape factor lies outside 0.813 to 1!!!"),
    (lambda: sv.sphere_population(100, "uniform", 0.1, 1, temperature=-41), "Water viscosity must be greater than 0!!!"),
    # Values settle population cannot be given (its options take no inf or nan).
    (lambda: sv.sphere_population(100, "weibull", 0.1, scale=math.nan, shape=2),
     "Scale parameter must be greater than 0!!!"),
    (lambda: sv.sphere_population(100, "weibull", 0.1, scale=0.3, shape=math.inf), "Shape parameter is out of range!!!"),
    (lambda: sv.grain_population(100, 3, "uniform", (0.5, math.inf), short_axis=(0.2, 0.3)),
     "Maximum long diameter is out of range!!!"),
    (lambda: sv.grain_population(100, 3, "weibull", (0.5, 0.8, math.nan), short_axis=(0.2, 0.3, 2)),
     "Shape of the long diameter must be greater than 0!!!"),
    (lambda: sv.grain_population(100, 3, "weibull", (0.5, 0.8, 2), short_axis=(0.2, 0.3, math.inf)),
     "Shape of the short diameter is out of range!!!"),
    (lambda: sv.sphere_population(100, "empirical", cumulative=[math.nan, 1], diameters=[0.1, 0.5]),
     "The cumulative frequencies of the empirical table must lie from 0 to 1."),
])
def test_parameters_that_draw_refused_grains_are_refused(call, message):
    with pytest.raises(ValueError) as error:
        call()
    assert str(error.value) == message


def test_a_particle_the_law_refuses_is_named_by_its_row():
    # The normal distribution's tail passes its maximum: a grain beyond the
    # law ends the run where it is drawn.
    with pytest.raises(ValueError, match=r"^Particle diameter is out of range!!! \(at index \d+\)$") as error:
        sv.sphere_population(20000, "normal", 1, 70, seed=20261212)
    first = error.value.index
    assert first > 0
    before = sv.sphere_population(first, "normal", 1, 70, seed=20261212)
    assert (before["diameter_mm"] < 72).all() and (before["velocity_m_s"] > 0).all()


# Seeds whose first refused particle (the normal tail beyond the law, drawn
# as a diameter or as a velocity) falls on an edge of the blocks of 512 the
# rows are worked out in: the first, the last of a block, the first of the
# next, the last of a run.
@pytest.mark.parametrize("mode, largest", [("diameters", 70), ("velocities", 1.65)])
@pytest.mark.parametrize("seed, count, first", [
    (223, 1100, 0), (544, 1100, 511), (2305, 1100, 512), (5772, 1100, 1023), (5772, 1024, 1023), (544, 512, 511),
])
def test_the_first_refused_particle_at_the_edge_of_a_block(seed, count, first, mode, largest):
    with pytest.raises(ValueError) as error:
        sv.sphere_population(count, "normal", 1, largest, mode=mode, seed=seed)
    assert error.value.index == first
    assert str(error.value) == f"Particle diameter is out of range!!! (at index {first})"
    if first:
        assert len(sv.sphere_population(first, "normal", 1, largest, mode=mode, seed=seed)) == first


@pytest.mark.parametrize("call", [
    lambda: sv.sphere_population(5, "empirical", cumulative=0.5, diameters=[1.0]),
    lambda: sv.sphere_population(5, "empirical", cumulative=[0.5, 1], diameters="12"),
    lambda: sv.grain_population(5, 3, "uniform", 1.0, short_axis=(0.5, 1)),
    lambda: sv.grain_population(5, 3, "uniform", (1, 2)),
])
def test_a_parameter_list_that_is_no_sequence_is_a_type_error(call):
    with pytest.raises(TypeError):
        call()


def test_populations_drawn_at_once_from_several_threads_keep_their_seeds():
    from concurrent.futures import ThreadPoolExecutor
    seeds = [11, 12, 13, 14]
    alone = [sv.sphere_population(100_000, "normal", 0.1, 2.0, seed=s) for s in seeds]
    with ThreadPoolExecutor(len(seeds)) as pool:
        together = list(pool.map(lambda s: sv.sphere_population(100_000, "normal", 0.1, 2.0, seed=s), seeds))
    assert all(np.array_equal(a, b) for a, b in zip(alone, together))
