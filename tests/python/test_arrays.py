"""What every element-wise function shares: broadcasting, dtypes, errors and
the loop that runs without the GIL. Shown on the water density, whose
negative salinity is refused."""
import threading
import time

import numpy as np
import pytest

import settling_velocity as sv

f = sv.water_density


@pytest.mark.parametrize("T, S, shape", [
    (20, 35, None),                                  # scalars: a float
    (np.float64(20), 35, None),
    (np.array(20.0), 35, None),                      # 0-d arrays count as scalars
    ([10, 20, 30], 35, (3,)),
    (20, [0, 10, 35], (3,)),
    (np.full((2, 3), 15.0), 35, (2, 3)),
    (np.array([[0], [10]]), [0, 10, 35], (2, 3)),    # mixed: column against row
    (np.zeros((4, 1, 3)), np.ones((2, 1)), (4, 2, 3)),
    ([[20]], [0, 35], (1, 2)),
    (np.zeros((0,)), 35, (0,)),
])
def test_result_has_the_broadcast_shape_and_elementwise_values(T, S, shape):
    result = f(T, S)
    if shape is None:
        assert type(result) is float
        assert result == f(float(np.asarray(T)), float(S))
        return
    assert isinstance(result, np.ndarray) and result.dtype == np.float64 and result.shape == shape
    Tb, Sb = np.broadcast_arrays(np.asarray(T, dtype=float), np.asarray(S, dtype=float))
    elementwise = np.vectorize(lambda t, s: f(float(t), float(s)), otypes=[float])
    assert result.tolist() == elementwise(Tb, Sb).tolist()


def test_shapes_that_do_not_broadcast_are_refused():
    with pytest.raises(ValueError):
        f([1, 2, 3], [1, 2])


@pytest.mark.parametrize("T", [
    np.array([5, 20], dtype=np.int32), np.array([5, 20], dtype=np.int64),
    np.array([5, 20], dtype=np.float32), [5, 20], (5, 20), np.array([5, 20], dtype=np.uint8),
])
def test_ints_float32_and_sequences_are_converted_to_float64(T):
    assert f(T, 35).tolist() == [f(5.0, 35.0), f(20.0, 35.0)]


def test_float32_values_are_widened_not_rounded_to_decimals():
    t = np.float32(20.1)
    assert f(np.array([t]), 0)[0] == f(float(t), 0)


def test_non_contiguous_and_strided_input():
    T = np.arange(12.0).reshape(3, 4)
    assert f(T.T, 0).tolist() == f(np.ascontiguousarray(T.T), 0).tolist()
    assert f(T[:, ::2], 0).tolist() == f(np.ascontiguousarray(T[:, ::2]), 0).tolist()


@pytest.mark.parametrize("T", ["20", ["a", "b"], None, 1 + 2j])
def test_non_numbers_are_a_type_error(T):
    with pytest.raises(TypeError):
        f(T, 0)


def test_array_error_names_the_first_bad_element():
    with pytest.raises(ValueError) as error:
        f([20, 20, 20, 20], [0, 5, -1, -2])
    assert str(error.value) == "Invalid floating point operation (at index 2)"
    assert error.value.index == 2


def test_two_dimensional_error_names_a_tuple_index():
    S = np.zeros((3, 4))
    S[1, 2] = S[2, 0] = -1
    with pytest.raises(ValueError, match=r"\(at index \(1, 2\)\)$") as error:
        f(20, S)
    assert error.value.index == (1, 2)


def test_scalar_error_is_the_message_alone():
    with pytest.raises(ValueError) as error:
        f(20, -1)
    assert str(error.value) == "Invalid floating point operation" and error.value.index is None


def test_first_bad_element_of_a_large_array_split_over_threads():
    S = np.zeros(3_000_000)
    S[[2_999_999, 1_700_001, 2_100_000]] = -1
    with pytest.raises(ValueError) as error:
        f(20, S)
    assert error.value.index == 1_700_001


def test_errors_nan_puts_nan_in_the_bad_elements_only():
    result = f(20, [0, -1, 35, -5], errors="nan")
    assert np.isnan(result[[1, 3]]).all()
    assert result[[0, 2]].tolist() == [f(20, 0), f(20, 35)]
    assert np.isnan(f(20, -1, errors="nan"))


def test_unknown_errors_mode_is_refused():
    with pytest.raises(ValueError, match="errors must be 'raise' or 'nan'"):
        f(20, 0, errors="ignore")


def test_nan_argument_gives_nan_without_error():
    result = f([20, np.nan], [np.nan, 0])
    assert np.isnan(result).all()


def test_large_array_equals_element_by_element():
    rng = np.random.default_rng(1)
    T = rng.uniform(-2, 35, 200_000)
    S = rng.uniform(0, 40, 200_000)
    result = f(T, S)
    sample = rng.integers(0, T.size, 50)
    assert [result[i] for i in sample] == [f(T[i], S[i]) for i in sample]


def test_other_threads_run_while_a_large_call_works():
    progress = []
    stop = threading.Event()

    def count():
        while not stop.is_set():
            progress.append(time.perf_counter())
            time.sleep(0.0005)

    worker = threading.Thread(target=count)
    worker.start()
    try:
        T = np.full(6_000_000, 20.0)
        start = time.perf_counter()
        f(T, 35)
        end = time.perf_counter()
    finally:
        stop.set()
        worker.join()
    middle = [t for t in progress if start + 0.25 * (end - start) < t < end - 0.25 * (end - start)]
    assert middle, f"no progress of the other thread during the {end - start:.3f} s call"
