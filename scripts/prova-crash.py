#!/usr/bin/env python3
"""Kills the real program with SIGKILL at random moments of calls, restarts it, and checks the files each time.

Usage: scripts/prova-crash.py PROGRAM [KILLS]   (needs Xvfb and xdotool; runs the program in a fresh folder)

The program is driven as a user drives it: Start and Stop pressed from the keyboard (Alt+S) on its window, on an
Xvfb of its own on a free display. Pulses last 2 s, so pulse ends happen often. After each kill the files must say that every call started has its record, that the totals
in Cost.ini are the sums of the log's records, and that the log has no hole and its dates never go backwards.
"""
import os, random, shutil, signal, subprocess, sys, tempfile, time

from filedati import ini_value, records, seconds
from schermo import START, Display

def check(folder, started):
    log = records(os.path.join(folder, 'costi.rec'))
    ini = os.path.join(folder, 'Cost.ini')
    errors = []
    if len(log) != started:
        errors.append(f'{started} calls started, {len(log)} records')
    if any(r[0].strip() == '' for r in log):
        errors.append('a hole in the log')
    if any(log[i][0] > log[i + 1][0] for i in range(len(log) - 1)):
        errors.append('dates go backwards')
    numero = int(ini_value(ini, 'Chiamate Totali', 'Numero') or 0)
    totale = float((ini_value(ini, 'Costo Totale', 'Totale') or '0').replace(',', '.'))
    tempo = seconds(ini_value(ini, 'Tempo Totale', 'Tempo') or '0')
    if numero != len(log):
        errors.append(f'Numero={numero}, {len(log)} records')
    if abs(totale - sum(r[3] for r in log)) > 0.005:
        errors.append(f'Totale={totale}, records sum {sum(r[3] for r in log):.2f}')
    if tempo != sum(seconds(r[1]) for r in log):
        errors.append(f'Tempo={tempo} s, records sum {sum(seconds(r[1]) for r in log)} s')
    return errors

def main():
    program = os.path.abspath(sys.argv[1])
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    random.seed(1996)
    folder = tempfile.mkdtemp(prefix='veltricanto-crash-')
    display = Display(tempfile.mkdtemp(prefix='veltricanto-crash-schermo-'))
    os.environ['DISPLAY'] = display.name
    shutil.copy(program, os.path.join(folder, 'veltricanto'))
    with open(os.path.join(folder, 'Cost.ini'), 'w', newline='') as f:
        bands = ''.join(f'{b}=2\r\n' for b in ('8:00-8:30', '8:30-13:00', '13:00-18:30', '18:30-22:00', '22:00-8:00'))
        f.write('[Tipo Chiamata]\r\nTipo=0\r\n[TUT]\r\n' + bands)
    started = 0
    moments = {'before the first pulse end': 0, 'mid-call': 0, 'between calls': 0}
    failures = 0
    for kill in range(kills):
        proc = subprocess.Popen([os.path.join(folder, 'veltricanto')], cwd=folder,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = []
        for _ in range(50):
            time.sleep(0.1)
            window = display.find('^Veltricanto')
            if window:
                break
        if not window:
            print('the window never appeared'); failures += 1; proc.kill(); continue
        start = lambda: display.press(window[0], START)
        # A few calls, each started and stopped, then the kill at a random moment.
        for _ in range(random.randint(0, 2)):
            start(); started += 1; time.sleep(random.uniform(0.3, 3.0)); start(); time.sleep(0.3)
        moment = random.choice(list(moments))
        if moment != 'between calls':
            start(); started += 1
            time.sleep(random.uniform(0.3, 1.7) if moment == 'before the first pulse end' else random.uniform(2.3, 7))
        else:
            time.sleep(random.uniform(0.1, 1))
        moments[moment] += 1
        os.kill(proc.pid, signal.SIGKILL)
        proc.wait()
        errors = check(folder, started)
        if errors:
            failures += 1
            print(f'kill {kill + 1} ({moment}):', '; '.join(errors))
    display.close()
    log = records(os.path.join(folder, 'costi.rec'))
    print(f'{kills} kills ({", ".join(f"{n} {m}" for m, n in moments.items())}), {started} calls started, '
          f'{len(log)} records, {failures} kills with a fault')
    shutil.rmtree(folder, ignore_errors=True)
    shutil.rmtree(os.path.dirname(display.home), ignore_errors=True)
    return 1 if failures else 0

if __name__ == '__main__':
    sys.exit(main())
