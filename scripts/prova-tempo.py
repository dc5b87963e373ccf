#!/usr/bin/env python3
"""The real program's call time against what happens to its clocks, its process and its display.

Usage: scripts/prova-tempo.py PROGRAM

Runs PROGRAM under an X server of its own (Xvfb), in a temporary folder, its wall clock set by libfaketime (the
monotonic clock left alone, FAKETIME_DONT_FAKE_MONOTONIC=1), and makes these calls with Start and Stop pressed (Alt+S):

1. Three calls of 35 s on a weekday morning (pulses of 25 s), the wall clock set +15 s, -15 s and +3600 s at the
   10th second of each, before the check at the 30th: every record must say the time that passed (the seconds
   between the two clicks, to the second) and the pulses the tariff gives for it.
2. A call from 21.59.40 (pulses of 5 s until 22.00, then 50 s) whose process is stopped with SIGSTOP for 30 s from
   its 5th second and continued: its pulses must be those the tariff gives, each at the band of its own moment.
3. A call whose X server is killed 7 s into it: the program must end, the call be closed with its end time and
   the time that passed, and the totals in Cost.ini must count it.

The X server takes the first free display.
Needs Xvfb, xdotool and libfaketime; exits 77 (skipped for ctest) where one is missing, 1 when a check fails.
"""
import datetime
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from filedati import RECORD, header, ini_value, records, seconds
from prove import skip
from schermo import START, Display

CHARGE = round(127 * 1.19, 2)
BANDS = ('8:00-8:30', '8:30-13:00', '13:00-18:30', '18:30-22:00', '22:00-8:00')
LIBFAKETIME = ('/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1',
               '/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1', '/usr/lib/faketime/libfaketime.so.1')


def band(moment):
    """The band of a weekday's time of day, minute by minute as the program selects it."""
    t = moment.strftime('%H.%M')
    if t <= '08.00' or t >= '22.00':
        return 4
    if t <= '08.30':
        return 0
    if t <= '13.00':
        return 1
    if t <= '18.30':
        return 2
    return 3


def pulses_due(start, duration, lengths):
    """One pulse at the start, then one each time a pulse's length, that of the band it began in, has run out."""
    pulses, end = 1, 0
    while True:
        end += lengths[band(start + datetime.timedelta(seconds=end))]
        if end > duration:
            return pulses
        pulses += 1


class Trial:
    def __init__(self, program, libfaketime):
        self.folder = tempfile.mkdtemp(prefix='veltricanto-tempo-')
        self.program = os.path.join(self.folder, 'veltricanto')
        shutil.copy(program, self.program)
        self.log = os.path.join(self.folder, 'costi.rec')
        self.ini = os.path.join(self.folder, 'Cost.ini')
        self.offset_file = os.path.join(self.folder, 'faketime')
        self.libfaketime = libfaketime
        self.errors = []
        self.xvfb = None
        self.process = None

    def check(self, true, message):
        if not true:
            self.errors.append(message)
            print('  FAULT:', message)

    def start_display(self):
        self.screen = Display(self.folder)
        self.xvfb = self.screen.server

    def set_wall(self, target):
        """The program's wall clock from now on reads `target`, moving on in real time."""
        offset = (target - datetime.datetime.now()).total_seconds()
        self.shift(offset)

    def shift(self, offset):
        with open(self.offset_file + '.new', 'w') as f:
            f.write(f'{offset:+.3f}\n')
        os.replace(self.offset_file + '.new', self.offset_file)
        self.offset = offset

    def launch(self, lengths):
        with open(self.ini, 'w', newline='') as f:
            f.write('[Tipo Chiamata]\r\nTipo=0\r\n[Costo Scatto]\r\nScatto=127\r\n[TUT]\r\n' +
                    ''.join(f'{b}={n}\r\n' for b, n in zip(BANDS, lengths)))
        home = os.path.join(self.folder, 'home')
        os.makedirs(home, exist_ok=True)
        env = {k: v for k, v in os.environ.items() if not k.startswith(('QT_', 'XDG_', 'FAKETIME'))}
        env.update({'DISPLAY': self.screen.name, 'HOME': home, 'XDG_RUNTIME_DIR': home, 'LC_ALL': 'C.UTF-8',
                    'XDG_DATA_HOME': os.path.join(home, 'data'), 'XDG_CONFIG_HOME': os.path.join(home, 'config'),
                    'LD_PRELOAD': self.libfaketime, 'FAKETIME_TIMESTAMP_FILE': self.offset_file,
                    'FAKETIME_NO_CACHE': '1', 'FAKETIME_DONT_FAKE_MONOTONIC': '1'})
        self.stderr = open(os.path.join(self.folder, 'stderr'), 'a')
        self.process = subprocess.Popen([self.program], cwd=self.folder, env=env, stdout=subprocess.DEVNULL,
                                        stderr=self.stderr)
        self.window = None
        for _ in range(100):
            time.sleep(0.1)
            found = self.screen.find('Veltricanto')
            if found:
                self.window = found[0]
                return True
        self.check(False, 'the window never appeared')
        return False

    def click_start(self):
        """Start or Stop pressed by its letter, as the sweeps press them (no pixel that moves with the layout);
        gives the moment the program shows it taken: at Start the call's record reaches the log at once (the
        title turns only at the first second), at Stop the title turns back. A key taken late is said, one never
        taken is a fault: the times measured from it would be wrong."""
        in_call = not self.title().startswith('Veltricanto V')
        calls = len(self.calls())
        self.screen.press(self.window, START)
        sent = time.monotonic()
        taken = (lambda: self.title().startswith('Veltricanto V')) if in_call else (
            lambda: len(self.calls()) > calls)
        while time.monotonic() - sent < 20:
            if taken():
                moment = time.monotonic()
                if moment - sent > 1:
                    print(f'  {"Stop" if in_call else "Start"} taken {moment - sent:.1f} s after its key')
                return moment
            time.sleep(0.02)
        self.check(False, f'{"Stop" if in_call else "Start"} not taken 20 s after its key')
        return sent

    def title(self):
        return self.screen.xdo('getwindowname', self.window).strip()

    def quit(self):
        self.process.send_signal(signal.SIGTERM)
        self.check(self.process.wait(15) == 0, 'the program did not end well after SIGTERM')

    def calls(self):
        return records(self.log) if os.path.exists(self.log) else []

    def check_call(self, number, real, lengths, what):
        calls = self.calls()
        if len(calls) < number:
            self.check(False, f'{what}: no record {number + 1}')
            return
        date, duration, pulses, cost, start = calls[number - 1]
        counted = seconds(duration)
        begun = datetime.datetime.strptime(date + ' ' + start, '%Y/%m/%d %H.%M.%S')
        due = pulses_due(begun, counted, lengths)
        print(f'  {what}: from {start}, {duration} long ({real:.1f} s passed), {pulses} pulses, {cost:.2f} lire')
        self.check(abs(counted - real) <= 1, f'{what}: {counted} s counted, {real:.1f} s passed')
        self.check(pulses == due, f'{what}: {pulses} pulses, the tariff gives {due}')
        self.check(abs(cost - pulses * CHARGE) < 0.005, f'{what}: cost {cost}')

    def wall_steps(self):
        print('the wall clock set during a call')
        lengths = (25, 25, 25, 25, 25)
        self.set_wall(datetime.datetime.combine(datetime.date(2027, 1, 5), datetime.time(10, 15)))
        if not self.launch(lengths):
            return
        for number, step in enumerate((15, -15, 3600), 1):
            begun = self.click_start()
            time.sleep(10)
            self.shift(self.offset + step)
            time.sleep(25)
            real = self.click_start() - begun
            time.sleep(1)
            self.check_call(number, real, lengths, f'step of {step:+d} s')
        self.quit()

    def stopped_process(self):
        print('the process stopped across 22.00')
        lengths = (5, 5, 5, 5, 50)
        os.remove(self.log)
        self.set_wall(datetime.datetime.combine(datetime.date(2027, 1, 5), datetime.time(21, 59, 40)))
        if not self.launch(lengths):
            return
        begun = self.click_start()
        time.sleep(5)
        self.process.send_signal(signal.SIGSTOP)
        time.sleep(30)
        self.process.send_signal(signal.SIGCONT)
        time.sleep(10)
        real = self.click_start() - begun
        time.sleep(1)
        self.check_call(1, real, lengths, 'stopped 30 s')
        self.quit()

    def display_killed(self):
        print('the X server killed during a call')
        lengths = (3, 3, 3, 3, 3)
        os.remove(self.log)
        self.set_wall(datetime.datetime.combine(datetime.date(2027, 1, 5), datetime.time(15, 0)))
        if not self.launch(lengths):
            return
        begun = self.click_start()
        time.sleep(7)
        self.xvfb.kill()
        self.xvfb.wait()
        real = time.monotonic() - begun
        try:
            self.process.wait(15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.check(False, 'the program went on without its display')
        calls = self.calls()
        self.check_call(1, real, lengths, 'display gone')
        with open(self.log, 'rb') as f:
            f.seek(RECORD + 18)
            end = f.read(8).decode('latin-1').strip()
        print(f'  ended at {end}')
        self.check(end != '' and calls and end != calls[0][4], f'the call has no end time: {end!r}')
        self.check(header(self.log) == 2, f'header {header(self.log)}')
        if calls:
            total = float((ini_value(self.ini, 'Costo Totale', 'Totale') or '0').replace(',', '.'))
            counted = seconds(ini_value(self.ini, 'Tempo Totale', 'Tempo') or '0')
            self.check(abs(total - calls[0][3]) < 0.005, f'Totale={total}, the call {calls[0][3]}')
            self.check(counted == seconds(calls[0][1]), f'Tempo={counted} s, the call {calls[0][1]}')
            self.check(ini_value(self.ini, 'Chiamate Totali', 'Numero') == '1', 'Numero')

    def end(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.xvfb and self.xvfb.poll() is None:
            self.xvfb.terminate()
            self.xvfb.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    for tool in ('Xvfb', 'xdotool'):
        if not shutil.which(tool):
            skip(f'{tool} is missing')
    libfaketime = next((p for p in LIBFAKETIME if os.path.exists(p)), None)
    if not libfaketime:
        skip('libfaketime is missing')
    trial = Trial(os.path.abspath(sys.argv[1]), libfaketime)
    try:
        trial.start_display()
        trial.wall_steps()
        trial.stopped_process()
        trial.display_killed()
    finally:
        trial.end()
    print('every check held' if not trial.errors else f'{len(trial.errors)} checks failed')
    return 1 if trial.errors else 0


if __name__ == '__main__':
    sys.exit(main())
