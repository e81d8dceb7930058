#!/usr/bin/python3
"""Plays a short ride of the game as a screen reader's user would: every
step through AT-SPI, the library screen readers such as Orca use, reading
the names the game gives its controls and pressing them by their actions.

The game runs in script mode, reading its script from standard input as
it comes: this test only writes `wait` lines to let virtual time pass (and
`print` lines to know a wait is over). Every click, key and choice goes
through AT-SPI.

Usage: screen_reader.py GAME LANG (cs or en), inside a session D-Bus and
an X display."""

import os
import subprocess
import sys
import time

import pyatspi


def plain(text):
    """A text as a screen reader speaks it: the game keeps names and units
    whole with no-break spaces and word joiners, read as plain spaces."""
    return (text or "").replace("\u00a0", " ").replace("\u2060", "")


GAME, LANG = sys.argv[1], sys.argv[2]

WORDS = {
    "cs": {
        "light": "Rozsvítit koncovky",
        "light_does": "Stisknutím rozsvítíte koncová světla vlaku.",
        "ready": "Pohotovi k odjezdu",
        "lamps_out": "Zhasnout koncovky",
        "close": "Uzavřít směnu",
        "order_none": "Příkaz výpravčího: žádný",
        "order_depart": "Příkaz výpravčího: Odjezd",
        "order_over": "Příkaz výpravčího: Konec jízdy",
        "station_end": "Stanice: Děčín - Přípeř",
        "clock": "Hodiny: 8:45:00",
        "holds": ": cestující drží jízdenku",
        "wants": ": cestující chce koupit jízdenku",
        "free": "Místo 1: volné",
        "seat": "Místo ",
        "conductor": "Průvodčí stojí u čela vozu.",
        "coach": "Vůz",
        "settings": "Nastavení",
        "settings_screen": "Nastavení jízd",
        "ticketless": "Bez jízdenky",
        "captions": "Titulky",
        "whistle": "Výpravčí: píšťalka",
        "to": "Do stanice",
        "route": "Děčín hl.n. - Dolní Žleb",
        "ticket": "Jízdenka cestujícího z místa ",
        "valid": "Platná (P)",
        "sale_to": "Do (cílová stanice)",
        "price_none": "Cena: zatím žádná, vyplňte cílovou stanici",
        "price": "Cena: ",
        "sell": "Prodat (Enter)",
        "sold": "Správně, jízdenka prodána",
        "surcharge": "přirážka 20 Kč",
        "ready_does": "Stisknutím ohlásíte výpravčímu, že vlak je pohotov k odjezdu.",
        "valid_from": "Platí od ",
        "ticket_taken": "Jízdenka z místa ",
        "sale_opened": "Prodej jízdenky na místě ",
        "too_early": "Výpravčí ještě nedal rozkaz Odjezd: ohlásit pohotovost teď znamená trestný bod.",
        "message": "Zpráva",
        "judged": "Správně",
        "rear": "Ke konci vozu",
        "front": "K čelu vozu",
        "sale": "Prodej jízdenky, místo ",
        "categories": [("dítě", "Jízdné: Dítě"), ("děti", "Jízdné: Dítě"), ("student", "Jízdné: Žák")],
    },
    "en": {
        "light": "Light the tail lamps",
        "light_does": "Press to light the train's tail lamps.",
        "ready": "Ready to depart",
        "lamps_out": "Put out the tail lamps",
        "close": "End the shift",
        "order_none": "Dispatcher's order: none",
        "order_depart": "Dispatcher's order: Depart",
        "order_over": "Dispatcher's order: End of the ride",
        "station_end": "Station: Děčín - Přípeř",
        "clock": "Clock: 8:45:00",
        "holds": ": the passenger holds out a ticket",
        "wants": ": the passenger wants to buy a ticket",
        "free": "Seat 1: free",
        "seat": "Seat ",
        "conductor": "The conductor stands at the front of the coach.",
        "coach": "Coach",
        "settings": "Settings",
        "settings_screen": "Ride settings",
        "ticketless": "Without a ticket:",
        "captions": "Captions",
        "whistle": "Dispatcher: whistle",
        "to": "To",
        "route": "Děčín hl.n. - Dolní Žleb",
        "ticket": "The ticket of the passenger on seat ",
        "valid": "Valid (P)",
        "sale_to": "To (destination)",
        "price_none": "Price: none yet, fill in the destination",
        "price": "Price: ",
        "sell": "Sell (Enter)",
        "sold": "Correct: ticket sold",
        "surcharge": "20 CZK surcharge",
        "ready_does": "Press to report to the dispatcher that the train is ready to depart.",
        "valid_from": "Valid from ",
        "ticket_taken": "The ticket from seat ",
        "sale_opened": "Ticket sale at seat ",
        "too_early": "The dispatcher has not given the order to depart yet: reporting ready now costs a penalty point.",
        "message": "Message",
        "judged": "Right",
        "rear": "To the rear of the coach",
        "front": "To the front of the coach",
        "sale": "Ticket sale, seat ",
        "categories": [("child", "Fare: Child"), ("student", "Fare: Pupil")],
    },
}[LANG]

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)


env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
game = subprocess.Popen([GAME, "--script", "-", "--lang", LANG], stdin=subprocess.PIPE,
                        stdout=subprocess.PIPE, env=env, text=True, encoding="utf-8")


def script(*lines):
    """Runs script lines (waits) and returns once the game has run them."""
    for line in lines + ("print Form1 visible",):
        game.stdin.write(line + "\n")
    game.stdin.flush()
    while True:
        out = game.stdout.readline()
        if not out:
            raise SystemExit("the game ended early")
        if out.startswith("Form1 visible ="):
            return
        if out.startswith(("FAIL", "error", "ignored")):
            check(False, "script: " + out.strip())


script("clock 8:45:00")


def application():
    deadline = time.time() + 30
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Kolvana03":
                return app
        time.sleep(0.2)
    raise SystemExit("the game never showed itself to AT-SPI")


APP = application()


def walk_tree(root, showing_only=True):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            states = node.getState()
            if showing_only and node is not root and not states.contains(pyatspi.STATE_SHOWING) \
                    and node.getRoleName() != "list":
                continue
            stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))
        except Exception:
            continue


def find(pred, what, root=None, timeout=5.0):
    deadline = time.time() + timeout
    while True:
        for node in walk_tree(root or APP):
            try:
                if pred(node):
                    return node
            except Exception:
                pass
        if time.time() > deadline:
            raise SystemExit("not found: " + what)
        time.sleep(0.1)


def named(name, role=None):
    return find(lambda n: plain(n.name) == name and (role is None or n.getRoleName() == role), name)


def events():
    """What the game told AT-SPI meanwhile (names, states, notices): libatspi
    keeps what it was told, and hears more only in its main loop."""
    from gi.repository import GLib
    ctx = GLib.MainContext.default()
    while ctx.pending():
        ctx.iteration(False)


def wait_for(cond, what, timeout=5.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        events()
        try:
            if cond():
                return True
        except Exception:
            pass
        time.sleep(0.05)
    check(False, "never came: " + what)
    return False


def act(node, *choices):
    """The first of the actions named (Press, or Toggle for a choice)."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    for action in choices or ("Press", "Toggle"):
        if action in names:
            actions.doAction(names.index(action))
            return
    raise SystemExit("none of %s on %r (it has %s)" % (choices, plain(node.name), names))


def choose(node):
    """An option or a check box, by its action."""
    act(node, "Toggle")
    wait_for(lambda: node.getState().contains(pyatspi.STATE_CHECKED), "chose " + plain(node.name))


def type_keys(node, text):
    """Focus through AT-SPI, then keys through AT-SPI's device events, one
    by one as a person types (a key sent before the last one landed can be
    lost on the way); what the box held goes first."""
    act(node, "SetFocus")
    wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), "focus on " + plain(node.name))
    content = node.queryText()

    def key(sym, then):
        for _ in range(3):
            pyatspi.Registry.generateKeyboardEvent(sym, None, pyatspi.KEY_SYM)
            deadline = time.time() + 1
            while time.time() < deadline:
                if then():
                    return
                time.sleep(0.01)
        check(False, "key %#x into %s" % (sym, plain(node.name)))

    pyatspi.Registry.generateKeyboardEvent(0xff57, None, pyatspi.KEY_SYM)  # End
    for count in reversed(range(1, content.characterCount + 1)):
        key(0xff08, lambda: content.characterCount < count)  # BackSpace
    for ch in text:
        count = content.characterCount
        key(ord(ch), lambda: content.characterCount > count)
    check(plain(content.getText(0, -1)) == text, "typed %r into %s, it holds %r" % (text, plain(node.name), plain(content.getText(0, -1))))


CONTROLS = {"push button", "text", "radio button", "check box", "page tab", "list item", "spin button",
            "combo box", "slider"}


def every_control_named(where):
    """No control the player can reach reads as nothing."""
    blank = [n.getRoleName() for n in walk_tree(APP)
             if n.getRoleName() in CONTROLS and n.getState().contains(pyatspi.STATE_SHOWING) and not plain(n.name).strip()]
    check(not blank, "controls without a name %s: %s" % (where, blank))
    # Each box says which it is (not only the frame it lies in).
    boxes = [plain(n.name) for n in walk_tree(APP) if n.getRoleName() == "text" and n.getState().contains(pyatspi.STATE_SHOWING)]
    twice = sorted({b for b in boxes if boxes.count(b) > 1})
    check(not twice, "boxes of one name %s: %s" % (where, twice))


heard = []


def on_event(event):
    # A notification shown: what Orca reads out (and keeps in its list of
    # notifications).
    if event.detail1 and event.source is not None and event.source.getRoleName() == "notification":
        heard.append(plain(event.source.name))


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing")


def pump():
    """A moment for the announcements to come in."""
    end = time.time() + 0.3
    while time.time() < end:
        events()
        time.sleep(0.02)


# Before the ride: the duty button says what it does, the clock its value.
duty = named(WORDS["light"], "push button")
check(named(WORDS["clock"]) is not None, "the clock says its time")

every_control_named("on the new-ride screen")

# The settings: half the passengers board without a ticket.
act(named(WORDS["settings"], "push button"))
box = find(lambda n: n.getRoleName() == "text" and plain(n.name) == WORDS["ticketless"], "ticketless box")
type_keys(box, "50")
# Captions on, for a player who reads what is heard (a braille display).
captions = find(lambda n: n.getRoleName() == "check box" and plain(n.name) == WORDS["captions"], "the captions' box")
if not captions.getState().contains(pyatspi.STATE_CHECKED):
    choose(captions)
every_control_named("in the settings")
settings = find(lambda n: n.getRoleName() == "panel" and plain(n.name) == WORDS["settings_screen"], "the settings")
ok = find(lambda n: plain(n.name) == "OK" and n.getRoleName() == "push button", "OK", root=settings)
act(ok)
wait_for(lambda: not box.getState().contains(pyatspi.STATE_SHOWING), "the settings closed")

# The line to Děčín's second station, leaving at the offered time.
route = find(lambda n: n.getRoleName() == "radio button" and plain(n.name) == WORDS["route"], "the line")
choose(route)
to = find(lambda n: n.getRoleName() == "text" and plain(n.name) == WORDS["to"], "to station")
type_keys(to, "decin priper")
start = named("OK", "push button")
wait_for(lambda: "Press" in [start.queryAction().getName(i) for i in range(start.queryAction().nActions)],
         "OK takes a press")
act(start)
wait_for(lambda: find(lambda n: plain(n.name) == WORDS["coach"] and n.getRoleName() == "list", "the coach"), "the ride")
script("wait 20s")

check(plain(duty.description) == WORDS["light_does"], "the duty says what it does: %r" % plain(duty.description))
coach = named(WORDS["coach"], "list")
seats = [coach.getChildAtIndex(i) for i in range(coach.childCount)]
check(len(seats) == 73, "the coach has the conductor and 72 seats, not %d" % len(seats))
check(plain(seats[0].name).startswith(WORDS["conductor"]), "the conductor's place: %r" % plain(seats[0].name))
check(plain(seats[1].name) == WORDS["free"], "seat 1: %r" % plain(seats[1].name))

# Lamps.
act(duty)
wait_for(lambda: plain(duty.name) == WORDS["ready"], "lamps lit")
check(plain(duty.description) == WORDS["too_early"], "the duty warns before the order: %r" % plain(duty.description))

# Reported before the order: a message, read out, and OK through AT-SPI.
said = len(heard)
act(duty)
message = find(lambda n: n.getRoleName() in ("frame", "dialog", "window", "filler") and plain(n.name) == WORDS["message"]
               and n.parent == APP, "the message window")
wait_for(lambda: pump() or any(h.startswith(WORDS["message"] + ": ") for h in heard[said:]), "the message read out")
act(find(lambda n: plain(n.name) == "OK" and n.getRoleName() == "push button", "the message's OK", root=message))
wait_for(lambda: not message.getState().contains(pyatspi.STATE_SHOWING), "the message closed")

# Walk to the nearest passenger who waits, open and judge his ticket.
act(seats[0], "walkToWaiting")
script("wait 5s")
holding = [s for s in seats[1:] if plain(s.name).endswith(WORDS["holds"])
           and s.getState().contains(pyatspi.STATE_SHOWING)]
check(holding, "a passenger in reach holds out a ticket")
act(holding[0])
ticket = find(lambda n: plain(n.name).startswith(WORDS["ticket"]), "the open ticket")
print("ticket:", plain(ticket.description), flush=True)
check(WORDS["valid_from"] in plain(ticket.description), "the ticket reads its validity")
pump()
check(any(h.startswith(WORDS["ticket_taken"]) and plain(ticket.description) in h for h in heard), "the ticket read out")
every_control_named("with a ticket open")
judged = len(heard)
act(named(WORDS["valid"], "push button"))
wait_for(lambda: pump() or ticket is None or not ticket.getState().contains(pyatspi.STATE_SHOWING),
         "the ticket put away")
pump()
line = find(lambda n: plain(n.name) and n.getRoleName() == "label" and any(plain(n.name) in h for h in heard[judged:]),
           "the judgement's line")
print("judged:", plain(line.name), flush=True)

# A passenger who wants to buy: walk until he is in reach, sell him a ticket.
buyer = find(lambda n: plain(n.name).endswith(WORDS["wants"]), "a passenger who wants to buy", root=coach)
rear = named(WORDS["rear"], "push button")
for _ in range(12):
    if buyer.getState().contains(pyatspi.STATE_SHOWING):
        break
    act(rear)
    time.sleep(0.3)
    script("wait 3s")
act(buyer)
sale = find(lambda n: plain(n.name).startswith(WORDS["sale"]), "the sale form")
print("sale:", plain(sale.description), flush=True)
pump()
check(any(h.startswith(WORDS["sale_opened"]) and plain(sale.description) in h for h in heard), "the request read out")
price = find(lambda n: plain(n.name).startswith(WORDS["price"]), "the price", root=sale)
check(plain(price.name) == WORDS["price_none"], "no price yet: %r" % plain(price.name))
every_control_named("with the sale open")
type_keys(find(lambda n: plain(n.name) == WORDS["sale_to"], "the destination", root=sale), "decin priper")
wait_for(lambda: plain(price.name) != WORDS["price_none"], "the price")
print("price:", plain(price.name), flush=True)
for word, choice in WORDS["categories"]:
    if word in plain(sale.description):
        choose(find(lambda n: plain(n.name) == choice, choice, root=sale))
# He boarded where the ticket office was open: the surcharge.
choose(find(lambda n: plain(n.name) == WORDS["surcharge"], "the surcharge", root=sale))
sold = len(heard)
act(find(lambda n: plain(n.name) == WORDS["sell"], "sell", root=sale))
wait_for(lambda: pump() or len(heard) > sold, "the sale announced")
print("after the sale:", heard[sold:], flush=True)
check(any(h.startswith(WORDS["sold"]) for h in heard[sold:]), "a right sale announced")

# Back to the front, where the conductor reports ready at the order.
front = named(WORDS["front"], "push button")
for _ in range(12):
    if plain(seats[0].name).startswith(WORDS["conductor"]):
        break
    act(front)
    time.sleep(0.3)
    script("wait 3s")
check(plain(seats[0].name).startswith(WORDS["conductor"]), "back at the front: %r" % plain(seats[0].name))
order = named(WORDS["order_none"])
script("waituntil 8:47:01")
wait_for(lambda: plain(order.name) == WORDS["order_depart"], "the order to depart")
check(plain(duty.description) == WORDS["ready_does"], "the duty says what it does: %r" % plain(duty.description))
pump()
check(any(WORDS["order_depart"] in h for h in heard), "the order announced: %r" % heard)
check(any(WORDS["whistle"] in h for h in heard), "the whistle's caption announced: %r" % heard)
act(duty)
wait_for(lambda: plain(order.name) == WORDS["order_none"], "reported ready")

# The end station: lamps out, the shift closed.
script("waituntil 8:49:05")
wait_for(lambda: plain(duty.name) == WORDS["lamps_out"], "the end station")
pump()
check(any(WORDS["station_end"] in h and WORDS["order_over"] in h for h in heard), "the end announced: %r" % heard)
act(duty)
wait_for(lambda: plain(duty.name) == WORDS["close"], "lamps out")
act(duty)
wait_for(lambda: plain(duty.name) == WORDS["light"] and not coach.getState().contains(pyatspi.STATE_SHOWING),
         "the shift closed")

print("heard:", heard, flush=True)
game.stdin.close()
summary = game.stdout.read().strip().splitlines()
check(game.wait(timeout=30) == 0, "the game ended with status %s" % game.returncode)
check(summary and summary[-1] == "0 passed, 0 failed", "the game's summary: %r" % summary)
if failures:
    print("%d failures" % len(failures))
    sys.exit(1)
print("ok")
