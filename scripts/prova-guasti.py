#!/usr/bin/env python3
"""A crash and a full disk at every file operation of the real program, one at a time.

Usage: scripts/prova-guasti.py PROGRAM [--breve] [--solo kill|enospc|conta] [--iniettore LIBRARY] [--lavori N]
                               [--parte PART [--punto N ...]]

Runs PROGRAM under an Xvfb of its own through a call's life, driven with xdotool as a user drives it: start-up on
an empty and on a used folder, Start, pulse ends, Stop, Reset idle and during a call, the configuration window's
Save and OK with changed tariffs and program slots, a month printed, Quit idle and during a call. The injector
built with the tests (tests/guasti, LD_PRELOAD) numbers every write, fsync, rename, ftruncate and file creation the
program makes in its folder. A first run of each part counts them (--solo conta lists them); then, at each one in
turn:

- kill: SIGKILL just before that call. The program is started again, makes one short call and quits; then every
  call started has a whole record, the log holds no blank or partial record, the totals in Cost.ini are the sums
  of the records since the totals began (before or after a Reset cut short), no file is left beside the program's
  own, and the tariffs and the program slots are all old or all new.
- enospc: from that call on every write, fsync, rename and creation there fails with ENOSPC (the first write is
  cut short) through that step and the next one, not through Quit; the user must be told in a box within a few
  seconds. Then the space comes back, the part goes on to its end and the same checks are made, with nothing lost:
  every call started is recorded whole and in the totals (a Save or OK that failed, and said so, may leave the
  old values).

--breve tries one point of each kind (step, call, file) instead of all: the form CI runs. --lavori runs so many at
once, each on its own display. Prints a line per point and a summary; exits 1 when any point shows a fault (or
could not be reached as counted). The windows are driven by keys (buttons' and menus' letters, Tab), and the run
that counts the points checks that each step did what it says (the tariffs and slots typed are in Cost.ini after
Save and OK, a call started is in the log, a report printed is there). Pulses last 5 s, long enough for a busy
machine to end no pulse inside another step; everything happens in a temporary folder removed at the end.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

from filedati import RECORD, header, ini_sections, records, seconds, totals
from schermo import START, Display

# The printing module the build puts beside the program, where the program looks for it first.
MODULE = 'veltricanto-stampa.so'

BANDS = ('8:00-8:30', '8:30-13:00', '13:00-18:30', '18:30-22:00', '22:00-8:00')
NEW_TARIFFS = ('3', '3', '3', '3', '3', '150')  # the five pulse lengths and the pulse cost typed at Save
NEW_SLOTS = tuple(f'veltricanto-prova-programma-{i}' for i in range(6))  # no such program: skipped at a start
PULSE = 5  # seconds: a step on a busy machine takes well under one pulse, so pulses end in the pulse steps only
INI_START = ('[Tipo Chiamata]\r\nTipo=0\r\n[Costo Scatto]\r\nScatto=127\r\n[TUT]\r\n' +
             ''.join(f'{b}={PULSE}\r\n' for b in BANDS))
TOLD_WITHIN = 6.0  # seconds from a failed call to the box that tells it

# The keys that press the windows' buttons (their underlined letters), and the menu's letters.
RESET = 'alt+r'
MENU = 'shift+F10'
MENU_CONFIG, MENU_STATS, MENU_QUIT = 'c', 's', 'q'
CONFIG_COSTS_TAB, CONFIG_PROGRAMS_TAB = 'alt+c', 'alt+p'
CONFIG_SAVE, CONFIG_OK = 'alt+s', 'alt+o'
STATS_PRINT, STATS_OK = 'alt+s', 'alt+o'


class Fault(Exception):
    pass


# ---------------------------------------------------------------------------------------------- the display


# ---------------------------------------------------------------------------------------------- one run


class Run:
    """The program started once in a folder, with the injector in one mode or without it."""

    def __init__(self, sweep, display, folder, mode=None, point=0):
        self.display = display
        self.folder = folder
        self.log = os.path.join(sweep.root, f'punti-{threading.get_ident()}-{time.monotonic_ns()}.log')
        self.space = self.log + '.spazio'
        self.mode = mode
        self.told = 0
        self.failed_at = None  # when the first injected failure was seen
        self.failed_step = None
        self.untold = False
        self.main = None
        env = {k: v for k, v in os.environ.items() if not k.startswith(('QT_', 'GUASTI_', 'LD_PRELOAD'))}
        env.update({'DISPLAY': display.name, 'QT_QPA_PLATFORM': 'xcb', 'LC_ALL': 'C.UTF-8', 'LANG': 'C.UTF-8',
                    'LIBC_FATAL_STDERR_': '1', 'QT_FORCE_STDERR_LOGGING': '1',
                    'HOME': display.home, 'XDG_DATA_HOME': os.path.join(display.home, 'dati'),
                    'XDG_CONFIG_HOME': os.path.join(display.home, 'config'),
                    'XDG_CACHE_HOME': os.path.join(display.home, 'cache'),
                    'XDG_RUNTIME_DIR': os.path.join(display.home, 'runtime')})
        if mode is not None:
            env.update({'LD_PRELOAD': sweep.injector, 'GUASTI_CARTELLA': folder, 'GUASTI_REGISTRO': self.log,
                        'GUASTI_MODO': mode, 'GUASTI_PUNTO': str(point), 'GUASTI_SPAZIO': self.space})
        open(self.log, 'w').close()
        self.errors = self.log + '.stderr'
        self.env = env
        self.respawns = 0
        self.spawn()

    def spawn(self):
        with open(self.errors, 'w') as errors:
            self.proc = subprocess.Popen([os.path.join(self.folder, 'veltricanto')], cwd=self.folder, env=self.env,
                                         stdout=subprocess.DEVNULL, stderr=errors)

    def lost_display(self):
        """Started again when it could not reach the display (seen now and then with two displays busy): that
        happens before the program touches its folder, so nothing of the run is lost."""
        if self.alive() or 'could not connect to display' not in open(self.errors, errors='replace').read():
            return False
        if self.points() or self.respawns == 3:
            return False
        self.respawns += 1
        self.spawn()
        return True

    def said(self):
        """The program's last words on its standard error, for a fault report."""
        lines = open(self.errors, errors='replace').read().splitlines()
        return lines[-1].strip() if lines else ''

    def points(self):
        out = []
        for line in open(self.log, encoding='utf-8', errors='replace').read().splitlines():
            n, kind, rest = line.split(' ', 2)
            label, outcome = rest.rsplit(' ', 1)
            out.append((int(n), kind, label, outcome))
        return out

    def alive(self):
        return self.proc.poll() is None

    def boxes(self):
        """Message boxes titled as the program's notices, answered at once."""
        found = self.display.find(r'^Veltricanto$')
        for w in found:
            if self.failed_at is not None:
                self.told += 1
            self.answer(w)
        return found

    def space_back(self):
        open(self.space, 'w').close()

    def disk_full(self):
        return self.failed_at is not None and not os.path.exists(self.space)

    def answer(self, window, *keys):
        self.display.press(window, *(keys or ('Return',)))

    def watch(self):
        """Notices the first injected failure and the time the user has to be told of it."""
        if self.mode == 'enospc' and self.failed_at is None and any(p[3] in ('enospc', 'corto')
                                                                     for p in self.points()):
            self.failed_at = time.monotonic()
        self.boxes()
        if self.failed_at is not None and not self.told and time.monotonic() - self.failed_at > TOLD_WITHIN:
            self.untold = True

    def wait(self, condition, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.watch()
            if condition():
                return True
            time.sleep(0.05)
        return False

    def settle(self, count, first_timeout=4.0, quiet=0.35):
        """Waits for the calls an action caused, counted from count: at least one, then none for a while."""
        if not self.wait(lambda: len(self.points()) > count or not self.alive(), first_timeout):
            return
        last, since = len(self.points()), time.monotonic()
        while self.alive() and time.monotonic() - since < quiet:
            self.watch()
            time.sleep(0.05)
            now = len(self.points())
            if now != last:
                last, since = now, time.monotonic()

    def wait_main(self, timeout=15):
        found = []

        def shown():
            found[:] = self.display.find(r'^Veltricanto V\.')
            return bool(found) or (not self.alive() and not self.lost_display())
        self.wait(shown, timeout)
        self.main = found[0] if found else None
        return self.main

    def menu(self, *keys):
        """The main window's menu, opened from the keyboard under the control that has the focus."""
        self.display.press(self.main, MENU)
        time.sleep(0.3)
        self.display.keys(*keys)

    def press(self, *keys):
        """A button of the main window, pressed by its letter."""
        self.display.press(self.main, *keys)

    def counting(self):
        """The run that counts the points: nothing fails in it, so every step must do what it says."""
        return self.mode == 'conta'

    def dialog(self, pattern, timeout=5):
        found = []

        def shown():
            found[:] = self.display.find(pattern)
            return bool(found) or not self.alive()
        self.wait(shown, timeout)
        return found[0] if found else None

    def quit(self, timeout=10):
        if self.main and self.alive():
            self.menu(MENU_QUIT)
        if not self.wait(lambda: not self.alive(), timeout):
            self.proc.kill()
            self.proc.wait()
            raise Fault('does not end at Quit')

    def end(self):
        if self.alive():
            self.proc.kill()
        self.proc.wait()


# ---------------------------------------------------------------------------------------------- the scenario


class State:
    """What the user has done, and so what the files must hold."""

    def __init__(self, calls):
        self.calls_done = calls       # calls whose Start went through
        self.calls_clicked = calls    # ... and one pressed in the step cut short
        self.bases = [0]              # calls before the totals' start: one, or two while a Reset is cut short
        self.tariffs = {'old'}
        self.slots = {'old'}


class Unclaimed(RuntimeError):
    """A step of the run that counts did not do what it says: the sweep's fault, never the program's."""


def claim(run, done, what):
    """In the run that counts, done() must hold after the step; the other runs may fail a step on purpose."""
    if run.counting() and not done():
        raise Unclaimed(f'the step did not {what}')


def calls_in_log(run):
    return len(records(os.path.join(run.folder, 'costi.rec')))


def step_start(run, state):
    state.calls_clicked += 1
    before = len(run.points())
    calls = calls_in_log(run) if run.counting() else 0
    run.press(START)
    run.settle(before)
    if run.alive():
        state.calls_done += 1
    claim(run, lambda: calls_in_log(run) == calls + 1, 'start a call')


def step_pulse(run, state):
    run.settle(len(run.points()), first_timeout=PULSE + 2.5)


def step_stop(run, state):
    # Past the next whole second of the call, so the record written at Stop differs from the one written at the
    # pulse end, and well before the next pulse end.
    run.wait(lambda: False, 0.6)
    before = len(run.points())
    run.press(START)
    run.settle(before)
    # At rest the title is the program's name again, no longer the call's time and cost.
    claim(run, lambda: run.dialog(r'^Veltricanto V\.', 2) is not None, 'stop the call')


def step_reset(run, state):
    state.bases = [state.bases[-1], state.calls_clicked]
    before = len(run.points())
    run.press(RESET)
    box = run.dialog(r'^Reset Contatori$')
    if box:
        # Cancel is the question's default: the focus goes back to OK, which the space bar presses.
        run.answer(box, 'shift+Tab', 'space')
    run.settle(before)
    if run.alive():
        state.bases = state.bases[1:]
    claim(run, lambda: totals(os.path.join(run.folder, 'Cost.ini'))[0] == 0, 'reset the totals')


def type_in_turn(run, values, before_each=(), after_each=()):
    """Types the values into the controls Tab reaches one after the other, from the control with the focus."""
    for value in values:
        run.display.keys(*before_each, 'Tab')
        run.display.keys('ctrl+a')
        run.display.type(value)
        if after_each:
            run.display.keys(*after_each)


def press_and_settle(run, window, button):
    before = len(run.points())
    run.display.press(window, button)
    run.settle(before)
    # A write that failed, and said so, leaves the old values.
    return run.alive() and not run.disk_full()


def step_save_tariffs(run, state):
    state.tariffs = {'old', 'new'}
    run.menu(MENU_CONFIG)
    state.config = run.dialog(r'^Configurazione tipo Chiamata')
    claim(run, lambda: state.config is not None, 'open the configuration')
    if state.config is None:
        return
    # The window opens with the focus on its tabs: Tab goes from them through the lengths and the pulse cost.
    run.display.press(state.config, CONFIG_COSTS_TAB)
    type_in_turn(run, NEW_TARIFFS)
    if press_and_settle(run, state.config, CONFIG_SAVE):
        state.tariffs = {'new'}
    if run.alive():
        claim(run, lambda: setting_values(os.path.join(run.folder, 'Cost.ini'))[0] == NEW_TARIFFS,
              f'save the tariffs {"/".join(NEW_TARIFFS)}')


def step_ok_slots(run, state):
    window = getattr(state, 'config', None) or run.dialog(r'^Configurazione tipo Chiamata')
    if window is None:
        return
    state.slots = {'old', 'new'}
    # The focus was on Save, in the panel left: it goes into the new panel, on the first slot's folder button;
    # Tab goes from each slot's button to its text, then to the next slot's button.
    run.display.press(window, CONFIG_PROGRAMS_TAB)
    type_in_turn(run, NEW_SLOTS, after_each=('Tab',))
    if press_and_settle(run, window, CONFIG_OK):
        state.slots = {'new'}
    if run.alive():
        claim(run, lambda: setting_values(os.path.join(run.folder, 'Cost.ini'))[1] == NEW_SLOTS,
              'save the slots typed')


def step_print(run, state):
    run.menu(MENU_STATS)
    window = run.dialog(r'^Statistiche sui Collegamenti$')
    claim(run, lambda: window is not None, 'open the statistics')
    if window is None:
        return
    state.stats = window
    before = len(run.points())
    run.display.press(window, STATS_PRINT)
    box = run.dialog(r'^Stampa Statistiche$')
    if box:
        run.answer(box)
    run.settle(before)
    # The notice that names the file comes with the report.
    run.wait(lambda: False, 0.3)
    claim(run, lambda: any(re.fullmatch(r'Statistiche .+\.pdf', n) for n in os.listdir(run.folder)),
          'print the month')


def step_ok_stats(run, state):
    window = getattr(state, 'stats', None)
    if window is None:
        return
    before = len(run.points())
    run.display.press(window, STATS_OK)
    run.settle(before)


def step_quit(run, state):
    # A notice that comes up as the menu opens closes the menu: Quit is chosen again.
    for _ in range(3):
        run.menu(MENU_QUIT)
        if run.wait(lambda: not run.alive(), 4):
            return


def step_quit_call(run, state):
    # As at Stop: the record written at Quit differs from the one written at the pulse end.
    run.wait(lambda: False, 0.6)
    step_quit(run, state)


# Each part starts the program on a fresh copy of a folder: empty, or used (two calls, totals saved).
PARTS = [
    ('vuoto', 'empty', [('avvio', None), ('quit', step_quit)]),
    ('chiamata', 'used', [('avvio', None), ('start', step_start), ('scatto', step_pulse), ('stop', step_stop),
                          ('quit', step_quit)]),
    ('reset', 'used', [('avvio', None), ('reset', step_reset), ('start', step_start), ('scatto', step_pulse),
                       ('reset-in-chiamata', step_reset), ('quit', step_quit)]),
    ('configurazione', 'used', [('avvio', None), ('salva', step_save_tariffs), ('ok', step_ok_slots),
                                ('quit', step_quit)]),
    ('stampa', 'used', [('avvio', None), ('stampa', step_print), ('ok', step_ok_stats), ('quit', step_quit)]),
    ('interrotta', 'used', [('avvio', None), ('start', step_start), ('scatto', step_pulse), ('scatto', step_pulse),
                            ('quit-in-chiamata', step_quit_call)]),
]
# The start-up on the used folder is the same in every part that begins with it: its points are tried once.
REPEATED = {(part, 'avvio') for part, folder, _ in PARTS[2:]}


def play(run, steps, state, marks=None):
    """Runs the steps while the program lives; marks gets each step's first point.

    A full disk lasts through the step that meets it and the next one, then the space comes back: at once when
    the next step is Quit, which would find no later moment to write what it could not."""
    for i, (name, action) in enumerate(steps):
        if marks is not None:
            marks.append(len(run.points()) + 1)
        if action is None:
            if not run.wait_main():
                return
            run.settle(0, first_timeout=1.5)
        else:
            action(run, state)
        if not run.alive():
            return
        if run.failed_at is not None:
            if run.failed_step is None:
                run.failed_step = i
            if i > run.failed_step or i + 1 == len(steps) or steps[i + 1][0].startswith('quit'):
                run.space_back()


# ---------------------------------------------------------------------------------------------- the checks


def normal(label):
    """A file's name without the random part that each run gives it."""
    label = re.sub(r'\.[0-9]+\.tmp\b', '.*.tmp', label)
    return re.sub(r'\.[A-Za-z0-9]{6}(?=$|>)', '.*', label)


def pdf_whole(path):
    data = open(path, 'rb').read()
    return data.startswith(b'%PDF-') and data.rstrip().endswith(b'%%EOF')


def setting_values(ini):
    sections = ini_sections(ini)
    tut = sections.get('tut', {})
    tariffs = tuple(tut.get(b.lower(), '') for b in BANDS) + (sections.get('costo scatto', {}).get('scatto', ''),)
    slots = tuple(sections.get('programs', {}).get(f'text{i}', '') for i in range(6))
    return tariffs, slots


def check(home, folder, state, old_settings, old_keys):
    errors = []
    log_path = os.path.join(folder, 'costi.rec')
    ini = os.path.join(folder, 'Cost.ini')
    size = os.path.getsize(log_path) if os.path.exists(log_path) else 0
    if size % RECORD:
        errors.append(f'costi.rec ends with {size % RECORD} bytes of a partial record')
    log = records(log_path) if os.path.exists(log_path) else []
    head = header(log_path) if os.path.exists(log_path) else None
    if head is not None and head != len(log) + 1:
        errors.append(f'header says record {head} is the last, the file holds {len(log) + 1}')
    for i, (date, duration, scatti, cost, start) in enumerate(log, start=2):
        if not re.fullmatch(r'\d{4}/\d\d/\d\d', date):
            errors.append(f'record {i} is blank or broken (date {date!r})')
        elif scatti < 1 or cost <= 0 or not re.fullmatch(r'\d\d\.\d\d\.\d\d', duration):
            errors.append(f'record {i} is not a whole call ({scatti} pulses, {cost:.2f}, {duration!r})')
    if not state.calls_done <= len(log) <= state.calls_clicked:
        started = (str(state.calls_done) if state.calls_done == state.calls_clicked
                   else f'{state.calls_done} to {state.calls_clicked}')
        errors.append(f'{started} calls started, {len(log)} records')
    try:
        numero, totale, tempo = totals(ini)
        matches = []
        for base in state.bases:
            part = log[base:]
            sums = (len(part), sum(r[3] for r in part), sum(seconds(r[1]) for r in part))
            matches.append(sums)
            if numero == sums[0] and abs(totale - sums[1]) < 0.01 and tempo == sums[2]:
                break
        else:
            n, c, t = matches[-1]
            errors.append(f'totals Numero={numero} Totale={totale:.2f} Tempo={tempo} s, '
                          f'records since their start: {n}, {c:.2f}, {t} s')
    except (ValueError, OSError) as e:
        errors.append(f'Cost.ini unreadable: {e}')
    if os.path.exists(ini):
        keys = {(s, k) for s, ks in ini_sections(ini).items() for k in ks}
        lost = sorted(old_keys - keys)
        if lost:
            errors.append('Cost.ini lost ' + ', '.join(f'[{s}] {k}' for s, k in lost))
        tariffs, slots = setting_values(ini)
        allowed = {'old': old_settings[0], 'new': NEW_TARIFFS}
        if tariffs not in [allowed[v] for v in state.tariffs]:
            errors.append(f'tariffs {"/".join(tariffs)} are not all {" or all ".join(sorted(state.tariffs))}')
        allowed = {'old': old_settings[1], 'new': NEW_SLOTS}
        if slots not in [allowed[v] for v in state.slots]:
            mixed = ['new' if s == n else 'old' if s == o else '?' for s, n, o in zip(slots, NEW_SLOTS,
                                                                                       old_settings[1])]
            errors.append(f'program slots {" ".join(mixed)}, not all {" or all ".join(sorted(state.slots))}')
    for name in sorted(os.listdir(folder)):
        if name in ('Cost.ini', 'costi.rec', 'veltricanto', MODULE):
            continue
        if re.fullmatch(r'Statistiche .+\.pdf', name) and pdf_whole(os.path.join(folder, name)):
            continue
        what = 'a partial report' if name.endswith('.pdf') else 'left behind'
        errors.append(f'{name} {what}')
    if os.path.exists(os.path.join(home, 'dati')) and os.listdir(os.path.join(home, 'dati')):
        errors.append("files written in the user's data folder")
    return errors


# ---------------------------------------------------------------------------------------------- the sweep


class Sweep:
    def __init__(self, program, injector, root):
        self.program = program
        self.injector = injector
        self.root = root
        self.folders = {}

    def folder(self, kind):
        """A fresh copy of a starting folder."""
        target = tempfile.mkdtemp(prefix=f'{kind}-', dir=self.root)
        src = self.folders.get(kind)
        for name in os.listdir(src) if src else []:
            if name not in ('veltricanto', MODULE):
                shutil.copy2(os.path.join(src, name), target)
        # Links to one copy made before the runs: a copy written while another run forks would be busy to run.
        # The printing module beside the program, where the program looks for it first.
        os.link(self.binary, os.path.join(target, 'veltricanto'))
        os.link(self.module, os.path.join(target, MODULE))
        return target

    def prepare(self, display):
        """The used folder: two calls made by the program itself, and quit."""
        self.binary = os.path.join(self.root, 'veltricanto')
        self.module = os.path.join(self.root, MODULE)
        if not os.path.exists(self.binary):
            shutil.copy2(self.program, self.binary)
            shutil.copy2(os.path.join(os.path.dirname(self.program), MODULE), self.module)
        empty = self.folder('empty')
        self.folders['empty'] = empty
        used = self.folder('used')
        with open(os.path.join(used, 'Cost.ini'), 'w', newline='') as f:
            f.write(INI_START)
        run = Run(self, display, used)
        if not run.wait_main():
            run.end()
            raise RuntimeError(f'the program did not show its window (exit {run.proc.returncode}: {run.said()})')
        for _ in range(2):
            run.press(START)
            time.sleep(0.4)
            run.press(START)
            time.sleep(0.3)
        run.quit()
        if len(records(os.path.join(used, 'costi.rec'))) != 2:
            raise RuntimeError('the used folder did not get its two calls')
        self.folders['used'] = used
        self.calls = {'empty': 0, 'used': 2}
        ini = os.path.join(used, 'Cost.ini')
        self.settings = {'empty': (('',) * 6, ('',) * 6), 'used': setting_values(ini)}
        self.keys = {'empty': set(), 'used': {(s, k) for s, ks in ini_sections(ini).items() for k in ks}}

    def count(self, display, part):
        name, kind, steps = part
        folder = self.folder(kind)
        run = Run(self, display, folder, 'conta')
        marks = []
        state = State(self.calls[kind])
        try:
            play(run, steps, state, marks)
        except Unclaimed as e:
            run.end()
            shutil.rmtree(folder, ignore_errors=True)
            raise RuntimeError(f'{name}: step {steps[len(marks) - 1][0]}: {e}') from None
        if len(marks) < len(steps) or run.proc.poll() not in (None, 0):
            run.end()
            raise RuntimeError(f'{name}: the program ended in step {steps[len(marks) - 1][0]} while the points '
                               f'were counted (exit {run.proc.returncode})')
        run.end()
        points = run.points()
        shutil.rmtree(folder, ignore_errors=True)
        os.remove(run.log)
        marks.append(len(points) + 1)
        out = []
        for i, (step, _) in enumerate(steps):
            for n in range(marks[i], marks[i + 1]):
                _, kind_, label, _ = points[n - 1]
                out.append((n, step, kind_, normal(label)))
        return out

    def inject(self, display, part, point, mode, expected):
        """One run with the failure at one point, then the restart and the checks: the faults found."""
        name, kind, steps = part
        folder = self.folder(kind)
        state = State(self.calls[kind])
        run = Run(self, display, folder, 'uccidi' if mode == 'kill' else 'enospc', point)
        faults = []
        try:
            play(run, steps, state)
            if mode == 'kill':
                run.wait(lambda: not run.alive(), 2)
            run.end()
            points = run.points()
            reached = [p for p in points if p[0] == point]
            if not reached:
                return [f'point not reached ({len(points)} points, exit {run.proc.returncode})'], 0
            if (reached[0][1], normal(reached[0][2])) != expected:
                return [f'point {point} was {reached[0][1]} {reached[0][2]}, not as counted'], 0
            if mode == 'kill' and run.proc.returncode != -signal.SIGKILL:
                faults.append(f'ended with {run.proc.returncode} instead of the kill')
            if mode == 'enospc':
                if run.proc.returncode < 0:
                    faults.append(f'ended by signal {-run.proc.returncode}')
                if run.untold:
                    faults.append(f'a failed write not told within {TOLD_WITHIN:.0f} s')
            if mode == 'enospc':
                # Nothing may be lost once the space is back: a Start that failed is still a call.
                state.calls_done = state.calls_clicked
            failed = sum(1 for p in points if p[3] in ('enospc', 'corto'))
            faults += self.restart(display, folder, state, kind)
            return faults, failed
        finally:
            run.end()
            if os.path.exists(run.log):
                os.remove(run.log)
            shutil.rmtree(folder, ignore_errors=True)

    def restart(self, display, folder, state, kind):
        """The program started again on what the failure left, one short call, Quit, and the files checked."""
        run = Run(self, display, folder)
        faults = []
        try:
            if not run.wait_main():
                said = run.said()
                return [f'does not start again (exit {run.proc.returncode}' + (f': {said})' if said else ')')]
            run.wait(lambda: False, 0.3)
            state.calls_clicked += 1
            run.press(START)
            run.wait(lambda: False, 0.4)
            run.press(START)
            run.wait(lambda: False, 0.3)
            state.calls_done += 1
            run.quit()
        except Fault as e:
            faults.append(str(e))
        finally:
            run.end()
        return faults + check(display.home, folder, state, self.settings[kind], self.keys[kind])


def worker(sweep, jobs, results, lock):
    display = Display(sweep.root)
    try:
        while True:
            with lock:
                if not jobs:
                    return
                job = jobs.pop(0)
            part, point, mode, step, kind, label = job
            started = time.monotonic()
            for attempt in range(3):
                try:
                    faults, failed = sweep.inject(display, part, point, mode, (kind, label))
                except Exception as e:  # a broken run is a fault of the run, not a reason to stop the sweep
                    faults, failed = [f'the run broke: {e!r}'], 0
                # A point missed is the sweep's own miss (a slow window), tried again before it counts.
                missed = ('point not reached', f'point {point} was', 'the run broke')
                if not faults or not faults[0].startswith(missed):
                    break
            with lock:
                results.append((job, faults, failed))
                outcome = 'ok' if not faults else 'FAULT: ' + '; '.join(faults)
                print(f'{part[0] + "/" + step:<26} {point:>4} {kind:<9} {label:<30} {mode:<6} {outcome} '
                      f'({time.monotonic() - started:.1f} s)', flush=True)
    finally:
        display.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('program')
    parser.add_argument('--breve', action='store_true', help='one point of each kind, not every point')
    parser.add_argument('--solo', choices=('kill', 'enospc', 'conta'),
                        help='only kills, only full disks, or only the count of the points (each one listed)')
    parser.add_argument('--iniettore', help='the injector library (default: beside the program, in the build)')
    parser.add_argument('--lavori', type=int, default=2, help='runs at once, each on its own display')
    parser.add_argument('--parte', action='append', help='only these parts (by name)')
    parser.add_argument('--punto', type=int, action='append', help='only these points (with one --parte)')
    args = parser.parse_args()

    program = os.path.abspath(args.program)
    injector = os.path.abspath(args.iniettore or os.path.join(os.path.dirname(program), 'tests', 'guasti',
                                                              'libveltricanto_guasti.so'))
    for needed in (program, injector):
        if not os.path.exists(needed):
            sys.exit(f'{needed} not found (build the program and the injector with the tests)')
    for tool in ('Xvfb', 'xdotool'):
        if shutil.which(tool) is None:
            sys.exit(f'{tool} not found (scripts/dipendenze.sh installs it)')

    began = time.monotonic()
    root = tempfile.mkdtemp(prefix='veltricanto-guasti-')
    try:
        sweep = Sweep(program, injector, root)
        display = Display(root)
        try:
            for attempt in range(3):
                try:
                    sweep.prepare(display)
                    break
                except RuntimeError as e:
                    if attempt == 2:
                        raise
                    print(f'{e}: prepared again', flush=True)
            parts = [p for p in PARTS if not args.parte or p[0] in args.parte]
            counted = {}
            for part in parts:
                for attempt in range(3):  # a machine busy elsewhere may slow a window past a wait
                    try:
                        counted[part[0]] = sweep.count(display, part)
                        break
                    except RuntimeError as e:
                        if attempt == 2:
                            raise
                        print(f'{e}: counted again', flush=True)
                steps = {}
                for _, step, _, _ in counted[part[0]]:
                    steps[step] = steps.get(step, 0) + 1
                print(f'{part[0]}: {len(counted[part[0]])} points (' +
                      ', '.join(f'{s} {n}' for s, n in steps.items()) + ')', flush=True)
                if args.solo == 'conta':
                    for n, step, kind, label in counted[part[0]]:
                        print(f'  {n:>4} {step:<8} {kind:<9} {label}')
        finally:
            display.close()

        modes = {'kill': ['kill'], 'enospc': ['enospc'], 'conta': []}.get(args.solo, ['kill', 'enospc'])
        jobs = []
        for mode in modes:
            seen = set()
            for part in parts:
                for n, step, kind, label in counted[part[0]]:
                    if (part[0], step) in REPEATED and not args.punto:
                        continue
                    if args.punto and n not in args.punto:
                        continue
                    if mode == 'enospc' and kind == 'ftruncate':
                        continue  # shrinking a file needs no space
                    key = (step, kind, label)
                    if args.breve and key in seen:
                        continue
                    seen.add(key)
                    jobs.append((part, n, mode, step, kind, label))
        results = []
        lock = threading.Lock()
        threads = [threading.Thread(target=worker, args=(sweep, jobs, results, lock))
                   for _ in range(max(1, args.lavori))]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
    finally:
        shutil.rmtree(root, ignore_errors=True)

    total = sum(len(c) for c in counted.values())
    kills = sum(1 for job, _, _ in results if job[2] == 'kill')
    enospc = sum(1 for job, _, _ in results if job[2] == 'enospc')
    failed_calls = sum(f for _, _, f in results)
    faults = sum(1 for _, f, _ in results if f)
    print(f'{total} points in {len(counted)} parts; {kills} kills, {enospc} full disks ({failed_calls} calls '
          f'failed with ENOSPC); {faults} faults; {time.monotonic() - began:.0f} s')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
