"""Plays a whole game of TARVIK with the keyboard alone, through xdotool key events: Enter on
"Rol ze !", Space on the lit cell, digits and Enter in the answer box, Enter for the boxes,
"Nog eens", then Tab to the closing icon. The mouse is never moved or clicked. Run by
keyboard.sh inside Xvfb + openbox."""
import os, sys, time

sys.path.insert(0, os.path.dirname(__file__))
import screen
from screen import near
from desk import GREEN, fail, shot, wait, window, key, type_text, board_window
import desk

WORK, SCREENS = sys.argv[1], sys.argv[2]
NAVY = (0, 0, 128)

desk.use(WORK, SCREENS, key_delay=80)
app = desk.start_program()

desk.answer_name(activate=False)
board = desk.Board(*wait('the maximised board', board_window)[1])
# A cell's colour a quarter of the way in, clear of the focus frame on its edge.
board.cell_inset = board.tw(735) // 4
TW, pixel, cell_rect = board.tw, board.pixel, board.cell_rect
time.sleep(0.5)


def rol_ze_shown():
    return near(pixel(screen.grab(), TW(2880) + 6, TW(4080) + TW(735) // 2), (255, 255, 0))


right_answers = 0
for n in range(1, 11):
    wait('"Rol ze !"', rol_ze_shown)
    key('Return')                                           # Enter on "Rol ze !" rolls
    img, k, a, b = board.exercise(10)
    x, y, w, h = cell_rect(k)
    if not near(pixel(img, x + 1, y + h // 2), NAVY):
        fail(f'the lit cell {k} does not show the focus frame: {pixel(img, x + 1, y + h // 2)}')
    if n == 1:
        shot('exercise-focused')
    key('space')                                            # Space on the lit cell
    wait('the answer frame', board.answer_frame_open)
    right = n % 4 != 0
    type_text(str(a + b) if right else '99')
    key('Return')                                           # Enter in the answer box
    title = wait('the feedback message', desk.feedback_title, 10)
    if title != ('PRIMA !' if right else 'OEPS ! FOUT !'):
        fail(f'exercise {n}: {a} + {b} answered {"right" if right else "wrong"} but got "{title}"')
    right_answers += right
    key('Return')                                           # the box's OK
    wait('the message to close', lambda: not desk.feedback_title())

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
rc = desk.ended_by_itself(app)
if rc != 0:
    fail(f'exit status {rc}')
print(f'PASS: a whole game with the keyboard alone ({right_answers} right of 10), "Nog eens", '
      'and closing; no mouse event')
