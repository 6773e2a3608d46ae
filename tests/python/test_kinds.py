"""Inputs keep their kind: pandas, xarray, dask and masked arrays in, the same
kind out, with the numbers of the NumPy call."""
import numpy as np
import pytest

import settling_velocity as sv

pd = pytest.importorskip("pandas")
xr = pytest.importorskip("xarray")
da = pytest.importorskip("dask.array")
dd = pytest.importorskip("dask.dataframe")


def test_series_keep_their_index_and_align_as_pandas_arithmetic_does():
    diameters = pd.Series([0.5, 1.0, 2.0, 4.0], index=[30, 10, 40, 20])
    temperatures = pd.Series([5.0, 10.0, 15.0], index=[20, 50, 30])  # shuffled, partly other labels
    got = sv.settling_velocity(diameters, temperatures)
    # pandas' own alignment of the same two Series gives the index and the pairs.
    aligned = (diameters * 0 + temperatures * 0).index
    assert got.index.equals(aligned) and got.name == "velocity_m_s"
    both = diameters.reindex(aligned).notna() & temperatures.reindex(aligned).notna()
    want = sv.settling_velocity(diameters.reindex(aligned)[both].to_numpy(),
                                temperatures.reindex(aligned)[both].to_numpy())
    assert np.array_equal(got[both].to_numpy(), want)
    assert got[~both].isna().all()
    # One Series keeps its index as it is; DataFrame columns are Series.
    frame = pd.DataFrame({"diameter_mm": diameters, "temperature_C": 12.0})
    alone = sv.settling_velocity(frame.diameter_mm, frame.temperature_C)
    assert list(alone.index) == [30, 10, 40, 20]
    repeated = pd.Series([1.0, 2.0], index=["x", "x"])
    assert list(sv.settling_velocity(repeated, repeated * 10).index) == ["x", "x"]
    assert np.array_equal(alone.to_numpy(), sv.settling_velocity(diameters.to_numpy(), 12.0))


@pytest.mark.parametrize("values, dtype", [([1.0, None, 2.0], "Float64"), ([1, None, 2], "Int64")])
def test_nullable_values_that_are_missing_give_missing_results(values, dtype):
    got = sv.settling_velocity(pd.Series(values, dtype=dtype), temperature=pd.Series([10, 20, 30], dtype="Int64"))
    assert str(got.dtype) == "Float64"
    assert got.isna().tolist() == [False, True, False]
    assert got[0] == sv.settling_velocity(1.0, 10.0) and got[2] == sv.settling_velocity(2.0, 30.0)
    # A refused grain is NaN with errors="nan", not missing.
    refused = sv.settling_velocity(pd.Series([1.0, 100.0], dtype="Float64"), errors="nan")
    assert refused.isna().tolist() == [False, False] and np.isnan(refused[1])


def test_a_dataarray_keeps_its_coordinates_and_broadcasts_by_dimension_name():
    diameters = xr.DataArray([0.2, 1.0], dims="grain", coords={"grain": ["fine", "coarse"]})
    water = xr.DataArray([[5.0, 15.0, 25.0]], dims=("site", "depth"),
                         coords={"depth": [0, 10, 20], "site": ["A"]})
    got = sv.settling_velocity(diameters, water)
    assert got.dims == ("grain", "site", "depth") and got.name == "velocity_m_s"
    assert list(got.coords["grain"].values) == ["fine", "coarse"] and list(got.depth.values) == [0, 10, 20]
    want = sv.settling_velocity(np.array([0.2, 1.0])[:, None, None], np.array([[5.0, 15.0, 25.0]]))
    assert np.array_equal(got.values, want)
    # The order of the dimensions in the arguments does not matter, their names do.
    swapped = sv.fall_diameter(xr.DataArray([[0.01, 0.1]], dims=("b", "a")), xr.DataArray([10.0, 20.0], dims="a"))
    assert swapped.sel(b=0, a=1).item() == sv.fall_diameter(0.1, 20.0)


def test_a_dask_array_stays_lazy_and_equals_the_numpy_call():
    values = np.linspace(0.05, 3.0, 100_001)
    lazy = da.from_array(values, chunks=10_000)
    temperatures = da.from_array(np.linspace(0, 30, 100_001), chunks=25_000)
    got = sv.settling_velocity(lazy, temperatures, salinity=35.0)
    assert isinstance(got, da.Array) and got.dtype == np.float64
    assert np.array_equal(got.compute(), sv.settling_velocity(values, np.linspace(0, 30, 100_001), 35.0))
    # Broadcast against a NumPy column; a refused element raises when computed.
    grid = sv.settling_velocity(lazy[:5], np.array([[10.0], [20.0]]))
    assert grid.shape == (2, 5) and np.array_equal(grid.compute(), sv.settling_velocity(values[:5], [[10.0], [20.0]]))
    with pytest.raises(ValueError, match="out of range"):
        sv.settling_velocity(da.from_array([1.0, 100.0], chunks=1)).compute()


def test_a_dask_dataframe_column_is_computed_partition_by_partition():
    frame = pd.DataFrame({"velocity_m_s": np.linspace(0.001, 0.5, 1000)}, index=np.arange(1000)[::-1])
    lazy = dd.from_pandas(frame, npartitions=4)
    want = sv.fall_diameter(frame.velocity_m_s)
    for got in (sv.fall_diameter(lazy.velocity_m_s), lazy.velocity_m_s.map_partitions(sv.fall_diameter)):
        assert isinstance(got, dd.Series)
        assert got.compute().sort_index().equals(want.sort_index())


def test_the_water_range_flag_keeps_the_kind_and_stays_a_flag():
    temperatures = [20.0, 100.0, None]
    want = [True, False]
    series = sv.water_in_range(pd.Series(temperatures, dtype="Float64", index=[7, 8, 9]), 35.0)
    assert series.name == "water_in_range" and str(series.dtype) == "boolean" and list(series.index) == [7, 8, 9]
    assert series[:2].tolist() == want and series.isna().tolist() == [False, False, True]
    lazy = sv.water_in_range(da.from_array(np.array([20.0, 100.0]), chunks=1))
    assert lazy.dtype == bool and lazy.compute().tolist() == want
    frame = dd.from_pandas(pd.DataFrame({"temperature_C": [20.0, 100.0]}), npartitions=2)
    assert sv.water_in_range(frame.temperature_C).compute().tolist() == want
    grid = sv.water_in_range(xr.DataArray([20.0, 100.0], dims="depth"), xr.DataArray([0.0, 50.0], dims="site"))
    assert grid.dims == ("depth", "site") and grid.values.tolist() == [[True, False], [False, False]]


def test_a_masked_array_keeps_its_mask_and_masked_elements_are_not_computed():
    # 500 mm is beyond the law: masked, it is not computed and raises nothing.
    diameters = np.ma.masked_array([[0.5, 500.0], [1.0, 2.0]], mask=[[False, True], [False, False]])
    temperatures = np.ma.masked_array([10.0, 20.0], mask=[False, True])
    got = sv.settling_velocity(diameters, temperatures)
    assert isinstance(got, np.ma.MaskedArray)
    assert got.mask.tolist() == [[False, True], [False, True]]
    assert got[0, 0] == sv.settling_velocity(0.5, 10.0) and got[1, 0] == sv.settling_velocity(1.0, 10.0)


def test_an_array_that_starts_at_any_byte_is_read_aligned():
    # As unpickled from a byte stream (dask's workers): float64 at an odd address.
    values = np.linspace(0.1, 3.0, 1000)
    odd = np.frombuffer(b"x" + values.tobytes(), dtype=np.float64, offset=1)
    assert not odd.flags.aligned
    assert np.array_equal(sv.settling_velocity(odd, odd * 10), sv.settling_velocity(values, values * 10))
