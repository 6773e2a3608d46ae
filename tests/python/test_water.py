"""Water density and viscosity against the C++ physics."""
import numpy as np
import pytest

import settling_velocity as sv

# Temperature (degrees Celsius), salinity (g/kg).
CONDITIONS = [(20, 0), (4, 0), (0, 35), (25, 35), (-2, 35), (30, 40), (10, 0.5), (-40.87, 0)]


@pytest.mark.parametrize("name", ["water_density", "water_viscosity"])
def test_equal_to_the_physics_bit_for_bit(reference, name):
    expected = reference([(name, T, S) for T, S in CONDITIONS])
    T, S = np.array(CONDITIONS, dtype=float).T
    assert getattr(sv, name)(T, S).tolist() == expected
    assert [getattr(sv, name)(t, s) for t, s in CONDITIONS] == expected


@pytest.mark.parametrize("T, S, density, viscosity", [
    (20, 0, 998.2063, 1.001762e-3),
    (0, 35, 1028.1063, 1.905564e-3),
    (25, 35, 1023.3431, 9.588283e-4),
])
def test_known_values(T, S, density, viscosity):
    assert sv.water_density(T, S) == pytest.approx(density, abs=5e-5)
    assert sv.water_viscosity(T, S) == pytest.approx(viscosity, rel=1e-6)
    assert sv.water_density(temperature=T, salinity=S) == sv.water_density(T, S)


def test_negative_salinity_is_refused_by_the_density_only():
    with pytest.raises(ValueError, match="^Invalid floating point operation$"):
        sv.water_density(20, -1)
    assert sv.water_viscosity(20, -1) > 0


@pytest.mark.parametrize("call, message", [
    (lambda: sv.water_viscosity(-41), "Water viscosity must be greater than 0!!!"),
    (lambda: sv.water_viscosity(-60, 35), "Water viscosity must be greater than 0!!!"),
    (lambda: sv.water_density(-200), "Water density must be greater than 0!!!"),
])
def test_water_no_equation_gives_is_refused(call, message):
    with pytest.raises(ValueError) as error:
        call()
    assert str(error.value) == message


def test_water_outside_the_fitted_range_is_computed_and_flagged():
    T = np.array([20, 0, 40, -1.5, 100, 20, 20, np.nan])
    S = np.array([35, 0, 42, 35, 0, 45, -1, 0])
    assert sv.water_in_range(T, S).tolist() == [True, True, True, False, False, False, False, False]
    assert sv.water_in_range(20) is True and sv.water_in_range(100, 0) is False
    assert sv.water_density(100) > 0 and sv.water_viscosity(100) > 0


def test_docstring_examples():
    import doctest
    result = doctest.testmod(sv, optionflags=doctest.NORMALIZE_WHITESPACE)
    assert result.attempted >= 5 and result.failed == 0
