"""An Xvfb of the sweep's own on the first free display, and the keys and clicks xdotool gives its windows.

The windows are driven by what does not move when a control does: their titles, their buttons' letters (Alt and
the underlined letter), the menu's letters, Tab through an order the window suites pin down. Never by pixels.
"""
import os
import subprocess
import tempfile

# The windows' texts and letters the trials read and press are the Italian ones: a desktop in another language
# must not change them (the program follows LANGUAGE first).
os.environ['LANGUAGE'] = 'it'

# The main window's Start button, which reads Stop during a call: its letter.
START = 'alt+s'


class Display:
    def __init__(self, root):
        # A home of its own: programs on two displays at once must not write one font cache together.
        self.home = tempfile.mkdtemp(prefix='casa-', dir=root)
        os.mkdir(os.path.join(self.home, 'runtime'), 0o700)
        r, w = os.pipe()
        # -displayfd: the server takes the first free display itself and says which. -noreset: it stays as it is
        # between one program's end and the next one's start, with no regeneration for a start to meet.
        self.server = subprocess.Popen(['Xvfb', '-displayfd', str(w), '-screen', '0', '1280x1024x24', '-noreset',
                                        '-nolisten', 'tcp'], pass_fds=(w,),
                                       stderr=open(os.path.join(self.home, 'xvfb.log'), 'w'))
        os.close(w)
        number = b''
        with os.fdopen(r, 'rb') as f:
            while not number.endswith(b'\n'):
                c = f.read(1)
                if not c:
                    raise RuntimeError('Xvfb did not start')
                number += c
        self.name = ':' + number.decode().strip()

    def close(self):
        self.server.terminate()
        self.server.wait()

    def xdo(self, *args):
        return subprocess.run(['xdotool', *args], capture_output=True, text=True,
                              env={**os.environ, 'DISPLAY': self.name}).stdout

    def find(self, pattern):
        """The visible windows whose title matches the pattern (an extended regular expression)."""
        return self.xdo('search', '--onlyvisible', '--name', pattern).split()

    def press(self, window, *keys):
        """Keys typed into a window, given the focus first (there is no window manager to give it)."""
        self.xdo('windowfocus', '--sync', window)
        self.keys(*keys)

    def keys(self, *keys):
        self.xdo('key', '--clearmodifiers', *keys)

    def type(self, text):
        self.xdo('type', '--delay', '20', text)
