"""The nine shape classes against the C++ grain requests."""
import numpy as np
import pytest

import settling_velocity as sv
from support import refused_as_nan, same_list

AXES = [(2, 1.5, 1), (1, 1, 1), (0.2, 0.15, 0.05), (5, 3, 5.5), (8, 4, 2), (0, 0, 0)]  # long, inter, short (mm)
CONDITIONS = [(20, 0, 2500), (10, 35, 2650), (20, 0, 900)]


@pytest.mark.parametrize("name", ["shape_velocity", "shape_reynolds"])
def test_equal_to_the_window_steps_bit_for_bit(reference, name):
    requests = [(name, c, *axes, *water) for c in range(9) for axes in AXES for water in CONDITIONS]
    expected = reference(requests)
    function = getattr(sv, name)
    for (_, *args), answer in zip(requests, expected):
        try:
            got = function(*args)
        except ValueError as error:
            got = str(error)
        assert got == answer, args
    columns = np.array([r[1:] for r in requests], dtype=float).T
    assert same_list(function(*columns, errors="nan"), refused_as_nan(expected))


def test_the_velocities_of_the_classes_at_20_degrees():
    # The physics' values for the unrounded water; the window's rounding of
    # the water's density and viscosity moves them by about 1e-5.
    cm_per_s = sv.shape_velocity(np.arange(8), 2, 1.5, 1) * 100
    assert cm_per_s == pytest.approx([18.2318, 14.2022, 18.7859, 16.8283, 14.7191, 16.4556, 18.6169, 17.3823],
                                     rel=2e-5)


def test_an_ellipsoid_of_equal_axes_settles_as_the_sphere():
    assert sv.shape_velocity(0, 1, 1, 1) == sv.settling_velocity(1)


@pytest.mark.parametrize("shape", [1, 4, 7])
def test_short_axis_over_long_is_refused_for_classes_1_to_7(shape):
    with pytest.raises(ValueError, match=r"^Short axis > Long axis!!!$"):
        sv.shape_velocity(shape, 1, 0, 2)
    assert sv.shape_velocity(shape, 2, 0, 2) > 0


@pytest.mark.parametrize("axes, message", [
    ((0, 1, 1.5, 2), "Short axis > Long axis!!!"),
    ((0, 1, 2, 0.5), "Inter axis > Long axis!!!"),
    ((0, 2, 1, 1.5), "Short axis > Inter axis!!!"),
    ((2, 2, 0, -1), "Short axis must be greater than 0!!!"),
    ((8, 1, 0, 1), "Inter axis must be greater than 0!!!"),
    ((5, -2, 0, 1), "Long axis must be greater than 0!!!"),
    ((3, np.inf, 0, 1), "Long axis is out of range!!!"),
    ((8, 5, 5, 5), "Natural grain out of range: its shape factor lies outside 0.813 to 1!!!"),
    ((8, 20, 20, 20), "Natural grain out of range: its shape factor lies outside 0.813 to 1!!!"),
])
def test_axes_no_grain_has_are_refused(axes, message):
    for function in (sv.shape_velocity, sv.shape_reynolds):
        with pytest.raises(ValueError) as error:
            function(*axes)
        assert str(error.value) == message
    assert np.isnan(sv.shape_velocity(*axes, errors="nan"))


def test_natural_grains_settle_downwards_up_to_the_end_of_their_law():
    assert sv.shape_velocity(8, [0.1, 1, 2.1], [0.1, 1, 2.1], [0.1, 1, 2.1]).min() > 0


@pytest.mark.parametrize("shape", [9, -1, 1.5, 255, 1e30])
def test_a_class_outside_0_to_8_is_a_range_check_error(shape):
    with pytest.raises(ValueError, match=r"^Range check error$"):
        sv.shape_velocity(shape, 2, 1.5, 1)


def test_class_broadcasts_with_the_axes():
    got = sv.shape_velocity([[0], [8]], [1, 2, 3], 1.0, 0.5)
    assert got.shape == (2, 3)
    assert got[1, 2] == sv.shape_velocity(8, 3, 1.0, 0.5)


def test_natural_grains_have_a_reynolds_number_of_0():
    assert sv.shape_reynolds(8, 2, 1.5, 1) == 0
