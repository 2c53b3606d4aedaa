#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Works the web page in Debian's Chromium, headless, as a pupil would.

Serves the folder `./package.sh web` made on 127.0.0.1 (a server of its own,
stopped at the end) and opens the page at device pixel ratios 1 and 2. At
each it waits for the window, checks that it is centred in the page at its
fixed size and that every outline is whole (outline_probe), reads the task
(page_probe), types the product's halves on the keypads (with the mouse at
ratio 1, with taps at 2) and checks both ("верно" in green), checks a wrong
numerator ("ошибка", the failure counter moves), gives the next task
("Далее": the task counter moves), checks an empty half (the box, modal,
which goes after "OK" and changes nothing), zeroes the counters ("Сброс") and
ends the program ("Закрыть": the page says so and offers a new start).
Last, in a browser without WebAssembly the page must say so.
Throughout, every request must stay inside the page's folder, and nothing
may be stored. Every wait is for a state on the screen, with a generous
deadline. Exits 77 (skipped) when the page has not been built.
Usage: web_page.py BUILD-WEB PAGE-PROBE OUTLINE-PROBE [SHOT-FOLDER]
"""

import base64
import functools
import http.server
import io
import os
import subprocess
import sys
import tempfile
import threading
import time

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

DEADLINE = 60
VIEWPORT = (1000, 700)
CLIENT = (705, 359)
GREEN = (0, 128, 0)
RED = (255, 0, 0)


# Where Qt draws its windows as elements of the page (Qt 6.8: in an open
# shadow root under the screen element), the browser casts a shadow round
# each; the windows and the box are measured by where the picture differs,
# so the shadows are taken away, once the screen is shown.
NO_SHADOWS = """(screen => {
    const root = screen.shadowRoot ||
        Array.from(screen.children, child => child.shadowRoot).find(Boolean);
    if (!root || root.getElementById('tamvira-no-shadows'))
        return;
    const style = document.createElement('style');
    style.id = 'tamvira-no-shadows';
    style.textContent = '* { box-shadow: none !important; }';
    root.append(style);
})(document.getElementById('screen'))"""


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


class Folder(http.server.SimpleHTTPRequestHandler):
    """Serves the page's folder and notes every path asked for."""

    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".js": "text/javascript"})
    asked = []

    def log_message(self, *args):
        pass

    def send_response(self, code, message=None):
        Folder.asked.append((self.path, code))
        super().send_response(code, message)


def probe(program, *args, scale=1):
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_SCALE_FACTOR=str(scale))
    result = subprocess.run([program, *args], capture_output=True, text=True, env=environment,
                            timeout=240)
    return result.returncode, result.stdout


def wait_for(what, check, deadline=DEADLINE):
    end = time.monotonic() + deadline
    while True:
        found = check()
        if found:
            return found
        if time.monotonic() > end:
            if Run.current is not None:
                Run.current.shot().save(os.path.join(Run.current.shots, "failed.png"))
            fail("no %s within %d s" % (what, deadline))
        time.sleep(0.05)


class Run:
    current = None

    def __init__(self, browser, base, ratio, probes, shots):
        Run.current = self
        self.page = cdp.Page(browser)
        self.browser = browser
        self.base = base
        self.ratio = ratio
        self.page_probe, self.outline_probe = probes
        self.shots = shots
        self.previous = None
        self.page.command("Network.enable")
        self.page.command("Page.enable")
        self.page.command("Emulation.setDeviceMetricsOverride",
                          {"width": VIEWPORT[0], "height": VIEWPORT[1],
                           "deviceScaleFactor": ratio, "mobile": False})
        if ratio != 1:
            self.page.command("Emulation.setTouchEmulationEnabled",
                              {"enabled": True, "maxTouchPoints": 1})

    def shot(self):
        data = self.page.command("Page.captureScreenshot", {"format": "png"})["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def device(self, box):
        x, y, width, height = box
        r = self.ratio
        return (round(x * r), round(y * r), round((x + width) * r), round((y + height) * r))

    def client_shot(self, image):
        return image.crop(self.device((*self.client, *CLIENT)))

    def window_frame(self, image):
        """The window's frame: what differs from the page's background."""
        background = Image.new("RGB", image.size, image.getpixel((0, 0)))
        return ImageChops.difference(image, background).getbbox()

    def settled(self):
        """The page's picture when it is the same as the one before."""
        image = self.shot()
        same = self.previous is not None and \
            ImageChops.difference(image, self.previous).getbbox() is None
        self.previous = image
        return image if same else None

    def region(self, image, name):
        x, y, width, height = self.controls[name]
        return image.crop(self.device((self.client[0] + x, self.client[1] + y, width, height)))

    def colours(self, image, name):
        found = set()
        for pixel in self.region(image, name).getdata():
            if max(abs(a - b) for a, b in zip(pixel, GREEN)) <= 3:
                found.add("green")
            if max(abs(a - b) for a, b in zip(pixel, RED)) <= 3:
                found.add("red")
        return found

    def press(self, name):
        x, y, width, height = self.controls[name]
        px, py = self.client[0] + x + width / 2, self.client[1] + y + height / 2
        if self.ratio == 1:
            self.page.click(px, py)
        else:
            self.page.tap(px, py)

    def wait_change(self, what, name, before):
        def changed():
            image = self.settled()
            return image if image and ImageChops.difference(
                self.region(image, name), self.region(before, name)).getbbox() else None
        return wait_for(what, changed)

    def type_value(self, keys, value):
        for digit in str(value):
            self.press(keys[int(digit)])

    def start(self, controls):
        self.controls = controls
        began = time.monotonic()
        self.page.command("Page.navigate", {"url": self.base + "index.html"})
        # The board: the canvas is shown and the window drawn in it, the same
        # in two shots one after the other.
        def board():
            if not self.page.evaluate(
                    "(screen => screen !== null && getComputedStyle(screen).display !== 'none')"
                    "(document.getElementById('screen'))"):
                return None
            self.page.evaluate(NO_SHADOWS)
            image = self.settled()
            if image is None:
                return None
            frame = self.window_frame(image)
            if frame is None or frame[2] - frame[0] < CLIENT[0] * self.ratio:
                return None
            return image
        image = wait_for("board on the page", board)
        self.first_board = time.monotonic() - began
        return image

    def check_place(self, image):
        left, top, right, bottom = self.window_frame(image)
        r = self.ratio
        frame_width, frame_height = (right - left) / r, (bottom - top) / r
        centre = ((left + right) / 2 / r, (top + bottom) / 2 / r)
        if abs(centre[0] - VIEWPORT[0] / 2) > 1 or abs(centre[1] - VIEWPORT[1] / 2) > 1:
            fail("ratio %s: the window's frame %s is not centred in %s" %
                 (r, (left, top, right, bottom), VIEWPORT))
        # The client area: the frame's side and bottom borders are alike, the
        # title bar takes the rest above.
        border = (frame_width - CLIENT[0]) / 2
        if border < 0 or frame_height - CLIENT[1] - border < 0:
            fail("ratio %s: the window's frame %sx%s is smaller than its client area" %
                 (r, frame_width, frame_height))
        self.client = (left / r + border, bottom / r - border - CLIENT[1])
        print("ratio %s: frame %gx%g CSS pixels centred at %g,%g; client area at %g,%g" %
              (r, frame_width, frame_height, *centre, *self.client), flush=True)


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    root, page_probe, outline_probe = sys.argv[1:4]
    shots = sys.argv[4] if len(sys.argv) > 4 else tempfile.mkdtemp(prefix="tamvira-web-")
    os.makedirs(shots, exist_ok=True)
    if not (os.path.isfile(os.path.join(root, "index.html")) and
            os.path.isfile(os.path.join(root, "tamvira.wasm"))):
        print("SKIP: no page in %s; ./package.sh web builds it" % root)
        return 77

    code, out = probe(page_probe, "controls")
    if code != 0:
        fail("page_probe controls: " + out)
    controls = {}
    for line in out.splitlines():
        name, *numbers = line.split()
        controls[name] = tuple(int(n) for n in numbers)
    code, out = probe(page_probe, "box")
    box = {line.split()[0]: tuple(int(n) for n in line.split()[1:]) for line in out.splitlines()}

    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Folder, directory=root))
    serving = threading.Thread(target=server.serve_forever, daemon=True)
    serving.start()
    base = "http://127.0.0.1:%d/" % server.server_address[1]
    browser = cdp.Browser()
    numerator = ["SpeedButton48", "SpeedButton45", "SpeedButton46", "SpeedButton47",
                 "SpeedButton42", "SpeedButton43", "SpeedButton44", "SpeedButton39",
                 "SpeedButton40", "SpeedButton41"]
    denominator = ["SpeedButton60", "SpeedButton57", "SpeedButton58", "SpeedButton59",
                   "SpeedButton54", "SpeedButton55", "SpeedButton56", "SpeedButton51",
                   "SpeedButton52", "SpeedButton53"]
    try:
        for ratio in (1, 2):
            run = Run(browser, base, ratio, (page_probe, outline_probe), shots)
            image = run.start(controls)
            print("ratio %s: first board %.2f s after navigation" % (ratio, run.first_board),
                  flush=True)
            run.check_place(image)
            image.save(os.path.join(shots, "page-%s.png" % ratio))
            client = os.path.join(shots, "client-%s.png" % ratio)
            run.client_shot(image).save(client)
            code, out = probe(outline_probe, client, str(ratio), scale=ratio)
            if code != 0:
                fail("ratio %s: outlines: %s" % (ratio, out))
            code, out = probe(page_probe, "task", client, str(ratio), scale=ratio)
            if code != 0:
                fail("ratio %s: the task cannot be read" % ratio)
            ch1, zn1, ch2, zn2 = (int(n) for n in out.split())
            print("ratio %s: task %d/%d · %d/%d" % (ratio, ch1, zn1, ch2, zn2), flush=True)
            first = image

            # A wrong numerator first: "ошибка" and one failure more.
            run.type_value(numerator, ch1 * ch2 + 1)
            run.press("SpeedButton50")
            image = run.wait_change("verdict for a wrong numerator", "Ch_ver", first)
            if run.colours(image, "Ch_ver") != {"red"}:
                fail("ratio %s: a wrong numerator is not shown in red" % ratio)
            if not ImageChops.difference(run.region(image, "Lbl_osh"),
                                         run.region(first, "Lbl_osh")).getbbox():
                fail("ratio %s: the failure counter did not move" % ratio)
            # Then both halves right.
            run.press("SpeedButton49")
            run.type_value(numerator, ch1 * ch2)
            run.press("SpeedButton50")
            image = wait_for("green numerator verdict",
                             lambda: (lambda i: i if i and run.colours(i, "Ch_ver") == {"green"}
                                      else None)(run.settled()))
            run.type_value(denominator, zn1 * zn2)
            run.press("SpeedButton62")
            image = wait_for("green denominator verdict",
                             lambda: (lambda i: i if i and run.colours(i, "Zn_ver") == {"green"}
                                      else None)(run.settled()))
            image.save(os.path.join(shots, "checked-%s.png" % ratio))
            checked = image

            # "Далее": a new task, verdicts gone, one task more.
            run.press("Btn_dal")
            image = run.wait_change("task counter after Далее", "Lbl_zad", checked)
            if run.colours(image, "Ch_ver") or run.colours(image, "Zn_ver"):
                fail("ratio %s: the verdicts stayed after Далее" % ratio)
            next_task = image

            # An empty numerator checked: the box over the window, then "OK".
            # It is looked for over the client area only: the window's title
            # bar may change as the box takes the focus (Qt 6.8 greys it).
            run.press("SpeedButton50")
            client = run.device((*run.client, *CLIENT))
            def box_shown():
                image = run.settled()
                if image is None:
                    return None
                changed = ImageChops.difference(image.crop(client),
                                                next_task.crop(client)).getbbox()
                return (image, (changed[0] + client[0], changed[1] + client[1],
                                changed[2] + client[0], changed[3] + client[1])) \
                    if changed else None
            image, changed = wait_for("message box", box_shown)
            image.save(os.path.join(shots, "box-%s.png" % ratio))
            width, height = ((changed[2] - changed[0]) / ratio, (changed[3] - changed[1]) / ratio)
            if width < box["box"][0] or height < box["box"][1] or \
                    width > box["box"][0] + 20 or height > box["box"][1] + 40:
                fail("ratio %s: the box's frame is %gx%g, its client area is %s" %
                     (ratio, width, height, box["box"]))
            # The box's client area ends its frame's bottom right, inside the border.
            border = (width - box["box"][0]) / 2
            right, bottom = changed[2] / ratio - border, changed[3] / ratio - border
            # The box is modal: "Далее" clicked now is not taken (the task
            # counter is checked after "OK", whose click comes later).
            run.press("Btn_dal")
            x, y, w, h = box["OK"]
            ok = (right - box["box"][0] + x + w / 2, bottom - box["box"][1] + y + h / 2)
            if ratio == 1:
                run.page.click(*ok)
            else:
                run.page.tap(*ok)
            # Gone, and nothing changed by it: the counters and verdicts stand.
            def box_gone():
                image = run.settled()
                return image if image and not ImageChops.difference(
                    image.crop(changed), next_task.crop(changed)).getbbox() else None
            image = wait_for("the box gone after OK", box_gone)
            for name in ("Lbl_zad", "Lbl_osh", "Ch_ver", "Zn_ver"):
                if ImageChops.difference(run.region(image, name),
                                         run.region(next_task, name)).getbbox():
                    fail("ratio %s: the box changed %s" % (ratio, name))

            # "Сброс": the counters as on the first board.
            run.press("SpeedButton2")
            def counters_reset():
                image = run.settled()
                if image is None:
                    return None
                for name in ("Lbl_zad", "Lbl_osh"):
                    if ImageChops.difference(run.region(image, name),
                                             run.region(first, name)).getbbox():
                        return None
                return image
            wait_for("counters zeroed by Сброс", counters_reset)

            # "Закрыть": the program ends and the page says so.
            run.press("SpeedButton3")
            wait_for("the page's word that the program ended", lambda: run.page.evaluate(
                "document.getElementById('restart') !== null && "
                "document.getElementById('notice-text').textContent.includes('завершена') && "
                "getComputedStyle(document.getElementById('screen')).display === 'none'"))
            run.shot().save(os.path.join(shots, "ended-%s.png" % ratio))
            said = run.page.evaluate("document.getElementById('notice').textContent")
            if "Программа Тамвира завершена." not in said or "Запустить снова" not in said:
                fail("ratio %s: after Закрыть the page says %r" % (ratio, said))

            stored = run.page.evaluate(
                "(async () => [document.cookie, localStorage.length, sessionStorage.length,"
                " (await indexedDB.databases()).length, (await caches.keys()).length])()")
            if stored != ["", 0, 0, 0, 0]:
                fail("ratio %s: the page stored something: %s" % (ratio, stored))
            cookies = run.page.command("Network.getCookies", {"urls": [base]})["cookies"]
            if cookies:
                fail("ratio %s: cookies: %s" % (ratio, cookies))
            browser.pump()
            for event in browser.take_events("Network.requestWillBeSent"):
                url = event["params"]["request"]["url"]
                if not (url.startswith(base) or url.startswith("blob:" + base[:-1]) or
                        url.startswith("data:")):
                    fail("ratio %s: a request outside the page's folder: %s" % (ratio, url))
            run.page.close()
        # A browser without WebAssembly: the page says so in Russian.
        page = cdp.Page(browser)
        page.command("Page.enable")
        page.command("Page.addScriptToEvaluateOnNewDocument",
                     {"source": "delete globalThis.WebAssembly;"})
        page.command("Page.navigate", {"url": base + "index.html"})
        wait_for("the page's word on a browser without WebAssembly", lambda: page.evaluate(
            "(notice => notice !== null && notice.textContent.includes("
            "'не поддерживает WebAssembly'))(document.getElementById('notice'))"))
        page.close()
        for path, code in Folder.asked:
            if code >= 400:
                fail("the server answered %s with %d" % (path, code))
    finally:
        browser.close()
        server.shutdown()
    print("PASS: the page at ratios 1 and 2: centred, outlines whole, task read and checked "
          "right, wrong and empty, Далее, Сброс and Закрыть; nothing stored, nothing asked "
          "from outside; without WebAssembly said; shots in " + shots, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
