# A design file chosen with the page's "Open design..." button (the desktop program is
# handed the same file): the design it describes is completed and drawn. The Messages
# window is closed before each snapshot: its precision report differs in the last digits
# between the page's long double and the desktop's.
open bp4.vorin
click 480 248 middle
move 300 300
snapshot opened.png
# Opened again over a changed panel: the file sets it back.
click 230 62 left
open bp4.vorin
click 480 248 middle
move 320 310
snapshot reopened.png
