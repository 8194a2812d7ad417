"""Plays a ten-exercise game of TARVIK with the keyboard alone (as keyboardgame.py does), then
opens the child's map "Wat kan ik al?" with the keyboard: Tab from "Rol ze !" to the board's
seventh icon, Enter. Checks that the progress file holds the ten answers with the right ones
counted, that the map shows the sums of the game in their colours and a sum not asked in light
grey, and that Escape closes it. Run by progressmap.sh inside Xvfb + openbox."""
import os, subprocess, sys

sys.path.insert(0, os.path.dirname(__file__))
import screen
from screen import near
from desk import keys_to, fail, shot, wait, window, key, type_text, board_window, wait_active, geometry
import desk

WORK, SCREENS = sys.argv[1], sys.argv[2]
NAVY = (0, 0, 128)
# The map's colours: new, practise, nearly, known.
GREY, RED, ORANGE, GREEN = (0xdd, 0xdd, 0xdd), (0xc6, 0x28, 0x28), (0xff, 0xa7, 0x26), (0x2e, 0x7d, 0x32)
MAP_TITLE = '^Wat kan ik al'

app = None


def stop():
    if app and app.poll() is None:
        app.kill()


desk.use(WORK, SCREENS, key_delay=80, cleanup=stop)
app = desk.start_program()

desk.answer_name(activate=False)
board_id, area = wait('the maximised board', board_window)
board = desk.Board(*area)
board.cell_inset = board.tw(735) // 4
TW, pixel, cell_rect = board.tw, board.pixel, board.cell_rect
ROL_ZE_FRAME = TW(2880) + 1, TW(4080) + TW(735) // 2


# The game: every fourth answer wrong. What each sum got, in order: (a, b) -> [right, ...].
given = {}
right_answers = 0
for n in range(1, 11):
    wait('"Rol ze !"', board.rol_ze_shown, saw=board.rol_ze_colour)
    board.wait_colour('the focus frame on "Rol ze !"', *ROL_ZE_FRAME, NAVY)
    wait_active('the board', board_id)
    key('Return')
    img, k, a, b = board.exercise()
    x, y, w, h = cell_rect(k)
    board.wait_colour(f'the focus frame on the lit cell {k}', x + 1, y + h // 2, NAVY)
    key('space')
    wait('the answer frame', board.answer_frame_open)
    right = n % 4 != 0
    type_text(str(a + b) if right else '99')
    key('Return')
    title = wait('the feedback message', desk.feedback_title)
    if title != ('PRIMA !' if right else 'OEPS ! FOUT !'):
        fail(f'exercise {n}: {a} + {b} answered {"right" if right else "wrong"} but got "{title}"')
    given.setdefault((a, b), []).append(right)
    right_answers += right
    keys_to('the feedback message', title)
    key('Return')
    wait('the message to close', lambda: not desk.feedback_title())

keys_to('the end of the game', 'EINDE VAN DE OEFENING')
key('Return')
wait('the end message to close', lambda: not window('EINDE VAN DE OEFENING'))
wait_active('the board', board_id)
key('Return')                                               # "Nog eens"
wait('a new game', board.rol_ze_shown, saw=board.rol_ze_colour)

# Every answer is in the progress file, the right ones counted.
data = os.path.join(os.environ['XDG_DATA_HOME'], 'tarvik', 'progress.sqlite')
counted = subprocess.run(['sqlite3', data, 'select count(*), sum(correct) from answers'],
                         capture_output=True, text=True)
if counted.stdout.strip() != f'10|{right_answers}':
    fail(f'the progress file {data} counts "{counted.stdout.strip()}" {counted.stderr.strip()}, '
         f'not 10 answers of which {right_answers} right')

# Tab from "Rol ze !" to the seventh icon, each Tab once the last one has shown.
focusable = [('"Rol ze !"', *ROL_ZE_FRAME)] + [
    (f'icon {i}', TW(left) + 1, TW(7680) + 1)
    for i, left in enumerate((360, 960, 1560, 2160, 2760, 3360, 3960))]
progress_icon = focusable[-1][0]


def focus_now():
    img = screen.grab()
    on = [name for name, x, y in focusable if near(pixel(img, x, y), NAVY)]
    return on[0] if len(on) == 1 else None


wait('the focus frame on "Rol ze !" in the new game', lambda: focus_now() == '"Rol ze !"', saw=focus_now)
wait_active('the board', board_id)
for _ in range(12):
    before = focus_now()
    if before == progress_icon:
        break
    key('Tab')
    wait('the focus frame to leave ' + str(before), lambda: focus_now() not in (before, None), saw=focus_now)
else:
    fail('Tab never reached the icon "Wat kan ik al?"')
key('Return')

map_id = wait('the map "Wat kan ik al?"', lambda: window(MAP_TITLE))
wait_active('the map', map_id)
mx, my, mw, mh = geometry(map_id)


def map_cell(a, b):
    """Where the colour of the sums' cell a + b is read: in its tile above the number, clear of
    the keyboard's frame."""
    cell = TW(600)
    return mx + TW(480) + cell * a + cell // 2, my + TW(720) + cell * b + cell // 5


def expected(answers):
    if not all(answers[-3:]):
        return [RED]
    return [ORANGE, GREEN] if len(answers) >= 3 else [ORANGE]


def cells_seen():
    img = screen.last() or screen.grab()
    return {f'{a} + {b}': screen.px(img, *map_cell(a, b)) for a, b in given}


def colours_right():
    img = screen.grab()
    for (a, b), answers in given.items():
        if not any(near(screen.px(img, *map_cell(a, b)), c, tol=12) for c in expected(answers)):
            return False
    return True


wait('the sums of the game in their colours on the map', colours_right, saw=cells_seen)
unasked = next((a, b) for a in range(1, 7) for b in range(1, 7) if (a, b) not in given)
if not near(screen.px(screen.last(), *map_cell(*unasked)), GREY, tol=12):
    fail(f'the sum {unasked[0]} + {unasked[1]}, not asked, is {screen.px(screen.last(), *map_cell(*unasked))} '
         'on the map, not light grey')
os.makedirs(SCREENS, exist_ok=True)
subprocess.run(['/usr/bin/import', '-window', map_id, os.path.join(SCREENS, 'progress-map.png')],
               capture_output=True)

key('Escape')
wait('the map to close', lambda: not window(MAP_TITLE))
wait_active('the board', board_id)
stop()
print(f'PASS: ten exercises by keyboard ({right_answers} right) in the progress file; the map opened '
      f'by Tab and Enter showed {len(given)} sums in their colours and closed with Escape')
