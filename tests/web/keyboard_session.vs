# Keyboard only (the program runs with --no-mouse): walk the pointer to "Design" in
# steps of 32 and then 8 pixels, press it with Enter, then open the menu with Space.
# Each snapshot follows a key with nothing to show (PgDn: the small steps again), so the
# picture has settled as it has in a page that waits for the program to go idle.
key PgUp
key Left
key Left
key Left
key Left
key Left
key Left
key Left
key Left
key Up
key PgDn
key Left
key Left
key Left
key Up
key Up
key Enter
key Right
key Right
key PgDn
snapshot designed.png
key Space
key PgDn
snapshot menu.png
