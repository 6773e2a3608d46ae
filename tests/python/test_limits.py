"""Ctrl-C, memory and thread limits: a long call stops on Ctrl-C, and a call
that runs out of memory or threads raises or goes on, never crashes."""
import os
import signal
import subprocess
import sys
import textwrap
import time

import numpy as np
import pytest

import settling_velocity as sv

SANITIZED = "asan" in os.environ.get("LD_PRELOAD", "")


def run_python(code, **kwargs):
    return subprocess.Popen([sys.executable, "-c", textwrap.dedent(code)], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, **kwargs)


def threads_of(pid):
    return len(os.listdir(f"/proc/{pid}/task"))


@pytest.mark.parametrize("call", [
    # Every element in other water: seconds on all cores.
    "sv.settling_velocity(1.0, np.linspace(0, 30, 10_000_000))",
    "sv.shape_velocity(8, 2.0, 1.0, 0.5, np.linspace(0, 30, 10_000_000))",
    # Populations: the draws on one thread, then the particles on all cores.
    "sv.sphere_population(4_000_000, 'normal', 0.1, 3.0)",
    "sv.grain_population(2_000_000, 8, 'uniform', (2.1, 3.3), (1.1, 1.9), (0.7, 1.05))",
])
def test_ctrl_c_stops_a_long_call_within_half_a_second(call):
    child = run_python(f"""
        import os, sys, numpy as np, settling_velocity as sv
        print(len(os.listdir("/proc/self/task")), flush=True)
        try:
            while True:  # on a fast machine one call may end before the signal comes
                {call}
        except KeyboardInterrupt:
            print("interrupted", len(os.listdir("/proc/self/task")), flush=True)
        """)
    threads_before = int(child.stdout.readline())
    time.sleep(1.0)  # well into the call
    sent = time.monotonic()
    child.send_signal(signal.SIGINT)
    answer = child.stdout.readline().split()
    elapsed = time.monotonic() - sent
    child.communicate(timeout=60)
    assert answer[0] == "interrupted", answer
    assert elapsed < 0.5
    assert int(answer[1]) == threads_before  # every worker thread joined


def test_an_argument_whose_float64_copy_does_not_fit_raises_memory_error():
    # 2**40 elements viewed from one: the copy would take 8 TiB.
    huge = np.broadcast_to(np.float32(1.0), (2**20, 2**20))
    with pytest.raises(MemoryError):
        sv.settling_velocity(huge)
    with pytest.raises(MemoryError):
        sv.water_density(np.ones(3), np.broadcast_to(np.ones((1, 1)), (2**20, 2**20)))


@pytest.mark.skipif(SANITIZED, reason="the sanitizer runtime reserves more address space than the limit leaves")
def test_threads_that_cannot_start_leave_the_work_to_those_that_did():
    child = run_python("""
        import resource, numpy as np, settling_velocity as sv
        x = np.linspace(0.1, 2, 2_000_000)
        want = sv.settling_velocity(x)
        size = int(next(l for l in open("/proc/self/status") if l.startswith("VmSize")).split()[1]) * 1024
        # Room for the result, not for the worker threads' stacks.
        resource.setrlimit(resource.RLIMIT_AS, (size + 24 * 2**20, resource.RLIM_INFINITY))
        try:
            print("same" if np.array_equal(sv.settling_velocity(x), want) else "different")
        except MemoryError:
            print("MemoryError")
        """)
    out, err = child.communicate(timeout=120)
    assert child.returncode == 0, err
    assert out.strip() in ("same", "MemoryError")
