// Touch on the program's screen, as the mouse would do it: a tap is a left press and
// release where it was made; a long press, or a second finger before the first has moved,
// is the right press (the menu) where the first finger is; a finger that moves is a left
// drag from where it went down. And the on-screen keyboard for a text field being edited.
'use strict';
var kLongPressMs = 500;
var kDragSlop = 8;   // CSS pixels a finger may wander and still tap
var touching = null;  // {id, x0, y0, x, y, timer, button, moved}
var usedTouch = false;
Module.vorinLongPresses = 0;

function touchNamed(list, id) {
  for (var i = 0; i < list.length; ++i) if (list[i].identifier === id) return list[i];
  return null;
}
function pressTouch(button) {
  clearTimeout(touching.timer);
  touching.button = button;
  moveTo(touching.x0, touching.y0);
  send({kind: 2, a: button});
}
canvas.addEventListener('touchstart', function (ev) {
  ev.preventDefault();
  usedTouch = true;
  wakeAudio();
  // During an edit a touch only brings back an on-screen keyboard that was put away (the
  // editor takes no presses).
  if (entry) {
    typing.focus({preventScroll: true});
    return;
  }
  // Cancelled, the touch would not take the focus from the bar: keys of a keyboard the
  // device has follow the finger to the screen, as they follow the mouse.
  canvas.focus({preventScroll: true});
  if (touching) {
    if (touching.button == 0) pressTouch(2);
    return;
  }
  var t = ev.changedTouches[0];
  touching = {id: t.identifier, x0: t.clientX, y0: t.clientY, button: 0, moved: false};
  touching.timer = setTimeout(function () {
    if (touching && touching.button == 0) {
      pressTouch(2);
      Module.vorinLongPresses++;
    }
  }, kLongPressMs);
}, {passive: false});
canvas.addEventListener('touchmove', function (ev) {
  ev.preventDefault();
  var t = touching && touchNamed(ev.changedTouches, touching.id);
  if (!t) return;
  if (touching.button == 0 && Math.hypot(t.clientX - touching.x0, t.clientY - touching.y0) > kDragSlop)
    pressTouch(1);
  if (touching.button) moveTo(t.clientX, t.clientY);
}, {passive: false});
function touchOver(ev) {
  ev.preventDefault();
  if (!touching) return;
  if (ev.touches.length && touchNamed(ev.touches, touching.id)) return;
  if (ev.touches.length && touching.button == 2) return;   // the menu's fingers lift one by one
  var t = touchNamed(ev.changedTouches, touching.id);
  if (touching.button == 0) pressTouch(1);
  else if (t && touching.button == 1) moveTo(t.clientX, t.clientY);
  touching = null;
  send({kind: 2, a: 0});
}
canvas.addEventListener('touchend', touchOver, {passive: false});
canvas.addEventListener('touchcancel', touchOver, {passive: false});

// While the program edits a line of text, a hidden input over it takes the on-screen
// keyboard's typing and hands it on key by key; its Enter (Done) ends the edit as Enter does.
var typing = document.getElementById('typing');
var entry = null;   // the edited rectangle in program pixels
function placeTyping() {
  if (!entry) return;
  var r = canvas.getBoundingClientRect();
  typing.style.left = r.left + entry.x * scale + 'px';
  typing.style.top = r.top + entry.y * scale + 'px';
  typing.style.width = Math.max(1, entry.width * scale) + 'px';
  typing.style.height = Math.max(1, entry.height * scale) + 'px';
}
function textEntry(x, y, width, height) {
  if (!width) {
    endTyping();
    return;
  }
  entry = {x: x, y: y, width: width, height: height};
  placeTyping();
  if (usedTouch) typing.focus({preventScroll: true});
}
function endTyping() {
  entry = null;
  if (document.activeElement === typing) {
    typing.blur();
    canvas.focus({preventScroll: true});
  }
}
typing.addEventListener('beforeinput', function (ev) {
  if (!ev.cancelable) return;
  ev.preventDefault();
  if (ev.inputType == 'insertText' || ev.inputType == 'insertReplacementText' || ev.inputType == 'insertCompositionText') {
    Array.from(ev.data || '').forEach(function (c) {
      if (c >= ' ' && c <= '~') send({kind: 3, name: c});
    });
  } else if (ev.inputType == 'deleteContentBackward') {
    send({kind: 3, name: 'Backspace'});
  } else if (ev.inputType == 'deleteContentForward') {
    send({kind: 3, name: 'Del'});
  } else if (ev.inputType == 'insertLineBreak' || ev.inputType == 'insertParagraph') {
    send({kind: 3, name: 'Enter'});
  }
});
// Composing keyboards may put text in without a cancellable event: it is handed on and
// the input emptied again.
typing.addEventListener('input', function () {
  if (!typing.value) return;
  Array.from(typing.value).forEach(function (c) {
    if (c >= ' ' && c <= '~') send({kind: 3, name: c});
  });
  typing.value = '';
});
