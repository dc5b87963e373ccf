#!/usr/bin/env python3
"""The real program's data folder across a run with its own folder read-only: the files never split.

Usage: scripts/prova-cartella.py PROGRAM

Copies PROGRAM and veltricanto-registro (from PROGRAM's folder) into a folder of their own and, under an Xvfb of
its own driven with xdotool as a user drives it, makes three calls, one a run, each ended by SIGTERM as a logout
ends it:

1. call A with that folder writable: the files are made there;
2. call B with it read-only (bind-mounted read-only in a private mount namespace, as a write-protected stick or a
   file system remounted read-only after errors): the files are copied into the user's data folder, a box says so;
3. call C with it writable again: a box says once where the files are.

Then every call made is in the one log in use, the user's data folder's, and in its totals; veltricanto-registro
lists the same three calls; the program's folder holds call A alone, as the first run left it.

Needs root and mount namespaces (unshare -m); where they are not there it says why and exits 77, which ctest counts
as skipped. Exits 1 when a check fails.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from filedati import header, ini_value, records
from prove import inside_namespace, wait_for
from schermo import START, Display

CHARGE = round(127 * 1.19, 2)  # a call shorter than its first pulse costs that pulse


class Trial:
    def __init__(self, program, root):
        self.root = root
        self.programma = os.path.join(root, 'programma')
        os.mkdir(self.programma)
        # The reader's module of the data folder's rule beside it, where the reader looks for it first.
        for name in ('veltricanto', 'veltricanto-registro', 'veltricanto-sistema.so'):
            shutil.copy(os.path.join(os.path.dirname(program), name), os.path.join(self.programma, name))
        self.display = Display(root)
        self.utente = os.path.join(self.display.home, 'dati', 'Veltricanto')
        self.env = {k: v for k, v in os.environ.items() if not k.startswith(('QT_', 'XDG_', 'LD_PRELOAD'))}
        self.env.update({'DISPLAY': self.display.name, 'QT_QPA_PLATFORM': 'xcb', 'LC_ALL': 'C.UTF-8',
                         'LANG': 'C.UTF-8', 'HOME': self.display.home,
                         'XDG_DATA_HOME': os.path.join(self.display.home, 'dati'),
                         'XDG_CONFIG_HOME': os.path.join(self.display.home, 'config'),
                         'XDG_CACHE_HOME': os.path.join(self.display.home, 'cache'),
                         'XDG_RUNTIME_DIR': os.path.join(self.display.home, 'runtime')})
        self.errors = []

    def check(self, true, message):
        if not true:
            self.errors.append(message)
            print('  FAULT:', message)

    def start(self, label):
        """The program started; once more when it could not reach the trial's X server, which is the trial's
        machine failing, not the program (it says so and ends, as it must without a display)."""
        said = os.path.join(self.root, f'stderr-{label}')
        for attempt in (1, 2):
            with open(said, 'w') as stderr:
                process = subprocess.Popen([os.path.join(self.programma, 'veltricanto')], cwd=self.root,
                                           env=self.env, stdout=subprocess.DEVNULL, stderr=stderr)
            wait_for(lambda: process.poll() is not None or self.display.find(r'^Veltricanto'), 20)
            if process.poll() is None or 'could not connect to display' not in open(said).read():
                return process
            print(f'call {label}: the X server refused the program (start {attempt}); started again')
        return process

    def call(self, label):
        """One run: the boxes it shows before its window answered and counted, one short call, then SIGTERM."""
        process = self.start(label)
        boxes = 0
        main = []

        def shown():
            nonlocal boxes
            for box in self.display.find(r'^Veltricanto$'):
                boxes += 1
                self.display.press(box, 'Return')
                time.sleep(0.3)
            main[:] = self.display.find(r'^Veltricanto V\.')
            return bool(main) or process.poll() is not None
        try:
            wait_for(shown, 20)
            self.check(bool(main), f'call {label}: the main window never came')
            if main:
                time.sleep(0.5)
                self.display.press(main[0], START)
                time.sleep(1.5)
                self.display.press(main[0], START)
                time.sleep(0.5)
        finally:
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
            try:
                self.check(process.wait(15) == 0, f'call {label}: the program did not end well')
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
                self.check(False, f'call {label}: the program did not end after SIGTERM')
        print(f'call {label}: {boxes} box(es) before the window')
        return boxes

    def calls(self, folder):
        log = os.path.join(folder, 'costi.rec')
        return records(log) if os.path.exists(log) else []

    def run(self):
        self.check(self.call('A') == 0, 'call A: a box at a start with nothing to tell')
        subprocess.run(['mount', '--bind', self.programma, self.programma], check=True)
        subprocess.run(['mount', '-o', 'remount,bind,ro', self.programma], check=True)
        try:
            self.check(self.call('B') == 1, 'call B: the move to the user\'s folder was not told in one box')
        finally:
            subprocess.run(['umount', self.programma], check=True)
        self.check(self.call('C') == 1, 'call C: where the files are was not told in one box')
        self.check(self.call('D') == 0, 'call D: told again')

    def verify(self):
        in_use = self.calls(self.utente)
        self.check(len(in_use) == 4, f'{len(in_use)} calls in the log in use instead of 4')
        log = os.path.join(self.utente, 'costi.rec')
        if os.path.exists(log):
            self.check(header(log) == len(in_use) + 1, f'header {header(log)}')
        ini = os.path.join(self.utente, 'Cost.ini')
        number = ini_value(ini, 'Chiamate Totali', 'Numero') if os.path.exists(ini) else None
        total = float((ini_value(ini, 'Costo Totale', 'Totale') or '0').replace(',', '.')) if number else 0
        self.check(number == str(len(in_use)), f'Numero={number} for {len(in_use)} calls')
        self.check(abs(total - sum(c[3] for c in in_use)) < 0.005, f'Totale={total}')
        self.check(all(abs(c[3] - CHARGE) < 0.005 for c in in_use), 'a call of other than one pulse')
        left = self.calls(self.programma)
        self.check(len(left) == 1, f'{len(left)} calls left in the program\'s folder instead of call A')
        listed = subprocess.run([os.path.join(self.programma, 'veltricanto-registro'), 'elenco', '--formato',
                                 'csv'], env=self.env, capture_output=True, text=True)
        rows = listed.stdout.strip().splitlines()[1:]
        self.check(listed.returncode == 0 and len(rows) == len(in_use),
                   f'veltricanto-registro listed {len(rows)} calls: {listed.stderr.strip()}')

    def close(self):
        self.display.close()


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    # A read-only bind mount is made in a mount namespace of the trial's own.
    outside = inside_namespace('-m', 'a private mount namespace', ('Xvfb', 'xdotool'), __file__, program,
                               '--propagation', 'private')
    if outside is not None:
        return outside

    root = tempfile.mkdtemp(prefix='veltricanto-cartella-')
    trial = Trial(program, root)
    try:
        trial.run()
        trial.verify()
    finally:
        trial.close()
        shutil.rmtree(root, ignore_errors=True)
    if trial.errors:
        print(f'{len(trial.errors)} fault(s)')
        return 1
    print('no fault: every call in the one log in use and its totals')
    return 0


if __name__ == '__main__':
    sys.exit(main())
