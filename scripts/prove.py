"""What the real program's trials share: the exit code ctest reads as skipped, a wait on a condition, and a trial
run again inside a namespace of its own."""
import os
import shutil
import subprocess
import sys
import time

# The windows' texts and letters the trials read and press are the Italian ones: a desktop in another language
# must not change them (the program follows LANGUAGE first).
os.environ['LANGUAGE'] = 'it'

SKIP = 77  # ctest's SKIP_RETURN_CODE for the trials


def skip(reason):
    print(f'Skipped: {reason}')
    sys.exit(SKIP)


def wait_for(condition, seconds_):
    end = time.monotonic() + seconds_
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


def inside_namespace(flag, what, tools, script, program, *unshare_options):
    """Runs the trial `script` again for `program` under `unshare flag`, once root, the tools and the namespace
    are there (skipped, and why, where not): what it sets up there is the namespace's own and goes with it.
    Returns the exit code of that run, or None when this already is it (its last argument is --inside)."""
    if sys.argv[-1:] == ['--inside']:
        return None
    if os.geteuid() != 0:
        skip(f'{what} needs root')
    missing = [tool for tool in ('unshare', *tools) if not shutil.which(tool)]
    if missing:
        skip(f'{", ".join(missing)} missing')
    if subprocess.run(['unshare', flag, 'true'], stderr=subprocess.DEVNULL).returncode != 0:
        skip(f'{what} is not permitted here')
    return subprocess.run(['unshare', flag, *unshare_options, sys.executable, os.path.abspath(script), program,
                           '--inside']).returncode
