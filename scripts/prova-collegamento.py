#!/usr/bin/env python3
"""The real program started and stopped by a network interface, in a private network namespace.

Usage: scripts/prova-collegamento.py PROGRAM

Runs PROGRAM (offscreen, in a temporary folder, pulses of 2 s) following the interface modem0 of a network namespace
of its own, and makes two calls there as a modem's link makes them:

1. modem0 is one end of a veth pair: brought up while the other end is down it is up but not running, which is no
   call; the other end brought up makes it running, the call starts; 3 seconds later modem0 is brought down.
2. modem0 is a tun device, point to point like ppp0, that exists while a process holds it open: opened and brought
   up, the call starts; 3 seconds later it is closed, modem0 vanishes and the call stops.

Then the program is ended with SIGTERM, as a logout ends it, and the files must say: two calls, each 2 to 4 counted
seconds long (each end is seen within the watch's second) with the pulses and cost the tariff gives for that time,
each starting within 2 seconds of the moment its link came up, and totals in Cost.ini that are their sums.

Needs root and network namespaces (unshare -n), iproute2's ip and /dev/net/tun. Where they are not there it says
why and exits 77, which ctest counts as skipped. Exits 1 when a check fails.
"""
import fcntl
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

from filedati import RECORD, header, ini_value, records, seconds
from prove import inside_namespace, skip, wait_for

INTERFACE = 'modem0'
PULSE = 2
CHARGE = round(127 * 1.19, 2)  # one pulse at 127 lire, VAT included
BANDS = ('8:00-8:30', '8:30-13:00', '13:00-18:30', '18:30-22:00', '22:00-8:00')
INI = ('[Tipo Chiamata]\r\nTipo=0\r\n[Costo Scatto]\r\nScatto=127\r\n[TUT]\r\n' +
       ''.join(f'{b}={PULSE}\r\n' for b in BANDS) +
       f'[Connessione]\r\nAutomatico=1\r\nInterfaccia={INTERFACE}\r\n')
TUNSETIFF = 0x400454ca
IFF_TUN = 0x0001
IFF_NO_PI = 0x1000


def ip(*args):
    subprocess.run(['ip', *args], check=True)


def second_of_day():
    t = time.localtime()
    return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec


def calls_in_log(log):
    """Records after the header: the file grows by one as soon as a call starts."""
    try:
        return max(0, os.path.getsize(log) // RECORD - 1)
    except FileNotFoundError:
        return 0


class Trial:
    def __init__(self, program):
        self.folder = tempfile.mkdtemp(prefix='veltricanto-collegamento-')
        self.log = os.path.join(self.folder, 'costi.rec')
        self.ini = os.path.join(self.folder, 'Cost.ini')
        self.errors = []
        self.ups = []  # when each link came up, in seconds of the day
        self.reactions = []  # seconds from a link up to its call in the log
        shutil.copy(program, os.path.join(self.folder, 'veltricanto'))
        with open(self.ini, 'w', newline='') as f:
            f.write(INI)
        home = os.path.join(self.folder, 'home')
        os.mkdir(home)
        env = {k: v for k, v in os.environ.items() if not k.startswith(('QT_', 'XDG_'))}
        env.update({'QT_QPA_PLATFORM': 'offscreen', 'HOME': home, 'XDG_DATA_HOME': os.path.join(home, 'data'),
                    'XDG_CONFIG_HOME': os.path.join(home, 'config'), 'XDG_CACHE_HOME': os.path.join(home, 'cache'),
                    'XDG_RUNTIME_DIR': home, 'LC_ALL': 'C.UTF-8'})
        self.stderr = os.path.join(self.folder, 'stderr')
        with open(self.stderr, 'w') as stderr:
            self.process = subprocess.Popen([os.path.join(self.folder, 'veltricanto')], cwd=self.folder,
                                             env=env, stdout=subprocess.DEVNULL, stderr=stderr)

    def check(self, true, message):
        if not true:
            self.errors.append(message)
            print('  FAULT:', message)

    def up(self, bring_up, calls_before):
        """Brings the link up with `bring_up`, waits for its call to reach the log, and keeps it up 3 s."""
        self.ups.append(second_of_day())
        start = time.monotonic()
        bring_up()
        logged = wait_for(lambda: calls_in_log(self.log) > calls_before, 3)
        self.reactions.append(time.monotonic() - start)
        self.check(logged, 'no call in the log 3 s after the link came up')
        print(f'  link up: the call in the log after {self.reactions[-1]:.2f} s')
        time.sleep(max(0.0, 3 - (time.monotonic() - start)))

    def run(self):
        # The program has read its settings and follows modem0 once its log is open.
        if not wait_for(lambda: os.path.exists(self.log), 10):
            self.check(False, 'the program did not start')
            return
        time.sleep(1.5)

        print('veth: one end up without the other, then both for 3 s, then down')
        ip('link', 'add', INTERFACE, 'type', 'veth', 'peer', 'name', 'peer0')
        ip('link', 'set', INTERFACE, 'up')
        time.sleep(2.5)
        self.check(calls_in_log(self.log) == 0, 'a call with the link up but not running')
        self.up(lambda: ip('link', 'set', 'peer0', 'up'), 0)
        ip('link', 'set', INTERFACE, 'down')
        time.sleep(2)
        ip('link', 'del', INTERFACE)

        print('tun: opened and up for 3 s, then closed (the interface vanishes)')
        tun = os.open('/dev/net/tun', os.O_RDWR)
        try:
            fcntl.ioctl(tun, TUNSETIFF, struct.pack('16sH', INTERFACE.encode(), IFF_TUN | IFF_NO_PI))
            self.up(lambda: ip('link', 'set', INTERFACE, 'up'), 1)
        finally:
            os.close(tun)
        time.sleep(2)

    def end(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        try:
            code = self.process.wait(15)
            self.check(code == 0, f'the program ended with {code}')
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            self.check(False, 'the program did not end after SIGTERM')

    def verify(self):
        calls = records(self.log) if os.path.exists(self.log) else []
        self.check(len(calls) == 2, f'{len(calls)} calls in the log instead of 2')
        self.check(header(self.log) == len(calls) + 1, f'header {header(self.log)}')
        for i, (date, duration, pulses, cost, start) in enumerate(calls):
            counted = seconds(duration)
            print(f'  call {i + 1}: {date} from {start}, {duration} long, {pulses} pulses, {cost:.2f} lire')
            self.check(2 <= counted <= 4, f'call {i + 1}: {counted} s counted instead of 2 to 4')
            expected = 1 + counted // PULSE
            self.check(pulses == expected, f'call {i + 1}: {pulses} pulses instead of {expected}')
            self.check(abs(cost - expected * CHARGE) < 0.005, f'call {i + 1}: cost {cost}')
            if i < len(self.ups):
                late = (seconds(start) - self.ups[i]) % 86400
                self.check(late <= 2, f'call {i + 1}: started {late} s after its link came up')
        number = ini_value(self.ini, 'Chiamate Totali', 'Numero')
        total = float((ini_value(self.ini, 'Costo Totale', 'Totale') or '0').replace(',', '.'))
        time_ = seconds(ini_value(self.ini, 'Tempo Totale', 'Tempo') or '0')
        self.check(number == str(len(calls)), f'Numero={number}')
        self.check(abs(total - sum(c[3] for c in calls)) < 0.005, f'Totale={total}')
        self.check(time_ == sum(seconds(c[1]) for c in calls), f'Tempo={time_}')
        said = open(self.stderr, errors='replace').read().strip()
        self.check('Veltricanto' not in said, f'the program said: {said}')


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    if sys.argv[2:] != ['--inside'] and not os.path.exists('/dev/net/tun'):
        skip('/dev/net/tun is missing')
    # Everything from here on runs in a network namespace of its own: its interfaces go with it.
    outside = inside_namespace('-n', 'a private network namespace', ('ip',), __file__, program)
    if outside is not None:
        return outside

    trial = Trial(program)
    try:
        trial.run()
    finally:
        trial.end()
    trial.verify()
    slowest = max(trial.reactions) if trial.reactions else float('nan')
    print(f'{len(trial.errors)} faults; the slowest call start after its link came up: {slowest:.2f} s')
    if not trial.errors:
        shutil.rmtree(trial.folder, ignore_errors=True)
    else:
        print('Files left in', trial.folder)
    return 1 if trial.errors else 0


if __name__ == '__main__':
    sys.exit(main())
