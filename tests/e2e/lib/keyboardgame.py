"""Plays a whole game of TARVIK with the keyboard alone, through xdotool key events: Enter on
"Rol ze !", Space on the lit cell, digits and Enter in the answer box, Enter for the boxes,
"Nog eens", then Tab to the closing icon. The mouse is never moved or clicked. Run by
keyboard.sh inside Xvfb + openbox."""
import os, sys, time

sys.path.insert(0, os.path.dirname(__file__))
import screen
from screen import near
from desk import keys_to, GREEN, fail, shot, wait, window, key, type_text, board_window, wait_active
import desk

WORK, SCREENS = sys.argv[1], sys.argv[2]
NAVY = (0, 0, 128)

desk.use(WORK, SCREENS, key_delay=80)
app = desk.start_program()

desk.answer_name(activate=False)
board_id, area = wait('the maximised board', board_window)
board = desk.Board(*area)
# A cell's colour a quarter of the way in, clear of the focus frame on its edge.
board.cell_inset = board.tw(735) // 4
TW, pixel, cell_rect = board.tw, board.pixel, board.cell_rect
rol_ze_shown = board.rol_ze_shown


def keys_to_board():
    """Waits until the window manager has given the board the focus again (after a box)."""
    wait_active('the board', board_id)


# Where the focus frame of "Rol ze !" is read: on its left edge, half-way down.
ROL_ZE_FRAME = TW(2880) + 1, TW(4080) + TW(735) // 2


right_answers = 0
for n in range(1, 11):
    wait('"Rol ze !"', rol_ze_shown, saw=board.rol_ze_colour)
    board.wait_colour('the focus frame on "Rol ze !"', *ROL_ZE_FRAME, NAVY)
    keys_to_board()
    key('Return')                                           # Enter on "Rol ze !" rolls
    img, k, a, b = board.exercise()
    x, y, w, h = cell_rect(k)
    board.wait_colour(f'the focus frame on the lit cell {k}', x + 1, y + h // 2, NAVY)
    if n == 1:
        shot('exercise-focused')
    key('space')                                            # Space on the lit cell
    wait('the answer frame', board.answer_frame_open)
    right = n % 4 != 0
    type_text(str(a + b) if right else '99')
    key('Return')                                           # Enter in the answer box
    title = wait('the feedback message', desk.feedback_title)
    if title != ('PRIMA !' if right else 'OEPS ! FOUT !'):
        fail(f'exercise {n}: {a} + {b} answered {"right" if right else "wrong"} but got "{title}"')
    right_answers += right
    keys_to('the feedback message', title)
    key('Return')                                           # the box's OK
    wait('the message to close', lambda: not desk.feedback_title())

keys_to('the end of the game', 'EINDE VAN DE OEFENING')
key('Return')
wait('the end message to close', lambda: not window('EINDE VAN DE OEFENING'))
board.wait_colour('"Nog eens" on the board', TW(6840) + TW(1935) // 2, TW(6480) + 6, GREEN)
board.wait_colour('the focus frame on "Nog eens"', TW(6840) + 1, TW(6480) + TW(735) // 2, NAVY)
shot('game-over-focused')
keys_to_board()
key('Return')                                               # "Nog eens"
wait('a new game', rol_ze_shown, saw=board.rol_ze_colour)
if near(pixel(screen.grab(), TW(6840) + TW(1935) // 2, TW(6480) + 6), GREEN):
    fail('"Nog eens" still shown after a new game started')

# Tab to the closing icon; the focus frame shows where the keyboard is. Each Tab is pressed once
# the last one has shown: the frame has left the control it was on.
focusable = [('"Rol ze !"', *ROL_ZE_FRAME)] + [
    (f'icon {i}', TW(left) + 1, TW(7680) + 1) for i, left in enumerate((360, 960, 1560, 2160, 2760, 3360))]
closing = focusable[-1]


def focus_now():
    img = screen.grab()
    on = [name for name, x, y in focusable if near(pixel(img, x, y), NAVY)]
    return on[0] if len(on) == 1 else None


wait('the focus frame on "Rol ze !" in the new game', lambda: focus_now() == '"Rol ze !"', saw=focus_now)
keys_to_board()
for _ in range(12):
    before = focus_now()
    if before == closing[0]:
        break
    key('Tab')
    wait('the focus frame to leave ' + str(before), lambda: focus_now() not in (before, None), saw=focus_now)
else:
    fail('Tab never reached the closing icon')
shot('closing-icon-focused')
key('Return')
keys_to('the closing question', 'EINDE van TARVIK')
key('Return')                                               # "Ja"
keys_to('the top 10', 'DE TOP 10')
key('Return')                                               # "Sluiten"
wait('the farewell screen', lambda: window(r'^  TARVIK\.$'))
rc = desk.ended_by_itself(app)
if rc != 0:
    fail(f'exit status {rc}')
print(f'PASS: a whole game with the keyboard alone ({right_answers} right of 10), "Nog eens", '
      'and closing; no mouse event')
