"""Plays a whole game of TARVIK with the keyboard alone, through xdotool key events: Enter on
"Rol ze !", Space on the lit cell, digits and Enter in the answer box, Enter for the boxes,
"Nog eens", then Tab to the closing icon. The mouse is never moved or clicked. Run by
keyboard.sh inside Xvfb + openbox."""
import os, subprocess, sys, time

sys.path.insert(0, os.path.dirname(__file__))
import screen

WORK, SCREENS = sys.argv[1], sys.argv[2]
TW = lambda t: (t + 7) // 15
CYAN, GREEN, RED, NAVY = (0, 255, 255), (0, 255, 0), (255, 0, 0), (0, 0, 128)


def xdo(*args):
    return subprocess.run(['xdotool', *args], capture_output=True, text=True).stdout.strip()


def shot(name):
    os.makedirs(SCREENS, exist_ok=True)
    subprocess.run(['/usr/bin/import', '-window', 'root', os.path.join(SCREENS, name + '.png')],
                   capture_output=True)


def fail(msg):
    print('FAIL:', msg)
    shot('failure')
    try:
        with open(os.path.join(WORK, 'stderr.log')) as f:
            print(f.read()[-3000:])
    except OSError:
        pass
    sys.exit(1)


def wait(what, cond, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        r = cond()
        if r:
            return r
        time.sleep(0.1)
    fail('waited in vain for ' + what)


def window(name):
    out = xdo('search', '--onlyvisible', '--name', name)
    return out.split('\n')[0] if out else None


def key(*keys):
    xdo('key', '--clearmodifiers', '--delay', '80', *keys)


def geometry(wid):
    out = subprocess.run(['xwininfo', '-id', wid], capture_output=True, text=True).stdout
    field = lambda name: int(out.split(name + ':')[1].split('\n')[0])
    return field('Absolute upper-left X'), field('Absolute upper-left Y'), field('Width'), field('Height')


def board_window():
    best = None
    for wid in xdo('search', '--onlyvisible', '--class', 'tarvik').split():
        try:
            g = geometry(wid)
        except (IndexError, ValueError):
            continue
        if g[2] >= 1200 and (best is None or g[2] * g[3] > best[1][2] * best[1][3]):
            best = (wid, g)
    return best


def near(c, target, tol=30):
    return all(abs(a - b) <= tol for a, b in zip(c, target))


app = subprocess.Popen(['./tarvik'], cwd=WORK, env=dict(os.environ, QT_QPA_PLATFORM='xcb'),
                       stdout=open(os.path.join(WORK, 'stdout.log'), 'w'),
                       stderr=open(os.path.join(WORK, 'stderr.log'), 'w'))

wait('the name question', lambda: window('JE NAAM IS'), 15)
xdo('type', '--delay', '60', 'Pim')
key('Return')
wait('the name question to close', lambda: not window('JE NAAM IS'))
board, (BX, BY, BW, BH) = wait('the maximised board', board_window)
time.sleep(0.5)


def pixel(img, x, y):
    return screen.px(img, BX + x, BY + y)


def cell_rect(k):
    return TW(1440 + 960 * (k % 5)), TW(2040 + 840 * (k // 5)), TW(735), TW(735)


def cell_colour(img, k):
    x, y, w, h = cell_rect(k)
    return pixel(img, x + w // 4, y + h // 4)


def lit_cell(img):
    lit = [k for k in range(30) if near(cell_colour(img, k), CYAN)]
    return lit[0] if len(lit) == 1 else None


def die_value(img, i):
    left, top = (1440 + 960 * i, 960) if i < 5 else (240, 2040 + 840 * (i - 5))
    return screen.count_pips(img, BX + TW(left), BY + TW(top), 50, 46)


def feedback_box():
    for t in ('PRIMA !', 'OEPS ! FOUT !'):
        if window(t):
            return t
    return None


def rol_ze_shown():
    return near(pixel(screen.grab(), TW(2880) + 6, TW(4080) + TW(735) // 2), (255, 255, 0))


right_answers = 0
for n in range(1, 11):
    wait('"Rol ze !"', rol_ze_shown)
    key('Return')                                           # Enter on "Rol ze !" rolls
    img = wait('the exercise after the roll',
               lambda: (lambda i: i if lit_cell(i) is not None else None)(screen.grab()), 10)
    k = lit_cell(img)
    a, b = die_value(img, k % 5), die_value(img, 5 + k // 5)
    if not (1 <= a <= 6 and 1 <= b <= 6):
        fail(f'could not read the dice of cell {k}: {a}, {b}')
    x, y, w, h = cell_rect(k)
    if not near(pixel(img, x + 1, y + h // 2), NAVY):
        fail(f'the lit cell {k} does not show the focus frame: {pixel(img, x + 1, y + h // 2)}')
    if n == 1:
        shot('exercise-focused')
    key('space')                                            # Space on the lit cell
    wait('the answer frame',
         lambda: near(pixel(screen.grab(), TW(6480) + 4, TW(3600) + TW(1815) - 6), (192, 255, 255)))
    right = n % 4 != 0
    xdo('type', '--delay', '60', str(a + b) if right else '99')
    key('Return')                                           # Enter in the answer box
    title = wait('the feedback message', feedback_box, 10)
    if title != ('PRIMA !' if right else 'OEPS ! FOUT !'):
        fail(f'exercise {n}: {a} + {b} answered {"right" if right else "wrong"} but got "{title}"')
    right_answers += right
    key('Return')                                           # the box's OK
    wait('the message to close', lambda: not feedback_box())

wait('the end of the game', lambda: window('EINDE VAN DE OEFENING'))
key('Return')
wait('the end message to close', lambda: not window('EINDE VAN DE OEFENING'))
img = screen.grab()
if not near(pixel(img, TW(6840) + TW(1935) // 2, TW(6480) + 6), GREEN):
    fail('"Nog eens" is not shown')
if not near(pixel(img, TW(6840) + 1, TW(6480) + TW(735) // 2), NAVY):
    fail('"Nog eens" does not have the focus')
shot('game-over-focused')
key('Return')                                               # "Nog eens"
wait('a new game', rol_ze_shown)
if near(pixel(screen.grab(), TW(6840) + TW(1935) // 2, TW(6480) + 6), GREEN):
    fail('"Nog eens" still shown after a new game started')

# Tab to the closing icon; its focus frame shows where the keyboard is.
icon = TW(3360), TW(7680)
for _ in range(12):
    key('Tab')
    time.sleep(0.2)
    if near(pixel(screen.grab(), icon[0] + 1, icon[1] + 1), NAVY):
        break
else:
    fail('Tab never reached the closing icon')
shot('closing-icon-focused')
key('Return')
wait('the closing question', lambda: window('EINDE van TARVIK'))
key('Return')                                               # "Ja"
wait('the top 10', lambda: window('DE TOP 10'))
time.sleep(0.3)
key('Return')                                               # "Sluiten"
wait('the farewell screen', lambda: window(r'^  TARVIK\.$'), 5)
try:
    rc = app.wait(timeout=10)
except subprocess.TimeoutExpired:
    fail('the program did not end by itself after the farewell')
if rc != 0:
    fail(f'exit status {rc}')
print(f'PASS: a whole game with the keyboard alone ({right_answers} right of 10), "Nog eens", '
      'and closing; no mouse event')
