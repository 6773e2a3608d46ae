"""Spheres: velocity from fall diameter, fall diameter from velocity and the
sieve diameter, against the C++ grain requests (the main window's steps)."""
import numpy as np
import pytest

import settling_velocity as sv
from support import refused_as_nan, same, same_list

# Temperature, salinity, grain density (kg/m3); the last two make the
# settling law fail as the window's does.
CONDITIONS = [(20, 0, 2500), (30, 35, 2650), (4, 0, 1100), (-2, 35, 7800), (20, 0, 998.206), (20, 0, 900)]
DIAMETERS = [0.01, 0.1, 0.5, 1, 2, 3.8, 3.9, 10, 70, 71.6, 80, 0, -0.5]   # mm
VELOCITIES = [1e-5, 1e-3, 0.0864e-2, 0.01, 0.1, 0.5, 1.6, 1.7, 2, 0, -0.1]  # m/s

CASES = [("settling_velocity", DIAMETERS), ("sieve_diameter", DIAMETERS),
         ("fall_diameter", VELOCITIES), ("sieve_diameter_from_velocity", VELOCITIES)]


@pytest.mark.parametrize("name, values", CASES)
def test_equal_to_the_window_steps_bit_for_bit(reference, name, values):
    requests = [(name, v, T, S, rho) for T, S, rho in CONDITIONS for v in values]
    expected = reference(requests)
    function = getattr(sv, name)
    for (_, v, T, S, rho), answer in zip(requests, expected):
        try:
            got = function(v, T, S, rho)
        except ValueError as error:
            got = str(error)
        assert same(got, answer), (v, T, S, rho)
    # The same as arrays: refused elements become NaN with errors="nan".
    v, T, S, rho = (np.array(column, dtype=float) for column in zip(*[r[1:] for r in requests]))
    assert same_list(function(v, T, S, rho, errors="nan"), refused_as_nan(expected))


@pytest.mark.parametrize("call, value, digits", [
    (lambda: sv.settling_velocity(1), 0.1480443, 7),
    (lambda: sv.settling_velocity(1, grain_density=2500, temperature=20, salinity=0), 0.1480443, 7),
    (lambda: sv.fall_diameter(0.1), 0.6886112, 7),
    (lambda: sv.sieve_diameter(1), 1.4258, 4),
])
def test_values_the_window_shows(call, value, digits):
    assert round(call(), digits) == value


def test_no_sieve_value_is_nan_without_error():
    assert np.isnan(sv.sieve_diameter(3.9)) and np.isnan(sv.sieve_diameter(10))


@pytest.mark.parametrize("call", [lambda: sv.settling_velocity(80), lambda: sv.fall_diameter(2),
                                  lambda: sv.sieve_diameter(80)])
def test_beyond_the_law_is_the_window_message(call):
    with pytest.raises(ValueError, match=r"^Particle diameter is out of range!!!$"):
        call()


# The same refusal as settle's for the same grain, huge values included.
@pytest.mark.parametrize("call, message", [
    (lambda: sv.settling_velocity(-1e308), "Particle diameter must be greater than 0!!!"),
    (lambda: sv.settling_velocity(-0.5), "Particle diameter must be greater than 0!!!"),
    (lambda: sv.settling_velocity(0), "Particle diameter must be greater than 0!!!"),
    (lambda: sv.settling_velocity(1e308), "Particle diameter is out of range!!!"),
    (lambda: sv.settling_velocity(np.inf), "Particle diameter is out of range!!!"),
    (lambda: sv.sieve_diameter(-1), "Particle diameter must be greater than 0!!!"),
    (lambda: sv.fall_diameter(-1e308), "Settling velocity must be greater than 0!!!"),
    (lambda: sv.fall_diameter(0), "Settling velocity must be greater than 0!!!"),
    (lambda: sv.fall_diameter(1e308), "Particle diameter is out of range!!!"),
    (lambda: sv.sieve_diameter_from_velocity(-0.1), "Settling velocity must be greater than 0!!!"),
    (lambda: sv.settling_velocity(1, temperature=-41), "Water viscosity must be greater than 0!!!"),
])
def test_sizes_no_grain_has_are_refused(call, message):
    with pytest.raises(ValueError) as error:
        call()
    assert str(error.value) == message


def test_temperature_moves_the_end_of_the_law():
    assert sv.settling_velocity(70, temperature=20) > 0
    with pytest.raises(ValueError, match="out of range"):
        sv.settling_velocity(70, temperature=30)


def test_velocity_and_diameter_invert_each_other():
    D = np.geomspace(0.005, 60, 400)
    assert sv.fall_diameter(sv.settling_velocity(D)) == pytest.approx(D, rel=1e-12)


def test_sieve_diameter_from_either_side_agrees():
    D = np.array([0.01, 0.1, 0.5, 1, 2, 3.8])
    W = sv.settling_velocity(D)
    assert sv.sieve_diameter_from_velocity(W) == pytest.approx(sv.sieve_diameter(D), rel=1e-12)


def test_a_grain_no_heavier_than_the_water_is_refused_as_by_settle():
    for grain_density in (900, 500):
        with pytest.raises(ValueError, match=r"^Grain density <= Water density!!!$"):
            sv.settling_velocity(1, grain_density=grain_density)
    with pytest.raises(ValueError, match=r"^Grain density <= Water density!!!$"):
        sv.sphere_population(5, "uniform", 0.1, 1, grain_density=900)
    with pytest.raises(ValueError) as error:
        sv.settling_velocity([1, 1], grain_density=[2500, 900])
    assert error.value.index == 1


def test_refused_grains_among_many_give_the_first_error_and_nan_exactly_there():
    # Grains in blocks of hundreds take a fast path that tests the error flags
    # once per block; a refusal inside a block must still be the grain's own.
    D = np.geomspace(0.01, 60, 3000)
    rho_p = np.full(3000, 2500.0)
    D[1500] = 80.0       # beyond the law
    rho_p[2200] = 900.0  # lighter than the water
    with pytest.raises(ValueError) as error:
        sv.settling_velocity(D, 20, 0, rho_p)
    assert str(error.value) == "Particle diameter is out of range!!! (at index 1500)"
    result = sv.settling_velocity(D, 20, 0, rho_p, errors="nan")
    assert np.flatnonzero(np.isnan(result)).tolist() == [1500, 2200]
    alone = [sv.settling_velocity(D[i], 20, 0, rho_p[i]) for i in (0, 1499, 1501, 2199, 2201, 2999)]
    assert result[[0, 1499, 1501, 2199, 2201, 2999]].tolist() == alone
    with pytest.raises(ValueError) as alone_error:
        sv.settling_velocity(D[700], 20, 0, 900.0)
    with pytest.raises(ValueError) as error:
        sv.settling_velocity(D, 20, 0, np.where(np.arange(3000) >= 700, 900.0, 2500.0))
    assert str(error.value) == f"{alone_error.value} (at index 700)"
