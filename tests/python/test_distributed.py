"""Beyond one process: a dask.distributed cluster of worker processes computes
the physics over a chunked array and a DataFrame column, bit for bit as the
call in this process does."""
import numpy as np
import pytest

import settling_velocity as sv

da = pytest.importorskip("dask.array")
dd = pytest.importorskip("dask.dataframe")
distributed = pytest.importorskip("dask.distributed")
pd = pytest.importorskip("pandas")


# The cluster's event loop warns of a deprecation inside tornado.
pytestmark = pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")


@pytest.fixture(scope="module")
def client():
    # Worker processes, not threads: the functions travel pickled.
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None,
                                  silence_logs=40) as cluster, distributed.Client(cluster) as client:
        yield client


def test_a_chunked_array_of_ten_million_grains(client):
    # Drawn on the workers, and fetched for the call in this process.
    lazy = da.random.RandomState(1).uniform(0.01, 5.0, size=10_000_000, chunks=1_000_000)
    diameters = client.compute(lazy, sync=True)
    velocities = sv.settling_velocity(lazy, temperature=12.0, salinity=35.0)
    back = sv.fall_diameter(velocities, temperature=12.0, salinity=35.0)
    got_velocities, got_back = client.compute([velocities, back], sync=True)
    want = sv.settling_velocity(diameters, temperature=12.0, salinity=35.0)
    assert np.array_equal(got_velocities, want)
    assert np.array_equal(got_back, sv.fall_diameter(want, temperature=12.0, salinity=35.0))


def test_a_dask_dataframe_column(client):
    frame = pd.DataFrame({"diameter_mm": np.random.default_rng(2).uniform(0.01, 5.0, 200_000),
                          "temperature_C": np.linspace(0, 30, 200_000)})
    lazy = dd.from_pandas(frame, npartitions=8)
    got = client.compute(sv.settling_velocity(lazy.diameter_mm, lazy.temperature_C), sync=True)
    assert got.equals(sv.settling_velocity(frame.diameter_mm, frame.temperature_C))
