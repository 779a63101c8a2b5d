# An elliptic design of order 6 typed into its field, the main menu opened with a right
# click and "save design" chosen, then a zoom rectangle dragged over the response. Each snapshot follows a second look at the pointer, so the picture has
# settled as it has in a page that waits for the program to go idle.
click 152 97
click 245 111
key Backspace
type "6"
key Enter
click 38 187
move 320 300
move 320 300
snapshot designed.png
click 500 120 right
move 530 150
move 530 150
snapshot menu.png
click 530 170
move 320 300
move 320 300
snapshot saved.png
move 100 60
press
move 200 120
move 400 200
release
move 320 300
move 320 300
snapshot zoomed.png
